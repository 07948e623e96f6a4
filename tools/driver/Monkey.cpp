/*
 * Draws actions by weight and performs them one after the other on the driver. One seeded
 * generator picks both the action and its points, texts and durations, so the order of the draws
 * is part of what a seed means. An extra draw, or a changed row in `Antics`, alters all that
 * follows in a run.
 */
#include "tools/driver/Monkey.h"

#include "engine/scene/Scene.h"
#include "engine/system/device/Screen.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/providers/RandomProvider.h"
#include "tools/driver/Sight.h"

namespace Tools {
namespace {

using namespace Engine;
using Random = Talvek::Utilities::RandomProvider;

constexpr double Day = 24 * 60 * 60;

// The list must not be empty. The result is a copy, so a temporary array may be passed.
template <class List>
auto AnyOf(const List& list, Random& random) {
    return list[random.GetRandomInt(0, static_cast<int>(std::size(list)))];
}

Vec2 AnyPixel(Random& random) {
    // Braces evaluate from left to right, so x is drawn before y whatever the compiler.
    const Vec2 fraction{static_cast<float>(random.GetRandomValue()), static_cast<float>(random.GetRandomValue())};
    return Screen::ToWindow(Screen::Size() * fraction);
}

/// Blind taps alone would seldom get past the first screens.
Vec2 AnyButtonPixel(Random& random) {
    const Sight sight;
    std::vector<Vec2> points;
    for (const Button* button : Scene::Current().Root().GetAllInChildren<Button>()) {
        if (const auto point = sight.AimAt(button->Object()).point) {
            points.push_back(*point);
        }
    }
    // With no button in reach, as during a transition, any pixel will do.
    return points.empty() ? AnyPixel(random) : Screen::ToWindow(AnyOf(points, random));
}

void TapButton(Driver& driver, Random& random) {
    driver.Tap(AnyButtonPixel(random));
}

void TapButtonTwice(Driver& driver, Random& random) {
    // Drawn once, so the second tap lands on the same spot, even if the first has changed what is
    // there.
    const Vec2 pixel = AnyButtonPixel(random);
    driver.Tap(pixel);
    driver.Tap(pixel);
}

void TapAnywhere(Driver& driver, Random& random) {
    driver.Tap(AnyPixel(random));
}

void Drag(Driver& driver, Random& random) {
    // Drawn in a statement of its own, because C++ leaves the order of a call's arguments open and
    // a seed would then not fix the stroke. `Pinch` does the same.
    const Vec2 from = AnyPixel(random);
    driver.Drag(from, AnyPixel(random));
}

void Pinch(Driver& driver, Random& random) {
    const Vec2 center = AnyPixel(random);
    driver.Pinch(center, static_cast<float>(random.GetRandomValue(0.3, 3)));
}

void PressKey(Driver& driver, Random& random) {
    driver.Press(AnyOf(std::array{Key::Escape, Key::Return, Key::Backspace}, random));
}

void Type(Driver& driver, Random& random) {
    driver.Type(AnyOf(std::array{"a", "Z", " ", "7", "é", "<b>", "{0}", "cat"}, random));
}

void LookAway(Driver& driver, Random& random) {
    driver.SetFocus(false);
    driver.Wait(random.GetRandomValue());
    driver.SetFocus(true);
}

void JumpClock(Driver& driver, Random& random) {
    // From six hours back to a whole day ahead.
    driver.Clock(random.GetRandomValue(-Day / 4, Day));
}

void Wait(Driver& driver, Random& random) {
    driver.Wait(random.GetRandomValue(0, 2));
}

struct Antic {
    int weight;
    void (*perform)(Driver&, Random&);
};

// The weights add up to 100, so each reads as a percentage: 45 in 100 draws tap a button.
constexpr std::array<Antic, 10> Antics{{{45, TapButton},
                                        {8, TapButtonTwice},
                                        {10, TapAnywhere},
                                        {6, Drag},
                                        {2, Pinch},
                                        {6, PressKey},
                                        {4, Type},
                                        {2, LookAway},
                                        {2, JumpClock},
                                        {15, Wait}}};

} // namespace

void Monkey(Driver& driver, int seed, int count) {
    std::vector<Antic> urn;
    for (const Antic& antic : Antics) {
        // Puts each action in as often as its weight says, so that an even draw from the urn
        // follows the weights.
        urn.insert(urn.end(), antic.weight, antic);
    }
    Random random(seed);
    for (int done = 0; done < count; ++done) {
        AnyOf(urn, random).perform(driver, random);
    }
}

} // namespace Tools
