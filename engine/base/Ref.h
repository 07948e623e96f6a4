#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Engine {

/// The base of whatever a `Ref` can point at or a callback can be bound to. A copy has a life of its own.
class Tracked {
public:
    /// Expires when this object goes. Asked of the thread that owns the object.
    [[nodiscard]] std::weak_ptr<const void> Life() const {
        // Made when first asked: most objects are never pointed at, and a screen holds thousands of them.
        if (!life && !ended) {
            life = std::make_shared<char>();
        }
        return life;
    }

protected:
    Tracked() = default;
    Tracked(const Tracked& /*other*/) {}
    Tracked& operator=(const Tracked& /*other*/) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    ~Tracked() = default;

    /// Empties every handle now, ahead of the destructor.
    void EndLife() {
        ended = true;
        life.reset();
    }

private:
    mutable std::shared_ptr<const void> life;
    bool ended = false;
};

/// A weak handle: it reads as empty once its target has gone, and following an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*> Ref(U& target) : target(&target), life(target.Life()) {}

        template <class U>
            requires std::convertible_to<U*, T*> Ref(U* target) : Ref(target ? Ref(*target) : Ref()) {}

            template <class U>
                requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target(other.Get()), life(other.life) {}

                [[nodiscard]] T* Get() const {
                    return life.expired() ? nullptr : target;
                }
                explicit operator bool() const {
                    return Get() != nullptr;
                }
                T* operator->() const {
                    return &**this;
                }

                T& operator*() const {
                    if (life.expired()) {
                        throw std::logic_error("An empty Ref was followed.");
                    }
                    return *target;
                }

                friend bool operator==(const Ref& left, const Ref& right) {
                    return left.Get() == right.Get();
                }

            private:
                template <class U>
                friend class Ref;

                T* target = nullptr;
                std::weak_ptr<const void> life;
};

namespace Detail {

/// Calls a method of `owner` or a free callable, with the arguments or, when it takes none, without them.
template <class Owner, class Callable, class... Args>
void CallFor(Owner* owner, Callable& callable, Args&&... args) {
    if constexpr (std::is_member_function_pointer_v<Callable>) {
        if constexpr (std::invocable<Callable&, Owner*, Args...>) {
            std::invoke(callable, owner, std::forward<Args>(args)...);
        } else {
            std::invoke(callable, owner);
        }
    } else if constexpr (std::invocable<Callable&, Args...>) {
        callable(std::forward<Args>(args)...);
    } else {
        callable();
    }
}

} // namespace Detail

/// Wraps a method of `owner`, or a lambda that uses `owner`, in a callback that does nothing once `owner` has gone.
template <std::derived_from<Tracked> Owner, class Callable>
[[nodiscard]] auto Bind(Owner* owner, Callable callable) {
    return [self = Ref<Owner>(owner), callable = std::move(callable)](auto&&... args) mutable -> void {
        if (self) {
            Detail::CallFor(self.Get(), callable, std::forward<decltype(args)>(args)...);
        }
    };
}

} // namespace Engine
