/*
 * Builds the settings popup as a sheet with three groups of rows and a version footer. Rows come
 * in two kinds, both started by Line: Toggle adds the two pictures of a switch and lets a
 * SettingsToggle drive them, while Link adds an arrow and runs an action on click. BuildSettings
 * puts the popup component on the root first, because the frame, and later the version label, are
 * tied to it.
 */
#include "game/scenes/popups/Settings.h"

#include "game/core/settings/SettingsServices.h"
#include "game/scenes/kit/Frames.h"
#include "game/screens/popups/SettingsPopup.h"
#include "game/screens/popups/SettingsToggle.h"

namespace Zelto {

using namespace Engine;

namespace {

constexpr float LineHeight = 112;
constexpr Vec2 SwitchSize{136, 76};
constexpr float KnobSize = 60;

/// An icon and a caption on the left, and room on the right.
Button& Line(SceneObject& sheet, std::string name, std::string_view icon, std::string key) {
    SceneObject& line = Kit::Row(sheet, std::move(name), {.spacing = Theme::Gap, .padding = Insets::Symmetric(12, 0)});
    Kit::Flexible(Kit::Sized(line, -1, LineHeight), 1);
    Kit::Icon(line, icon, 72);
    // The caption is the part of the row that stretches, so whatever a caller adds afterwards, a
    // switch or an arrow, ends up at the right edge.
    Kit::Flexible(Kit::Localized(line, "Caption", Theme::Caption.Aligned(Anchor::Left), std::move(key)).Object(), 1);
    return Kit::MakeTappable(line, 0.98F);
}

// Draws one fixed state of the switch; nothing in it moves. A toggle therefore needs two of them,
// one built with true and one with false.
SceneObject& Switch(SceneObject& line, bool isOn) {
    SceneObject& track =
        Kit::Surface(line, isOn ? "On" : "Off", isOn ? Theme::Green : Theme::Plain.edge, Theme::Round).Object();
    Kit::Sized(track, SwitchSize.x, SwitchSize.y);
    // The knob moves by half of what the width exceeds the height: (136 - 76) / 2 = 30. Its edge
    // then lies 30 + 60 / 2 = 60 from the centre of a track that reaches 68, which leaves 8 units,
    // the same as above and below it: (76 - 60) / 2 = 8.
    const float travel = (SwitchSize.x - SwitchSize.y) / 2;
    Kit::Surface(track, "Knob", Theme::White, Theme::Round)
        .Transform()
        .Pin(Anchor::Center, {KnobSize, KnobSize}, {isOn ? travel : -travel, 0});
    return track;
}

void Toggle(SceneObject& list, std::string name, std::string_view icon, std::string key, std::string settingId) {
    Button& line = Line(list, std::move(name), icon, std::move(key));
    auto& toggle = line.Object().Add<SettingsToggle>();
    toggle.settingId = std::move(settingId);
    toggle.iconOn = Switch(line.Object(), true);
    toggle.iconOff = Switch(line.Object(), false);
    // Both pictures share one row, so one of them has to be hidden. The row starts out looking
    // switched on.
    toggle.iconOff->SetActive(false);
    line.OnClick.Connect(toggle, &SettingsToggle::ToggleSetting);
    // After the switch, so that turning the sounds on is heard and turning them off is not.
    Kit::WithClickSound(line);
}

void Link(SceneObject& list, std::string name, std::string_view icon, std::string key, Action open) {
    // The sound is connected before the action here, the reverse of Toggle, since no sound setting
    // changes on this click.
    Button& line = Kit::WithClickSound(Line(list, std::move(name), icon, std::move(key)));
    // Half a turn makes the back arrow point onward, to the right.
    Kit::Icon(line.Object(), "back", 44, Theme::Muted).Transform().SetRotation(180);
    line.OnClick.Connect(std::move(open));
}

SceneObject& Group(SceneObject& sheet, std::string name) {
    SceneObject& group = Kit::Surface(sheet, std::move(name), Theme::Lavender, Theme::ButtonRadius).Object();
    group.Add<VerticalLayoutGroup>(StackStyle{.padding = Insets::Symmetric(20, 14)});
    // The groups have the same weight of 1, so none of them is favoured when the sheet has height
    // to spare.
    return Kit::Flexible(group, 1);
}

} // namespace

void BuildSettings(SceneObject& root) {
    auto& popup = root.Add<SettingsPopup>();
    SceneObject& sheet = Kit::PopupFrame(root, popup, {.title = "settings.title"});

    SceneObject& audio = Group(sheet, "Audio");
    Toggle(audio, "Music", "musical-notes", "settings.music", SettingsServices::ToggleMusicId);
    Toggle(audio, "Sounds", "speaker-high-volume", "settings.sounds", SettingsServices::ToggleSfxId);

    SceneObject& feedback = Group(sheet, "Feedback");
    Link(feedback, "Rate", "star", "settings.rate", SettingsPopup::OnRateUs);
    Link(feedback, "Report", "lady-beetle", "settings.bugReport", SettingsPopup::OnClickBugReport);

    SceneObject& legal = Group(sheet, "Legal");
    Link(legal, "Consent", "shield", "settings.consent", SettingsPopup::OnClickEditIAB);
    Link(legal, "Privacy", "locked", "settings.privacy", SettingsPopup::OnClickPrivacy);
    Link(legal, "Terms", "scroll", "settings.terms", SettingsPopup::OnClickCGU);

    SceneObject& footer = Kit::Row(sheet, "Footer", {.spacing = 12});
    Kit::Localized(footer, "Caption", Theme::Small, "settings.version");
    // Made without a text and handed to the popup, unlike the caption beside it, which has its key
    // from the start.
    popup.versionTMP = Kit::Text(footer, "Version", Theme::Small);
}

} // namespace Zelto
