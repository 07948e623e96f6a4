/*
 * Fills in and toggles the parts of the common layout held by `classicContent`, which must be set
 * before any of these methods runs. The setters write straight to the labels and buttons, and the
 * localizing variants translate a key and then take the same path. `OnEnter` has the last word on
 * whether the title's container shows.
 */
#include "game/core/views/ClassicPopup.h"

#include "engine/base/Text.h"
#include "framework/online/localization/LocalizationManager.h"

namespace Zelto {
namespace {

using Talvek::Localization::LocalizationManager;
using Talvek::Localization::LocalizeText;

// A hidden button keeps its former caption key, so a key passed together with `visible` false has
// no effect.
void SetupButton(Engine::Button& button, const Engine::Ref<LocalizeText>& caption, bool visible,
                 const std::string& key) {
    button.Object().SetActive(visible);
    if (visible && caption) {
        caption->SetKey(key);
    }
}

} // namespace

void ClassicPopup::SetTitle(std::string text) {
    titleLabel()->SetText(std::move(text));
}

void ClassicPopup::LocalizeTitle(std::string_view key, const Engine::ValueList& parameters) {
    SetTitle(LocalizationManager::Instance().Localize(key, parameters));
}

void ClassicPopup::SetContent(std::string text) {
    const bool hasText = !Engine::Text::IsBlank(text);
    contentLabel()->Object().SetActive(hasText);
    // A blank text leaves the old string in the label, which is hidden by then.
    if (hasText) {
        contentLabel()->SetText(std::move(text));
    }
}

void ClassicPopup::LocalizeContent(std::string_view key, const Engine::ValueList& parameters) {
    SetContent(LocalizationManager::Instance().Localize(key, parameters));
}

void ClassicPopup::SetCloseButtonVisibility(bool visible) {
    buttonClose()->Object().SetActive(visible);
}

void ClassicPopup::SetupOkButton(bool visible, const std::string& labelKey) {
    SetupButton(*buttonOk(), buttonOkLabel(), visible, labelKey.empty() ? "text.ok" : labelKey);
}

void ClassicPopup::SetupYesButton(bool visible, const std::string& labelKey) {
    SetupButton(*buttonYes(), buttonYesLabel(), visible, labelKey.empty() ? "text.yes" : labelKey);
}

void ClassicPopup::SetupNoButton(bool visible, const std::string& labelKey) {
    SetupButton(*buttonNo(), buttonNoLabel(), visible, labelKey.empty() ? "text.no" : labelKey);
}

void ClassicPopup::OnEnter() {
    BasePopup::OnEnter();
    const auto title = titleLabel();
    if (!title || !classicContent->TitleContainer) {
        return;
    }
    // A bracket is the mark of a key that has no translation.
    if (title->Text().find('[') != std::string::npos) {
        // The search covers the whole title, so a '[' at any position empties it, and the blank
        // test below then hides the container.
        title->SetText({});
    }
    classicContent->TitleContainer->SetActive(!Engine::Text::IsBlank(title->Text()));
}

} // namespace Zelto
