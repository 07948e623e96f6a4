#include <cmath>

#include "engine/ui/text/Typesetter.h"
#include "tests/fuzz/Harness.h"

/// The input is a label's text, which is set in a roomy box and in one too small for a letter.
void Fuzzing::Try(std::string_view input) {
    using namespace Engine;

    const auto spans = Markup::Parse(input);
    const Typesetter typesetter(spans, {});
    Require(std::isfinite(typesetter.NaturalWidth() + typesetter.HeightFor(300)), "a text has a finite size");
    for (const Vec2 box : {Vec2(900, 400), Vec2(1, 1)}) {
        for (const Typesetter::Run& run : typesetter.Set(box)) {
            Require(std::isfinite(run.origin.x + run.origin.y + run.width), "a run has a finite place");
        }
    }

    const std::string plain = Label(std::string(input)).PlainText();
    Require(Label(Label::Escape(plain)).PlainText() == plain, "an escaped text shows as it stands");
}
