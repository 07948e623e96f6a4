/*
 * Builds a popup of a fixed shape, with a title, a body, a column for extras and the answer
 * buttons, on top of the shell that other popups share. A ClassicCommonContent on the sheet
 * receives the clicks, and holds the labels, the buttons and the result that belongs to each
 * button. The sheet is a column, so the order in which the parts are added is the order in which
 * they appear from top to bottom.
 */
#include "game/scenes/kit/Classic.h"

namespace Zelto::Kit {
namespace {

using namespace Engine;
using Talvek::Localization::LocalizeText;

/// A text from outside can be of any length; past this height it shrinks and is cut, so that the buttons below stay
/// on the screen.
constexpr float TallestParagraph = 880;

/// Measures the label beside it, but never taller than `TallestParagraph`.
class Capped : public Component, public ILayoutSource {
public:
    // Starts from the label's own measure and limits the height alone: a text that wants 1200
    // units asks for 880, and one that wants 300 still asks for 300. It reads the Label on the
    // same object, so it cannot be used without one.
    [[nodiscard]] Extent Measure(Axis axis) const override {
        Extent extent = Object().Require<Label>().Measure(axis);
        if (axis == Axis::Vertical) {
            extent.min = std::min(extent.min, TallestParagraph);
            extent.preferred = std::min(extent.preferred, TallestParagraph);
        }
        return extent;
    }
};

Label& Paragraph(SceneObject& sheet, std::string name, const Theme::TextLook& look, const std::string& key) {
    Label& label = Text(sheet, std::move(name), look);
    label.Object().Add<Capped>();
    Flexible(label.Object(), 1);
    // Without a key there is no LocalizeText, and so nothing that would replace the text set by
    // the game.
    if (!key.empty()) {
        label.Object().Add<LocalizeText>(key);
    }
    return label;
}

void AddButtons(SceneObject& sheet, ClassicCommonContent& content) {
    content.ButtonOk = Button(sheet, "Ok", Theme::Primary, "text.ok");
    content.ButtonOkLabel = content.ButtonOk->Object().GetInChildren<LocalizeText>();
    content.ButtonOk->OnClick.Connect(content, &ClassicCommonContent::OnClickOK);
    content.resultOk = Results::Ok();

    content.ButtonYes = Button(sheet, "Yes", Theme::Primary, "text.yes");
    content.ButtonYesLabel = content.ButtonYes->Object().GetInChildren<LocalizeText>();
    content.ButtonYes->OnClick.Connect(content, &ClassicCommonContent::OnClickYes);
    // Built and wired all the same, so that showing the button later takes no further setup.
    content.ButtonYes->Object().SetActive(false);
    content.resultYes = Results::Yes();

    content.ButtonNo = Button(sheet, "No", Theme::Quiet, "text.no");
    content.ButtonNoLabel = content.ButtonNo->Object().GetInChildren<LocalizeText>();
    content.ButtonNo->OnClick.Connect(content, &ClassicCommonContent::OnClickNo);
    content.ButtonNo->Object().SetActive(false);
    content.resultNo = Results::No();
}

} // namespace

ClassicParts ClassicFrame(SceneObject& root, ClassicPopup& popup, const ClassicLook& look) {
    // The title is not passed on, or the shell would add a second one of its own.
    const PopupParts shell = PopupShell(root, popup, {.icon = look.icon});
    auto& content = shell.sheet.Add<ClassicCommonContent>();
    // The popup and its content refer to each other, and both links are set before a button is
    // wired.
    content.basePopup = popup;
    popup.classicContent = content;

    content.ButtonClose = shell.closeButton;
    content.resultClose = Results::Close();
    shell.closeButton.OnClick.Connect(content, &ClassicCommonContent::OnClickClose);
    shell.overlay.OnClick.Connect(content, &ClassicCommonContent::OnClickOverlay);

    content.TitleLabel = Paragraph(shell.sheet, "Title", Theme::Title, look.title);
    content.TitleContainer = content.TitleLabel->Object();
    content.ContentLabel = Paragraph(shell.sheet, "Body", Theme::Body, look.content);
    // Without a key the body starts out hidden, whereas the title stays active even when its key
    // is empty.
    content.ContentLabel->Object().SetActive(!look.content.empty());

    // Must come before the buttons to stand above them in the column.
    SceneObject& extras = Flexible(Column(shell.sheet, "Extras", {.spacing = Theme::Gap}), 1);
    AddButtons(shell.sheet, content);
    return {shell.sheet, extras};
}

} // namespace Zelto::Kit
