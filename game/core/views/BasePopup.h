#pragma once

#include <string_view>

#include "framework/ui/navigation/PopupView.h"

namespace Zelto {

/// Whether a popup ended with the result of that name: "Close", "Ok", "Yes" or "No".
[[nodiscard]] bool IsResult(const Talvek::Navigation::PopupResultRef& result, std::string_view name);

/// The base of every popup of the game, which can refuse to be dismissed for a while.
class BasePopup : public Talvek::Navigation::PopupView {
public:
    /// An unskippable popup ignores `Hide` and the result "Close". Any other result closes it and lifts the rule.
    void SetIsSkippable(bool value) { isSkippable = value; }

    using PopupView::Close;
    void Close(const Talvek::Navigation::PopupResultRef& result) override;
    void Hide() override;

private:
    bool isSkippable = true;
};

} // namespace Zelto
