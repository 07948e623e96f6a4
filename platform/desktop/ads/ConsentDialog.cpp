/*
 * Asks for consent on two sheets: a summary that takes all, nothing or a wish to choose, and a
 * details sheet with a switch for each item. The switches work on the choices, which the
 * constructor fills and SetChoice updates together with the look of the switch. An answer raises
 * OnAnswered and then OnClosed, while the back key can raise OnClosed alone.
 */
#include "platform/desktop/ads/ConsentDialog.h"

#include "platform/desktop/ads/Phrase.h"

namespace Platform::Desktop {

using namespace Engine;

namespace {

constexpr Phrase Heading{"Your privacy", "Votre vie privée"};
constexpr Phrase Explanation{
    "May we use data about how you play to choose ads, measure them and improve the game? "
    "You can change your mind in the settings at any time.",
    "Pouvons-nous utiliser vos données de jeu pour choisir les publicités, les mesurer et améliorer le jeu ? "
    "Vous pouvez changer d’avis à tout moment dans les réglages."};
constexpr Phrase AcceptAll{"Accept all", "Tout accepter"};
constexpr Phrase RejectAll{"Reject all", "Tout refuser"};
constexpr Phrase Manage{"Let me choose", "Choisir"};
constexpr Phrase Save{"Save my choices", "Enregistrer mes choix"};

// The place in this list is the bit in ConsentAnswers: purposes first, then special features.
// Moving an entry would put its words on another item's answer, also for answers already stored.
constexpr std::array<Phrase, ConsentAnswers().size()> Items{{
    {"Store data on this device", "Stocker des données sur l’appareil"},
    {"Choose basic ads", "Choisir des publicités simples"},
    {"Build a profile for ads", "Créer un profil publicitaire"},
    {"Choose personalised ads", "Personnaliser les publicités"},
    {"Build a profile for content", "Créer un profil pour le contenu"},
    {"Choose personalised content", "Personnaliser le contenu"},
    {"Measure ads", "Mesurer les publicités"},
    {"Measure content", "Mesurer le contenu"},
    {"Study the audience", "Étudier l’audience"},
    {"Improve the game", "Améliorer le jeu"},
    {"Choose basic content", "Choisir un contenu simple"},
    {"Use my precise location", "Utiliser ma position précise"},
    {"Recognise my device", "Reconnaître mon appareil"},
}};

constexpr Vec2 SwitchSize{116, 64};
constexpr Vec2 KnobSize{52, 52};
// (116 - 64) / 2 = 26 to either side of the middle. The knob's outer edge is then 26 + 26 = 52
// from the middle of a track that reaches 58, which leaves the same gap of 6 as above and below
// the knob.
constexpr float KnobTravel = (SwitchSize.x - SwitchSize.y) / 2;

// Counts from 1 within each group, so item 0 is Purpose1 and the first item after the purposes is
// Feature1.
std::string NameOf(std::size_t item) {
    constexpr std::size_t purposes = IConsentPlatform::PurposeCount;
    return item < purposes ? fmt::format("Purpose{}", item + 1) : fmt::format("Feature{}", item - purposes + 1);
}

} // namespace

ConsentDialog& ConsentDialog::Open(std::optional<ConsentAnswers> current) {
    return Instantiate([&](SceneObject& root) { root.Add<ConsentDialog>(current).Build(); }).Require<ConsentDialog>();
}

void ConsentDialog::Build() {
    Overlay::Cover(Object(), "[Consent]", Overlay::ConsentOrder).OnBack.Connect(*this, &ConsentDialog::GoBack);
    BuildSummary();
    BuildDetails();
    // Comes last because it needs both sheets: it hides one and shows the other.
    ShowDetails(false);
}

void ConsentDialog::BuildSummary() {
    auto& sheet = Overlay::Sheet(Object(), "Summary");
    summary = sheet;
    Overlay::Icon(sheet, "locked");
    Overlay::Title(sheet, Heading);
    Overlay::Body(sheet, Explanation);
    Overlay::Row(sheet, "Gap", 0);
    // Refusing is as easy and as prominent as accepting.
    Overlay::Button(sheet, "AcceptAll", AcceptAll, Overlay::Primary).OnClick.Connect(*this, [this] {
        // Sets all bits, whatever the switches show; the button below likewise sends none.
        Answer(ConsentAnswers().set());
    });
    Overlay::Button(sheet, "RejectAll", RejectAll, Overlay::Primary).OnClick.Connect(*this, [this] { Answer({}); });
    Overlay::Button(sheet, "ManageChoices", Manage, Overlay::Quiet).OnClick.Connect(*this, [this] {
        ShowDetails(true);
    });
}

void ConsentDialog::BuildDetails() {
    auto& sheet = Overlay::Sheet(Object(), "Details", 0);
    details = sheet;
    Overlay::Title(sheet, Heading);
    Overlay::Row(sheet, "Gap", 20);
    for (std::size_t item = 0; item < Items.size(); ++item) {
        BuildSwitch(item);
    }
    Overlay::Row(sheet, "Gap", 36);
    Overlay::Button(sheet, "SaveChoices", Save, Overlay::Primary).OnClick.Connect(*this, [this] { Answer(choices); });
}

void ConsentDialog::BuildSwitch(std::size_t item) {
    auto& row = Overlay::Row(*details, NameOf(item), 96);
    // Nothing to see, but it lets the whole row take the tap and not just the switch.
    Overlay::Surface(row, Colors::Clear, 0).raycastTarget = true;
    row.Add<Button>().OnClick.Connect(*this, [this, item] { SetChoice(item, !choices[item]); });

    auto& caption = row.AddChild("Text");
    caption.Transform().Stretch({.right = SwitchSize.x + 20});
    Overlay::Text(caption, Items.at(item), Overlay::Ink, {.size = 40, .alignment = Anchor::Left, .wrap = false});

    auto& track = row.AddChild("Switch");
    track.Transform().Pin(Anchor::Right, SwitchSize);
    Overlay::Surface(track, Overlay::Track, Overlay::Round);
    knobs.at(item) = track.AddChild("Knob");
    Overlay::Surface(*knobs.at(item), Colors::White, Overlay::Round);
    // Draws the starting state. The knob must be stored by now, as SetChoice looks it up.
    SetChoice(item, choices[item]);
}

void ConsentDialog::SetChoice(std::size_t item, bool accepted) {
    choices[item] = accepted;
    SceneObject& knob = *knobs.at(item);
    knob.Transform().Pin(Anchor::Center, KnobSize, {accepted ? KnobTravel : -KnobTravel, 0});
    knob.Parent()->Require<Image>().SetColor(accepted ? Overlay::Primary.face : Overlay::Track);
}

void ConsentDialog::ShowDetails(bool shown) {
    summary->SetActive(!shown);
    details->SetActive(shown);
}

void ConsentDialog::GoBack() {
    // From the details, back returns to the summary, and the switches keep what was changed. From
    // the summary it closes the dialog only if there were answers to fall back on; otherwise it
    // does nothing, and the question stays.
    if (details->IsActiveSelf()) {
        ShowDetails(false);
    } else if (isOptional) {
        Close();
    }
}

void ConsentDialog::Answer(ConsentAnswers answers) {
    // Must come before OnClosed: DesktopConsentPlatform stores the answers on this event and lets
    // its caller carry on at OnClosed, when they can already be read.
    OnAnswered.Raise(answers);
    Close();
}

void ConsentDialog::Close() {
    Object().Destroy();
    OnClosed.Raise();
}

} // namespace Platform::Desktop
