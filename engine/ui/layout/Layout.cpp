/*
 * Measures what objects want and lets their layout controllers size them, from the root down. A
 * rebuild passes over the whole tree for widths and then again for heights, because a height may
 * depend on a settled width. In each pass an object is arranged before its children, which then
 * work within the size they were given.
 */
#include "engine/ui/layout/Layout.h"

#include <algorithm>

#include "engine/base/Lifetime.h"
#include "engine/scene/Scene.h"
#include "engine/system/device/Screen.h"

namespace Engine {
namespace {

/// That of the last layout.
Vec2 windowSize;

const Lifetime::Enrolment fresh([] { windowSize = {}; });

// Zero is a real wish; only a negative value leaves things as they are.
void Override(float& value, float wish) {
    if (wish >= 0) {
        value = wish;
    }
}

void Arrange(const SceneObject& object, Axis axis) {
    // A fitter sizes the object itself, so it goes before the group that shares that size out.
    for (const bool fitters : {true, false}) {
        for (Component* component : object.Components()) {
            auto* controller = dynamic_cast<ILayoutController*>(component);
            // The exact type is compared, so a class derived from the fitter would run in the
            // second round.
            if (controller && component->IsEnabled() && fitters == (typeid(*component) == typeid(ContentSizeFitter))) {
                controller->Arrange(axis);
            }
        }
    }
    object.ForEachActiveChild([axis](const SceneObject& child) { Arrange(child, axis); });
}

} // namespace

void ContentSizeFitter::Arrange(Axis axis) {
    if (axis == fitted) {
        Vec2 size = Transform().Size();
        // Writes through a reference to one coordinate, so the other keeps its size.
        Along(size, axis) = Layout::Measure(Object(), axis).preferred;
        Transform().SetSize(size);
    }
}

Extent Layout::Measure(const SceneObject& object, Axis axis) {
    Extent extent;
    for (const Component* component : object.Components()) {
        if (const auto* source = dynamic_cast<const ILayoutSource*>(component); source && component->IsEnabled()) {
            // The last enabled source wins; extents are not combined.
            extent = source->Measure(axis);
        }
    }
    if (const auto* element = object.Get<LayoutElement>(); element && element->IsEnabled()) {
        const LayoutElement::Wishes& wishes = element->Get();
        const bool across = axis == Axis::Horizontal;
        const float preferred = across ? wishes.preferredWidth : wishes.preferredHeight;
        Override(extent.preferred, preferred);
        // A smaller preferred size pulls the content's minimum down, but an explicit minimum has
        // the last word. Content of 80 to 200 with a preferred wish of 50 becomes 50 and 50; a
        // minimum wish of 60 then raises both to 60.
        extent.min = std::min(extent.min, extent.preferred);
        Override(extent.min, across ? wishes.minWidth : wishes.minHeight);
        Override(extent.flexible, across ? wishes.flexibleWidth : wishes.flexibleHeight);
    }
    extent.preferred = std::max(extent.preferred, extent.min);
    return extent;
}

void Layout::Rebuild(SceneObject& object) {
    Arrange(object, Axis::Horizontal);
    Arrange(object, Axis::Vertical);
}

void Layout::RebuildSceneIfChanged() {
    Changes::SetLayout(windowSize, Screen::WindowSize());
    if (Changes::layout) {
        Rebuild(Scene::Current().Root());
        // Cleared after the rebuild, so changes flagged by the layout itself do not cause another
        // one.
        Changes::layout = false;
    }
}

} // namespace Engine
