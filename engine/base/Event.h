#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

namespace Engine {

using Action = std::function<void()>;

namespace Detail {

struct Connection {
    [[nodiscard]] bool IsLive() const { return connected && !(owner && owner->expired()); }

    bool connected = true;
    std::optional<std::weak_ptr<const void>> owner;
};

} // namespace Detail

/// Keeps a listener on an `Event` for as long as it is held. Either side may go first.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Detail::Connection> connection) : connection(std::move(connection)) {}
    Subscription(Subscription&&) noexcept = default;
    ~Subscription() { End(); }

    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            End();
            connection = std::move(other.connection);
        }
        return *this;
    }

    explicit operator bool() const {
        const auto held = connection.lock();
        return held && held->IsLive();
    }

private:
    void End() {
        if (const auto held = connection.lock()) {
            held->connected = false;
        }
    }

    std::weak_ptr<Detail::Connection> connection;
};

/// Several subscriptions that end together: fill it with `+=`, end them with `= {}`.
class Subscriptions {
public:
    void operator+=(Subscription subscription) { held.push_back(std::move(subscription)); }

private:
    std::vector<Subscription> held;
};

/// Calls its listeners in the order they were added.
///
/// A listener may subscribe (it is first called by the next raise), unsubscribe or destroy the sender during a raise.
/// It may leave out all of the event's arguments. One that throws is logged, and the others still run.
/// Listeners belong to one event: a copy starts without any.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event& /*other*/) {}
    Event& operator=(const Event& /*other*/) { return *this; }
    ~Event() = default;

    /// Listens until the subscription ends.
    template <class Callable>
    Subscription Subscribe(Callable callable) {
        return Subscription(Add<void>(nullptr, std::move(callable)));
    }

    /// Listens until the subscription ends, with a method of `owner` or a lambda that uses it.
    template <class Owner, class Callable>
    Subscription Subscribe(Owner* owner, Callable callable) {
        return Subscription(Add(owner, std::move(callable)));
    }

    /// Listens for as long as `owner` lives. This is how a template wires one component to another.
    template <std::derived_from<Tracked> Owner, class Callable>
    void Connect(Owner& owner, Callable callable) {
        Add(&owner, std::move(callable));
    }

    /// Listens for as long as the event lives, so `callable` must not refer to anything that can go first.
    template <class Callable>
    void Connect(Callable callable) {
        Add<void>(nullptr, std::move(callable));
    }

    void Raise(Args... args) const {
        // The copy keeps the listeners alive and lets `this` go while they run. Most events have a listener or two,
        // whose copy stays on the stack.
        constexpr std::size_t Few = 4;
        if (listeners.size() <= Few) {
            std::array<std::shared_ptr<Listener>, Few> few;
            const auto end = std::ranges::copy(listeners, few.begin()).out;
            CallEach(std::ranges::subrange(few.begin(), end), args...);
        } else {
            CallEach(std::vector(listeners), args...);
        }
    }

    [[nodiscard]] bool HasListeners() const {
        return std::any_of(listeners.begin(), listeners.end(), [](const auto& each) { return each->IsLive(); });
    }

    void Clear() {
        for (const auto& listener : std::exchange(listeners, {})) {
            listener->connected = false;
        }
    }

private:
    struct Listener : Detail::Connection {
        Listener() = default;
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;
        virtual ~Listener() = default;
        virtual void Call(Args... args) = 0;
    };

    /// Holds its callable itself, so that a subscription is a single allocation.
    template <class Owner, class Callable>
    struct BoundListener final : Listener {
        BoundListener(Owner* owner, Callable callable) : owner(owner), callable(std::move(callable)) {}
        void Call(Args... args) override { Detail::CallFor(owner, callable, std::forward<Args>(args)...); }

        Owner* owner;
        Callable callable;
    };

    template <class Range>
    static void CallEach(const Range& snapshot, Args&... args) {
        for (const auto& listener : snapshot) {
            if (listener->IsLive()) {
                Log::Guard([&] { listener->Call(args...); });
            }
        }
    }

    template <class Owner, class Callable>
    std::shared_ptr<Listener> Add(Owner* owner, Callable callable) {
        // Swept only before the list would grow, so that a subscription costs the same however many listen.
        if (listeners.size() == listeners.capacity()) {
            std::erase_if(listeners, [](const auto& each) { return !each->IsLive(); });
        }
        std::shared_ptr<Listener> listener =
            std::make_shared<BoundListener<Owner, Callable>>(owner, std::move(callable));
        if constexpr (std::derived_from<Owner, Tracked>) {
            listener->owner = owner->Life();
        }
        return listeners.emplace_back(std::move(listener));
    }

    std::vector<std::shared_ptr<Listener>> listeners;
};

} // namespace Engine
