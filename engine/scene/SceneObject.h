#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

class Component;
class SceneObject;

/// Builds a tree below the object that it is given and wires its components. No hook runs until it has returned.
using Template = std::function<void(SceneObject&)>;

/// Makes an object from a template, at the top of the scene or as the last child of `parent`. If it is active, the
/// creation hooks of its active parts have run by the time this returns, children before parents, and then their enable
/// hooks, parents first.
SceneObject& Instantiate(const Template& build);
SceneObject& Instantiate(const Template& build, SceneObject& parent);

/// A named rectangle in the scene tree. It owns its components and its children; later children draw on top.
class SceneObject final : public Tracked {
public:
    /// Objects come from `Instantiate` and `AddChild`.
    class Permit {
        friend class Scene;
        friend class SceneObject;
        Permit() = default;
    };

    SceneObject(Permit permit, std::string name, SceneObject* parent);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    [[nodiscard]] const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    [[nodiscard]] RectTransform& Transform() { return transform; }
    [[nodiscard]] const RectTransform& Transform() const { return transform; }

    /// A number for sorting objects into groups. The engine gives it no meaning.
    [[nodiscard]] int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    [[nodiscard]] bool IsActiveSelf() const { return activeSelf; }
    [[nodiscard]] bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    /// Takes the object out of play now (its disable hooks run and its routines stop), and frees it at the end of the
    /// frame. Until then every `Ref` to it still holds.
    void Destroy();
    [[nodiscard]] bool IsDestroyed() const { return destroyed || (parent && parent->IsDestroyed()); }
    /// Lets the top-level object that this one belongs to survive `Scene::Load`.
    void KeepAcrossScenes();

    SceneObject& AddChild(std::string childName);
    /// Builds the child at once, as part of the tree that is being built or else as `Instantiate` does.
    SceneObject& AddChild(std::string childName, const Template& build);
    /// Null only for the scene's root, which is the parent of every top-level object.
    [[nodiscard]] SceneObject* Parent() const { return parent; }
    /// Makes it the last child of `newParent`; its place on the screen is kept when asked, else its anchored position.
    void SetParent(SceneObject& newParent, bool keepWorldPosition = false);
    /// Whether `ancestor` is this object or lies above it.
    [[nodiscard]] bool IsWithin(const SceneObject& ancestor) const;

    /// A list of the children that have not been destroyed; it is safe to change the tree while walking it.
    [[nodiscard]] std::vector<SceneObject*> Children() const;
    /// The cheap walk, for a caller that leaves the tree alone.
    template <class Visitor>
    void ForEachActiveChild(Visitor&& visit) const {
        for (const auto& child : children) {
            if (child->activeInHierarchy) {
                visit(*child);
            }
        }
    }
    [[nodiscard]] int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// The first object of that name below this one, depth first, active or not.
    [[nodiscard]] SceneObject* Find(std::string_view wanted) const;

    /// On an object that is in play, the new component is created and enabled before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component that is a `T`, which may be an interface, and has not been destroyed; or null.
    template <class T>
    [[nodiscard]] T* Get() const {
        for (Component* component : components) {
            if (auto* found = dynamic_cast<T*>(component)) {
                return found;
            }
        }
        return nullptr;
    }

    /// Like `Get`, but throws when there is none.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) {
            RefuseMissing(typeid(T));
        }
        return *found;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    template <class T>
    [[nodiscard]] std::vector<T*> GetAll() const {
        std::vector<T*> all;
        CollectInto(all, false);
        return all;
    }

    /// Searches this object and everything below it, depth first, active or not.
    template <class T>
    [[nodiscard]] std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        CollectInto(all, true);
        return all;
    }

    /// The first that `GetAllInChildren` would list, found without walking the rest of the tree.
    template <class T>
    [[nodiscard]] T* GetInChildren() const {
        if (T* found = Get<T>()) {
            return found;
        }
        for (const auto& child : children) {
            if (T* found = child->destroyed ? nullptr : child->GetInChildren<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    /// Searches this object and everything above it.
    template <class T>
    [[nodiscard]] T* GetInParent() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParent<T>();
    }

    /// The components that have not been destroyed, in the order they were added.
    [[nodiscard]] const std::vector<Component*>& Components() const { return components; }

private:
    friend class Component;
    friend class Scene;

    template <class T>
    void CollectInto(std::vector<T*>& all, bool deep) const {
        for (Component* component : components) {
            if (auto* found = dynamic_cast<T*>(component)) {
                all.push_back(found);
            }
        }
        for (const auto& child : children) {
            if (deep && !child->destroyed) {
                child->CollectInto(all, deep);
            }
        }
    }

    Component& Attach(std::unique_ptr<Component> component);
    [[noreturn]] void RefuseMissing(const std::type_info& type) const;
    /// Brings the subtree's components in line with whether each object is active now.
    void RefreshActivity();
    [[nodiscard]] std::size_t CountComponents() const;
    void SpreadActivity(std::vector<Component*>& parentsFirst, std::vector<Component*>& childrenFirst);
    std::unique_ptr<SceneObject> Detach();
    void Finish();

    std::string name;
    SceneObject* parent;
    RectTransform transform{*this};
    std::vector<std::unique_ptr<Component>> ownedComponents;
    std::vector<Component*> components;
    std::vector<std::unique_ptr<SceneObject>> children;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool underConstruction = false;
    bool destroyed = false;
    bool keptAcrossScenes = false;
};

} // namespace Engine
