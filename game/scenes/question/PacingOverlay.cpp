/*
 * Adds a thin row at the top of the parent with four names, each followed by its value, and gives
 * the value labels to a component that is tied to the QuestionView.
 */
#include "game/scenes/question/PacingOverlay.h"

#include "game/scenes/kit/Kit.h"
#include "game/screens/question/QuestionInterstitialManagerDebug.h"
#include "game/screens/question/QuestionView.h"

namespace Zelto {

void AddPacingOverlay(Engine::SceneObject& parent, QuestionView& view) {
    Engine::SceneObject& row = Kit::Row(parent, "Pacing", {.spacing = 12});
    row.Transform().DockTop(36);
    // Adds two labels, a white one that shows the name and an amber one without text, and returns
    // the second for the component to hold.
    const auto value = [&row](const char* name) -> Engine::Label& {
        const Theme::TextLook look = Theme::Caption.Sized(26);
        Kit::Text(row, "Name", look.In(Theme::White)).SetText(name);
        return Kit::Text(row, name, look.In(Theme::Amber));
    };

    auto& overlay = row.Add<QuestionInterstitialManagerDebug>();
    overlay.questionView = view;
    overlay.secLeftBeforeAdTMP = value("Seconds left");
    overlay.questionCountLeftBeforeAdTMP = value("Questions left");
    overlay.nextAdTMP = value("Ad is next");
    overlay.hasNoAdTMP = value("Free of ads");
}

} // namespace Zelto
