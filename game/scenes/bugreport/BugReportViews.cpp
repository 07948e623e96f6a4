/*
 * Builds the objects of the bug report's form and of its toast, and hands their parts to the
 * `BugReportForm` and `BugReportToaster` components that run them. The form is a veil and a sheet
 * with two input fields, a submit button and a cross; edits and clicks go straight to the form's
 * own methods. Fixed texts carry a `Localizer` with a translation key, while the toast's message
 * is a plain text that is left for the toaster to fill.
 */
#include "game/scenes/bugreport/BugReportViews.h"

#include "game/scenes/kit/Frames.h"
#include "services/bugreport/form/BugReportForm.h"
#include "services/bugreport/form/BugReportToaster.h"
#include "services/bugreport/form/EnhancedInputField.h"
#include "services/bugreport/form/Localizer.h"
#include "services/bugreport/form/Scroller.h"

namespace Zelto {

using namespace Engine;
using namespace Talvek::BugReport;

namespace {

/// Above popups and advertisements, since a problem can be reported from anywhere.
constexpr int FormOrder = 2000;
// One above the form, so that a toast is not hidden by a form that is still open.
constexpr int ToastOrder = FormOrder + 1;

constexpr float FieldRadius = 32;
constexpr float FieldIconSize = 52;
// Besides being the default height, this is the limit above which a field takes several lines, and
// half of it places the icon.
constexpr float FieldLineHeight = 116;

// Returns the object rather than the text, so that a caller can switch it on and off or keep it as
// a part of a component.
SceneObject& Translated(SceneObject& parent, std::string name, const Theme::TextLook& look, std::string key) {
    return Kit::Text(parent, std::move(name), look).Object().Add<Localizer>(std::move(key)).Object();
}

void AddFieldTrim(SceneObject& box, std::string_view icon) {
    auto& trim = box.Add<EnhancedInputField>();
    trim.border = Kit::Surface(box, "Border", Theme::Track, FieldRadius);
    trim.border->SetOutlineWidth(5);
    trim.icon = Kit::Icon(box, icon, FieldIconSize);
    // Measured from the top left corner, 58 across and 116 / 2 = 58 down. In the tall comment
    // field the icon therefore stays beside the first line instead of moving to the middle.
    trim.icon->Transform().CenterOn(Anchor::TopLeft, {FieldIconSize, FieldIconSize}, {58, -FieldLineHeight / 2});
    trim.iconSelectedColor = trim.borderSelectedColor = Theme::Accent;
    trim.iconUnselectedColor = Theme::Muted;
    trim.iconFilledColor = Theme::Ink;
    // An unselected border looks the same whether the field is filled or not; only the icon's
    // colour tells the two apart.
    trim.borderUnselectedColor = trim.borderFilledColor = Theme::Track;
}

struct FieldLook {
    /// The start of its two translation keys.
    std::string topic;
    std::string_view icon;
    float height = FieldLineHeight;
};

TextInput& InputField(SceneObject& sheet, std::string name, const FieldLook& look) {
    // `name` is read here for the group and moved from further down, so this line has to stay
    // ahead of the paper's.
    SceneObject& group = Kit::Flexible(Kit::Column(sheet, name + "Group", {.spacing = 12, .fillAcross = true}), 1);
    Translated(group, "Label", Theme::Small.Aligned(Anchor::Left), look.topic + "_label");

    Image& paper = Kit::Surface(group, std::move(name), Theme::Lavender.WithAlpha(0.5F), FieldRadius);
    paper.raycastTarget = true;
    SceneObject& box = Kit::Sized(paper.Object(), -1, look.height);
    auto& input = box.Add<TextInput>();
    // The height alone decides: the default 116 is not above the limit and gives a single line,
    // while the comment's 380 gives several.
    input.multiline = look.height > FieldLineHeight;
    AddFieldTrim(box, look.icon);

    Theme::TextLook writing = Theme::Body.Sized(40).Aligned(input.multiline ? Anchor::TopLeft : Anchor::Left);
    writing.style.wrap = input.multiline;
    writing.style.minScale = 0.8F;
    SceneObject& page = box.AddChild("Writing");
    // The insets are left, top, right, bottom. The icon is 52 wide around 58, so it ends at 84,
    // and the writing starts 24 further on at 108.
    page.Transform().Stretch({108, 30, 28, 30});
    // Placeholder and typed text share one page and one look apart from the colour, so the writing
    // does not jump when the first character replaces the placeholder.
    input.placeholder = Translated(page, "Placeholder", writing, look.topic + "_placeholder");
    input.label = Kit::Text(page, "Text", writing.In(Theme::Ink));
    return input;
}

/// Stripes that run across a button's face while it is busy.
SceneObject& RunningStripes(SceneObject& face) {
    Image& stripes = Kit::Surface(face, "Stripes", Theme::White.WithAlpha(0.25F), Theme::ButtonRadius);
    stripes.SetMaterial(
        {.shader = Material::Shader::Masked,
         .parameters = {{"_MaskTex", Sprite::Icon("stripes")}, {"_OnMainTextureMaskUV", Material::Vec4{0.17F, 1}}}});
    stripes.Object().Add<Scroller>().Speed = {-1, 0};
    return Kit::Floating(stripes.Object());
}

// The button holds both of its states at once: the caption for rest, and the stripes with a second
// caption for sending. The latter two start inactive, and the form gets all three so that it can
// swap them.
void AddSubmitButton(SceneObject& sheet, BugReportForm& form) {
    const auto [button, row] = Kit::EmptyButton(sheet, "Submit", Theme::Primary);
    const Theme::TextLook caption = Theme::Caption.In(Theme::Primary.content);
    Kit::WithClickSound(button).OnClick.Connect(form, &BugReportForm::Submit);
    form.submitButton = button;
    form.submitLabel = Translated(row, "Caption", caption, "submit_label");
    form.sendingObject = RunningStripes(row);
    form.sendingObject->SetActive(false);
    form.sendingLabel = Translated(row, "Sending", caption.In(Theme::Ink), "sending");
    form.sendingLabel->SetActive(false);
}

} // namespace

void BuildBugReportForm(SceneObject& root) {
    root.SetName("BugReportForm");
    root.Add<Canvas>(FormOrder);
    root.Add<GraphicRaycaster>();
    // Added before its parts, because the fields and buttons below connect to it as they are
    // built.
    auto& form = root.Add<BugReportForm>();

    // The veil takes raycasts, so taps beside the sheet land on it and not on the screen beneath.
    Kit::Surface(root, "Overlay", Theme::Veil).raycastTarget = true;
    form.content = root.AddChild("Content");
    SceneObject& sheet = Kit::Sheet(*form.content, {.icon = "lady-beetle"});
    Kit::Flexible(Translated(sheet, "Title", Theme::Title, "title"), 1);

    form.inputEmail = InputField(sheet, "Email", {.topic = "email", .icon = "mail"});
    form.inputEmail->OnValueChanged.Connect(form, &BugReportForm::CheckForm);
    form.inputComment = InputField(sheet, "Comment", {.topic = "comment", .icon = "comment", .height = 380});
    // Both fields call the same check, so the form is judged anew whichever of them changes.
    form.inputComment->OnValueChanged.Connect(form, &BugReportForm::CheckForm);
    AddSubmitButton(sheet, form);

    form.closeButton = Kit::WithClickSound(Kit::Cross(sheet));
    form.closeButton->OnClick.Connect(form, &BugReportForm::Close);
}

void BuildBugReportToast(SceneObject& root) {
    root.SetName("BugReportToast");
    root.Add<Canvas>(ToastOrder);
    auto& toast = root.Add<BugReportToaster>();
    toast.duration = 3;
    toast.canvasGroup = root.Add<CanvasGroup>();

    SceneObject& box = Kit::Surface(root, "Box", Theme::Ink, Theme::CardRadius).Object();
    // The box is 160 high and starts 200 above the bottom edge, so it covers the strip from 200 to
    // 360.
    box.Transform().DockBottom(160, {.left = 2 * Theme::Margin, .right = 2 * Theme::Margin, .bottom = 200});
    toast.messageBox = box;
    toast.messageText = Kit::Text(box, "Message", Theme::Body.In(Theme::White));
    toast.messageText->Transform().Stretch(Insets::Symmetric(40, 16));
}

} // namespace Zelto
