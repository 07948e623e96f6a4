/*
 * Takes a snapshot of which scene objects show, and answers from it what can be found, touched and
 * printed. The constructor walks the graphics in draw order and credits each visible one to its
 * object and to all the ancestors of that object. Lookup by name, aiming and the printed tree then
 * rely on that map, while names, rectangles and hit tests are read from the live scene. The map is
 * keyed by plain pointers and filled once, so a new Sight is needed after the scene changes.
 */
#include "tools/driver/Sight.h"

#include "engine/base/Json.h"
#include "engine/scene/Scene.h"
#include "engine/system/device/Screen.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/DrawOrder.h"
#include "engine/ui/pointer/TouchShield.h"
#include "engine/ui/text/Label.h"

namespace Tools {
namespace {

using namespace Engine;

constexpr float FaintestAlpha = 0.01F;
/// The middle first, and then near the edges, which may be all that something in front leaves free.
constexpr std::array AimFractions{0.5F, 0.1F, 0.9F};

bool IsEmpty(const Rect& rect) {
    // Negated so that a NaN size counts as empty too, as do zero and negative sizes.
    return !(rect.size.x > 0 && rect.size.y > 0);
}

Rect Around(const Rect& first, const Rect& second) {
    const Vec2 min(std::min(first.min.x, second.min.x), std::min(first.min.y, second.min.y));
    const Vec2 max(std::max(first.Max().x, second.Max().x), std::max(first.Max().y, second.Max().y));
    return {min, max - min};
}

/// A clear surface that takes touches counts, because a player can find it.
bool IsFadedOut(const PlacedGraphic& place) {
    // With an alpha of 0.5 and a colour alpha of 0.01 the product is 0.005, which is faded out; as
    // a raycast target the same graphic counts as 0.5 and stays.
    return place.alpha * (place.graphic->raycastTarget ? 1 : place.graphic->Color().a) < FaintestAlpha;
}

bool IsNamed(const SceneObject& object, std::string_view name) {
    const std::string_view full = object.Name();
    // "Shop" matches "Shop #3" but not "Shopping".
    return full == name || (full.starts_with(name) && full.substr(name.size()).starts_with(" #"));
}

void CollectNamed(const SceneObject& parent, std::string_view name, std::vector<SceneObject*>& found) {
    for (SceneObject* child : parent.Children()) {
        if (IsNamed(*child, name)) {
            found.push_back(child);
        }
        CollectNamed(*child, name, found);
    }
}

std::string PathOf(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    // The root is left out, so a path starts at one of its children.
    return parent && parent->Parent() ? PathOf(*parent) + '/' + object.Name() : object.Name();
}

bool IsDisabled(const Button* button) {
    return button && !(button->IsInteractable() && button->IsEnabled());
}

/// Empty when a touch at the point is a touch of the object.
std::string ObstacleAt(Vec2 point, const SceneObject& object) {
    const auto hits = HitTest(point);
    const SceneObject* hit = hits.empty() ? nullptr : hits.front().Get();
    // Two objects without any handler would compare equal as null, hence the null check in the
    // condition below.
    const auto* handler = hit ? hit->GetInParent<IPressHandler>() : nullptr;
    // The label of a button takes no touches itself, but stands for its button.
    if (hit && (hit->IsWithin(object) || (handler && handler == object.GetInParent<IPressHandler>()))) {
        return IsDisabled(dynamic_cast<const Button*>(handler)) ? "is disabled" : "";
    }
    const bool takesTouches = std::ranges::any_of(hits, [&](const auto& each) { return each->IsWithin(object); });
    // When this is true, there was at least one hit, so `hit` can be followed.
    return takesTouches ? fmt::format("is covered by \"{}\"", PathOf(*hit)) : "takes no touches";
}

} // namespace

Sight::Sight() {
    int depth = 0;
    for (const PlacedGraphic& place : GraphicsInDrawOrder()) {
        const Rect area = place.toWorld.Bounds(place.rect).Intersection(place.clip);
        if (IsEmpty(area) || IsFadedOut(place)) {
            continue;
        }
        // Only visible graphics are counted, from 1, which keeps 0 free for hidden objects.
        ++depth;
        for (const SceneObject* object = &place.graphic->Object(); object; object = object->Parent()) {
            Showing& entry = showing[object];
            // A depth of 0 marks an entry just created, whose area is not yet usable. Later
            // graphics overwrite the depth, so a panel drawn at 1 with a label at 2 ends at 2.
            entry = {depth, entry.depth == 0 ? area : Around(entry.area, area)};
        }
    }
}

bool Sight::Shows(const SceneObject& object) const {
    return showing.contains(&object);
}

SceneObject* Sight::Find(std::string_view name) const {
    std::vector<SceneObject*> named;
    CollectNamed(Scene::Current().Root(), name, named);
    // Hidden objects tie at depth 0, where an active one beats an inactive one. On a full tie the
    // first in tree order wins.
    const auto best = std::ranges::max_element(named, {}, [this](const SceneObject* object) {
        return std::pair(DepthOf(*object), object->IsActiveInHierarchy());
    });
    return best == named.end() ? nullptr : *best;
}

Aim Sight::AimAt(const SceneObject& object) const {
    if (!Shows(object)) {
        return {.obstacle = "is hidden"};
    }
    const Rect shown = showing.at(&object).area;
    const Rect own = shown.Intersection(object.Transform().WorldRect());
    // An object may show only through children that lie outside its own rectangle; then their box
    // is aimed at.
    const Rect area = IsEmpty(own) ? shown : own;
    // Tries up to nine points, the middle row first. For an area at (100, 200) sized 200 by 100
    // they begin (200, 250), (120, 250), (280, 250).
    for (const float y : AimFractions) {
        for (const float x : AimFractions) {
            if (const Vec2 point = area.min + area.size * Vec2(x, y); ObstacleAt(point, object).empty()) {
                return {.point = point};
            }
        }
    }
    // No point was free, so the centre alone supplies the reason.
    const auto hits = HitTest(area.Center());
    const bool isShielded = !hits.empty() && hits.front()->Get<TouchShield>() && !hits.front()->IsWithin(object);
    return {.obstacle = ObstacleAt(area.Center(), object), .isShielded = isShielded};
}

std::string Sight::Tree() const {
    std::string text;
    for (const SceneObject* object : Scene::Current().Root().Children()) {
        Describe(*object, 0, text);
    }
    return text;
}

int Sight::DepthOf(const SceneObject& object) const {
    return Shows(object) ? showing.at(&object).depth : 0;
}

void Sight::Describe(const SceneObject& object, int indent, std::string& text) const {
    // Nothing is lost by stopping here, since every ancestor of a visible graphic is in the map.
    if (!Shows(object)) {
        return;
    }
    const Rect rect = object.Transform().WorldRect();
    const Vec2 corner = Screen::ToWindow({rect.min.x, rect.Max().y});
    const Vec2 size = rect.size * Screen::Scale();
    text += fmt::format("{:{}}{}  {},{} {}x{}", "", indent, object.Name(), std::lround(corner.x), std::lround(corner.y),
                        std::lround(size.x), std::lround(size.y));
    if (const auto* label = object.Get<Label>(); label && label->IsEnabled()) {
        // Written as JSON, a line break in the text is escaped and the object keeps to one line.
        text += fmt::format("  {}{}", WriteJson(label->PlainText()), label->Overflows() ? "  OVERFLOWS" : "");
    }
    text += IsDisabled(object.Get<Button>()) ? "  disabled\n" : "\n";
    for (const SceneObject* child : object.Children()) {
        Describe(*child, indent + 2, text);
    }
}

} // namespace Tools
