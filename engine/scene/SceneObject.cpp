/*
 * Keeps the tree of objects and works out which of them are in play. `SetActive`, `Destroy`,
 * `SetParent` and the building `AddChild` change a flag or a link and then call `RefreshActivity`,
 * which settles `activeInHierarchy` for the whole subtree before it creates or reconciles
 * components. Each parent owns its children. `Destroy` only marks and queues an object; the scene
 * later calls `Finish` and `Detach` to free it.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/scene/Changes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

/// A list that a hook cannot change while it is walked.
template <class T>
std::vector<T*> PointersTo(const std::vector<std::unique_ptr<T>>& owned) {
    std::vector<T*> pointers(owned.size());
    std::ranges::transform(owned, pointers.begin(), &std::unique_ptr<T>::get);
    return pointers;
}

/// Most objects hold a few components and children: room for them at once saves the first few growths.
template <class T>
void ReserveFirst(std::vector<T>& list) {
    constexpr std::size_t Few = 4;
    if (list.capacity() == 0) {
        list.reserve(Few);
    }
}

} // namespace

SceneObject& Instantiate(const Template& build) {
    return Instantiate(build, Scene::Current().Root());
}

SceneObject& Instantiate(const Template& build, SceneObject& parent) {
    return parent.AddChild({}, build);
}

SceneObject::SceneObject(Permit /*permit*/, std::string name, SceneObject* parent)
    : name(std::move(name)), parent(parent), activeInHierarchy(!parent || parent->activeInHierarchy) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) {
        RefreshActivity();
    }
}

void SceneObject::Destroy() {
    // The root has no parent and so cannot be destroyed. A second call does nothing, which keeps
    // the object from being queued twice.
    if (parent && !std::exchange(destroyed, true)) {
        Scene::Current().doomedObjects.emplace_back(*this);
        RefreshActivity();
    }
}

void SceneObject::KeepAcrossScenes() {
    // `Scene::Load` looks at top-level objects alone, so the mark has to climb to the one above
    // this object.
    for (SceneObject* object = this; object; object = object->parent) {
        object->keptAcrossScenes = true;
    }
}

SceneObject& SceneObject::AddChild(std::string childName) {
    Changes::MarkLayout();
    ReserveFirst(children);
    return *children.emplace_back(std::make_unique<SceneObject>(Permit(), std::move(childName), this));
}

SceneObject& SceneObject::AddChild(std::string childName, const Template& build) {
    SceneObject& child = AddChild(std::move(childName));
    // While this is set the child counts as inactive, so `Attach` creates nothing yet; the refresh
    // after the build does it for the whole subtree.
    child.underConstruction = true;
    child.activeInHierarchy = false;
    try {
        build(child);
    } catch (...) {
        // The half-built child is already in the tree, so it is queued for removal before the
        // error goes on.
        child.Destroy();
        throw;
    }
    child.underConstruction = false;
    child.RefreshActivity();
    return child;
}

void SceneObject::SetParent(SceneObject& newParent, bool keepWorldPosition) {
    if (newParent.IsWithin(*this)) {
        throw std::logic_error(fmt::format("'{}' cannot become its own descendant.", name));
    }
    // Read while the old parent still applies, and written back only after `parent` has changed.
    const Vec2 worldPosition = transform.WorldPosition();
    auto self = Detach();
    newParent.children.push_back(std::move(self));
    parent = &newParent;
    if (keepWorldPosition) {
        transform.SetWorldPosition(worldPosition);
    }
    RefreshActivity();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> living;
    for (const auto& child : children) {
        if (!child->destroyed) {
            living.push_back(child.get());
        }
    }
    return living;
}

int SceneObject::SiblingIndex() const {
    const auto siblings = parent ? parent->Children() : std::vector<SceneObject*>();
    // Destroyed siblings do not count: in A, B, C with A destroyed, C has index 1. The root gets
    // 0.
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent) {
        return;
    }
    auto self = Detach();
    // The index counts living siblings without this one. Moving A to 1 in A, B, C leaves B, C; B
    // lowers the index to 0, and A goes in before C. An index past the end puts it last, a
    // negative one before the first living sibling.
    const auto place = std::ranges::find_if(parent->children,
                                            [&](const auto& sibling) { return !sibling->destroyed && index-- <= 0; });
    parent->children.insert(place, std::move(self));
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

SceneObject* SceneObject::Find(std::string_view wanted) const {
    for (SceneObject* child : Children()) {
        if (SceneObject* found = child->name == wanted ? child : child->Find(wanted)) {
            return found;
        }
    }
    return nullptr;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    ReserveFirst(ownedComponents);
    ReserveFirst(components);
    Component& added = *ownedComponents.emplace_back(std::move(component));
    components.push_back(&added);
    added.object = this;
    // On an inactive object the component waits until `RefreshActivity` finds the object active.
    if (activeInHierarchy) {
        added.EnsureCreated();
        added.Reconcile();
    }
    return added;
}

void SceneObject::RefuseMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("'{}' has no component of type {}.", name, type.name()));
}

void SceneObject::RefreshActivity() {
    // Hooks may change the tree, but nothing is freed before the frame's end, so these lists stay valid.
    std::vector<Component*> parentsFirst;
    std::vector<Component*> childrenFirst;
    // A screen of thousands of objects would otherwise grow these lists many times over.
    const std::size_t count = CountComponents();
    parentsFirst.reserve(count);
    childrenFirst.reserve(count);
    SpreadActivity(parentsFirst, childrenFirst);
    Changes::MarkLayout();

    // Every active component is created before the first one is reconciled. With one component on
    // a parent and one on its child, both active, the child's is created first but the parent's is
    // reconciled first. Components of inactive objects take part only in the second pass.
    for (Component* component : childrenFirst) {
        component->EnsureCreated();
    }
    for (Component* component : parentsFirst) {
        component->Reconcile();
    }
}

std::size_t SceneObject::CountComponents() const {
    std::size_t count = components.size();
    for (const auto& child : children) {
        count += child->CountComponents();
    }
    return count;
}

void SceneObject::SpreadActivity(std::vector<Component*>& parentsFirst, std::vector<Component*>& childrenFirst) {
    // Set before the recursion, because each child reads its parent's flag.
    activeInHierarchy = activeSelf && !destroyed && !underConstruction && (!parent || parent->activeInHierarchy);
    parentsFirst.insert(parentsFirst.end(), components.begin(), components.end());
    for (const auto& child : children) {
        child->SpreadActivity(parentsFirst, childrenFirst);
    }
    if (activeInHierarchy) {
        // Added after the recursion, which is what puts children ahead of parents in this list.
        childrenFirst.insert(childrenFirst.end(), components.begin(), components.end());
    }
}

// Needs a parent. The caller gets the only owner, so dropping it frees the object with its
// subtree; `parent` still points to the old parent.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<SceneObject>::get);
    auto self = std::move(*place);
    parent->children.erase(place);
    Changes::MarkLayout();
    return self;
}

void SceneObject::Finish() {
    // Also the parts that were destroyed after this object: they are freed with it, before their own turn comes.
    for (Component* component : PointersTo(ownedComponents)) {
        component->Finish();
    }
    for (SceneObject* child : PointersTo(children)) {
        child->Finish();
    }
    EndLife();
}

} // namespace Engine
