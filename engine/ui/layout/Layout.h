#pragma once

#include <optional>

#include "engine/scene/Changes.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class Axis { Horizontal, Vertical };

[[nodiscard]] inline float Along(const Vec2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

[[nodiscard]] inline float& Along(Vec2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// The room that an object wants along one axis: at least `min`, gladly `preferred`, and a share of what is left over.
struct Extent {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

/// A component that knows how much room its content wants. Widths are settled before any height is asked for.
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    [[nodiscard]] virtual Extent Measure(Axis axis) const = 0;
};

/// A component that sizes or places its object or its children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void Arrange(Axis axis) = 0;
};

/// Overrides what its object asks of a layout group. A negative value overrides nothing.
class LayoutElement : public Component {
public:
    struct Wishes {
        bool operator==(const Wishes&) const = default;

        float minWidth = -1;
        float minHeight = -1;
        float preferredWidth = -1;
        float preferredHeight = -1;
        float flexibleWidth = -1;
        float flexibleHeight = -1;
        /// The group leaves the object where its anchors put it.
        bool ignoreLayout = false;
    };

    LayoutElement() = default;
    explicit LayoutElement(Wishes wishes) : wishes(wishes) {}

    [[nodiscard]] const Wishes& Get() const { return wishes; }
    void SetMinWidth(float value) { Changes::SetLayout(wishes.minWidth, value); }
    void SetMinHeight(float value) { Changes::SetLayout(wishes.minHeight, value); }
    void SetPreferredWidth(float value) { Changes::SetLayout(wishes.preferredWidth, value); }
    void SetPreferredHeight(float value) { Changes::SetLayout(wishes.preferredHeight, value); }
    void SetFlexibleWidth(float value) { Changes::SetLayout(wishes.flexibleWidth, value); }
    void SetFlexibleHeight(float value) { Changes::SetLayout(wishes.flexibleHeight, value); }
    void SetIgnoreLayout(bool value) { Changes::SetLayout(wishes.ignoreLayout, value); }

private:
    Wishes wishes;
};

/// Gives its object the size that its content prefers, along one axis. Add two for both.
class ContentSizeFitter : public Component, public ILayoutController {
public:
    explicit ContentSizeFitter(Axis fitted) : fitted(fitted) {}
    void Arrange(Axis axis) override;

private:
    Axis fitted;
};

namespace Layout {

/// What an object's layout sources want, after its layout element has had its say.
[[nodiscard]] Extent Measure(const SceneObject& object, Axis axis);

/// Lays an active subtree out now. The frame loop does so for the whole scene before start hooks and before drawing.
void Rebuild(SceneObject& object);
void RebuildSceneIfChanged();

} // namespace Layout

} // namespace Engine
