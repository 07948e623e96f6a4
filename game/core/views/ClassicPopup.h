#pragma once

#include <string>
#include <string_view>

#include "game/core/views/ClassicCommonContent.h"

namespace Zelto {

/// A popup with the common layout: a title, a text, and close, OK, yes and no buttons.
class ClassicPopup : public BasePopup {
public:
    using LocalizeText = Talvek::Localization::LocalizeText;

    [[nodiscard]] ClassicCommonContent& ClassicContent() const { return *classicContent; }
    [[nodiscard]] Engine::Ref<Engine::Button> buttonClose() const { return classicContent->ButtonClose; }
    [[nodiscard]] Engine::Ref<Engine::Button> buttonOk() const { return classicContent->ButtonOk; }
    [[nodiscard]] Engine::Ref<Engine::Button> buttonYes() const { return classicContent->ButtonYes; }
    [[nodiscard]] Engine::Ref<Engine::Button> buttonNo() const { return classicContent->ButtonNo; }
    [[nodiscard]] Engine::Ref<Engine::Label> titleLabel() const { return classicContent->TitleLabel; }
    [[nodiscard]] Engine::Ref<Engine::Label> contentLabel() const { return classicContent->ContentLabel; }
    [[nodiscard]] Engine::Ref<LocalizeText> buttonOkLabel() const { return classicContent->ButtonOkLabel; }
    [[nodiscard]] Engine::Ref<LocalizeText> buttonYesLabel() const { return classicContent->ButtonYesLabel; }
    [[nodiscard]] Engine::Ref<LocalizeText> buttonNoLabel() const { return classicContent->ButtonNoLabel; }

    /// Set the title before `Show`, which decides whether it gets any room.
    void SetTitle(std::string text);
    void LocalizeTitle(std::string_view key, const Engine::ValueList& parameters = {});
    /// A blank text hides the label.
    void SetContent(std::string text);
    void LocalizeContent(std::string_view key, const Engine::ValueList& parameters = {});

    void SetCloseButtonVisibility(bool visible);
    /// Without a key, a button gets its usual caption.
    void SetupOkButton(bool visible, const std::string& labelKey = {});
    void SetupYesButton(bool visible, const std::string& labelKey = {});
    void SetupNoButton(bool visible, const std::string& labelKey = {});

    Engine::Ref<ClassicCommonContent> classicContent;

protected:
    void OnEnter() override;
};

} // namespace Zelto
