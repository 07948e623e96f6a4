/*
 * Assembles the on-screen keyboard as a tree of scene objects. BuildKeyboard sets the canvas, the
 * input components, the style and the panels, then gives the framework a chain of templates: a
 * layout names the template of its lines, and a line that of its keys. BuildLayouts works from
 * these and from the layout data, so all of them must be in place before it runs. A last pass then
 * goes over the finished keys, because its changes depend on the data that a key has by then.
 */
#include "game/scenes/keyboard/Keyboard.h"

#include "framework/ui/keyboard/VKeyboardInputNavigation.h"
#include "framework/ui/keyboard/VKeyboardTyping.h"
#include "game/core/content/ContentReader.h"
#include "game/scenes/keyboard/KeyboardLayouts.h"
#include "game/scenes/kit/Kit.h"

namespace Zelto {
namespace {

using namespace Engine;
using namespace Talvek::VKeyboard;

/// Above the screens and below the tutorials.
constexpr int SortingOrder = 10;
constexpr float KeyRadius = 20;
constexpr Theme::Raised KeyLook{Theme::White, Theme::Ink.WithAlpha(0.16F), Theme::Ink};

constexpr VKeyboardStyle Style{.BackgroundColor = Theme::Track,
                               .SpecialKeyColor = Theme::Plain.edge,
                               .SubmitKeyColor = Theme::Primary.face,
                               .FontColor = Theme::Ink,
                               .IconColor = Theme::Ink,
                               .SelectionColor = Theme::Accent,
                               .StandardFontSize = 54,
                               .SubmitFontSize = 46};

void BuildKey(SceneObject& root) {
    auto& key = root.Add<VKey>();
    key.layoutElement = root.Add<LayoutElement>();
    // The gaps belong to the keys, so that no touch falls between two.
    auto& reach = root.Add<Image>();
    // Clear but still a raycast target: the whole root takes the touch, while the visible cap is
    // inset by 5 and 8 units.
    reach.SetColor(Colors::Clear);
    reach.raycastTarget = true;

    const Kit::CardParts cap = Kit::Card(root, "Cap", KeyLook, KeyRadius);
    cap.object.Transform().Stretch(Insets::Symmetric(5, 8));
    key.backgroundImage = cap.face;
    key.labelText = Kit::Text(cap.face.Object(), "Label", Theme::Caption);
    key.iconImage = Kit::Icon(cap.face.Object(), {}, 68);
    key.SelectedImage = Kit::Surface(cap.object, "Selection", Theme::Accent, KeyRadius);
    key.SelectedImage->SetOutlineWidth(6);

    const Kit::CardParts preview = Kit::Card(root, "Preview", Theme::Cream, KeyRadius);
    // The offset of -150 equals the height, so the preview hangs just above the key, where the
    // finger does not cover it. The two -4 insets make it 8 units wider than the key.
    preview.object.Transform().DockTop(150, {.left = -4, .top = -150, .right = -4});
    key.highlightObject = preview.object;
    key.highlightText = Kit::Text(preview.face.Object(), "Label", Theme::Caption.Sized(84));
    key.highlightIconImage = Kit::Icon(preview.face.Object(), {}, 84);
}

void BuildLine(SceneObject& root) {
    // Equal shares let the lines of a layout split its height evenly.
    Kit::Flexible(root, 1, 1).Add<HorizontalLayoutGroup>(StackStyle{.fillAcross = true});
    root.Add<VKeyboardLine>().keyTemplate = BuildKey;
}

void BuildLayout(SceneObject& root) {
    root.Add<VerticalLayoutGroup>(StackStyle{.padding = {10, 16, 10, 16}, .fillAcross = true});
    root.Add<VKeyboardLayout>().lineTemplate = BuildLine;
}

/// Adds what a keyboard style cannot say.
void Finish(VKey& key) {
    if (!key.IsNavigable()) {
        // The name must match the one that Kit::MakeCard gives the darker layer of a card.
        key.Object().Find("Edge")->Destroy();
    } else if (key.IsSubmitButton()) {
        key.Object().Find("Edge")->Require<Image>().SetColor(Theme::Primary.edge);
        key.labelText->SetColor(Theme::Primary.content);
        // From here on the caption follows the translation instead of the "Submit" in the layout
        // data.
        key.labelText->Object().Add<Talvek::Localization::LocalizeText>("keyboard.submit");
    } else if (key.Data()->Label == " ") {
        key.Object().SetName("Space");
    } else if (key.iconImage && key.HasBehaviour(VKeyBehaviour::ToLowerLetters)) {
        // ToLowerLetters sits on the shift key of the capitals and on "abc", and of these two only
        // the shift has an icon in its data. The accent colour marks that capitals are on.
        key.backgroundImage->SetColor(Theme::Accent);
        key.iconImage->SetColor(Theme::White);
    }
}

} // namespace

void BuildKeyboard(SceneObject& root) {
    root.SetName("Keyboard");
    auto& keyboard = root.Add<VKeyboard>();
    root.Add<VKeyboardTyping>();
    root.Add<VKeyboardInputNavigation>();
    keyboard.canvas = root.Add<Canvas>(SortingOrder);
    root.Add<GraphicRaycaster>();
    keyboard.style = Style;
    // A longer text names no answer, and would only swell the answer check's request.
    keyboard.maxChars = static_cast<int>(ContentReader::LongestAnswer);
    // The bar stays in the text with an alpha of 00, so it is invisible but keeps its width, and
    // the text does not shift as the cursor blinks.
    keyboard.displayedTextFormatBlinkOff = "{0}<color=#FFFFFF00>|</color>";

    keyboard.backgroundImage = Kit::Surface(root, "Content", Style.BackgroundColor);
    keyboard.backgroundImage->raycastTarget = true;
    SceneObject& content = keyboard.backgroundImage->Object();
    content.Transform().DockBottom(KeyboardHeight);
    keyboard.content = content;

    keyboard.defaultOutputPanel = Kit::Surface(content, "Output", Theme::White).Object();
    // Sits on top of the content and not inside it: with the panel shown, the keyboard reaches 600
    // + 120 = 720 units up the screen.
    keyboard.defaultOutputPanel->Transform().DockTop(120, {.top = -120});
    keyboard.defaultOutputText = Kit::Text(*keyboard.defaultOutputPanel, "Text", Theme::Heading);

    keyboard.layoutContainer = content.AddChild("Layouts");
    keyboard.keyboardLayoutTemplate = BuildLayout;
    keyboard.layoutDataList = KeyboardLayouts();
    // Needs the container, the template and the data list from above. The loop below has no keys
    // to finish before this call.
    keyboard.BuildLayouts();
    for (VKey* key : content.GetAllInChildren<VKey>()) {
        Finish(*key);
    }
}

} // namespace Zelto
