/*
 * Ties the parts of the common popup layout to the results that its buttons give. A click handler
 * hands its stored result to `CloseWith`, which forwards it to `basePopup`, so the references and
 * results must be filled in before a click can arrive.
 */
#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "framework/online/localization/LocalizeText.h"
#include "game/core/views/BasePopup.h"

namespace Zelto {

/// The title, text and buttons of a `ClassicPopup`, and what each button does.
class ClassicCommonContent : public Engine::Component {
public:
    using Result = Talvek::Navigation::PopupResultRef;

    [[nodiscard]] const Result& ResultClose() const { return resultClose; }
    [[nodiscard]] const Result& ResultOk() const { return resultOk; }
    [[nodiscard]] const Result& ResultYes() const { return resultYes; }
    [[nodiscard]] const Result& ResultNo() const { return resultNo; }

    void OnClickClose() { CloseWith(resultClose); }
    void OnClickOK() { CloseWith(resultOk); }
    void OnClickYes() { CloseWith(resultYes); }
    void OnClickNo() { CloseWith(resultNo); }
    // Bypasses `CloseWith`, so it names none of the results below and plays no click sound.
    void OnClickOverlay() { basePopup->Close(); }

    // May be null, in which case `ClassicPopup::OnEnter` leaves the title as it is.
    Engine::Ref<Engine::SceneObject> TitleContainer;
    Engine::Ref<Engine::Label> TitleLabel;
    Engine::Ref<Engine::Label> ContentLabel;
    Engine::Ref<Engine::Button> ButtonClose;
    Engine::Ref<Engine::Button> ButtonOk;
    Engine::Ref<Engine::Button> ButtonYes;
    Engine::Ref<Engine::Button> ButtonNo;
    // A caption may be null: its button can still be shown or hidden, but gets no text key.
    Engine::Ref<Talvek::Localization::LocalizeText> ButtonOkLabel;
    Engine::Ref<Talvek::Localization::LocalizeText> ButtonYesLabel;
    Engine::Ref<Talvek::Localization::LocalizeText> ButtonNoLabel;
    Engine::Ref<BasePopup> basePopup;
    // `IsResult` compares by name, so each result must carry the name that a popup's `Close`
    // tests, such as "Yes" for `resultYes`.
    Result resultClose;
    Result resultOk;
    Result resultYes;
    Result resultNo;

private:
    void OnEnable() override;
    void CloseWith(const Result& result);
};

} // namespace Zelto
