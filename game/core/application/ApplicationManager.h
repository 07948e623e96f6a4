#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/system/media/Texture.h"
#include "framework/core/utilities/IAppReadyForSaleChecker.h"

namespace Zelto {

class ErrorPopup;

/// What any screen may ask of the application: the error popup, the outside pages and the share sheet.
class ApplicationManager : public Talvek::Utilities::IAppReadyForSaleChecker {
public:
    static ApplicationManager& Instance();

    /// The text is that of "error." and the label, or else the general one. `callback` runs when the popup closes.
    static Engine::Ref<ErrorPopup> DisplayErrorPopup(const std::string& error, Engine::Action callback = {},
                                                     bool trackError = true);

    static void GotoTheStorePage();
    static void OpenCguPage();
    static void OpenPrivacyPage();
    /// Fills in "$LANGID", "$LANG" and "$APPCODE".
    [[nodiscard]] static std::string InsertUrlParams(const std::string& url);
    /// Only an http or https address is opened, and always in the browser.
    static void OpenURL(const std::string& url, bool usewebview = false);

    /// These two share at the end of the frame.
    static void ShareImageAndText(std::string subject, std::string message, std::string url,
                                  Engine::TexturePtr picture);
    static void TakeScreenshotAndShare(std::string subject, std::string message, std::string url);
    static void ShareTexture(std::string subject, std::string message, std::string url, Engine::TexturePtr texture);

    /// False for a version that is newer than the one on sale, such as one that the store is still reviewing.
    [[nodiscard]] static bool GetIsAppReadyForSale();
    [[nodiscard]] bool IsAppReadyForSale() const override { return GetIsAppReadyForSale(); }

private:
    static constexpr const char* androidReadyForSaleVersionKey = "androidReadyForSaleVersion";

    static inline bool isAppReadyForSale = false;
    static inline const Engine::Lifetime::Enrolment fresh{[] { isAppReadyForSale = false; }};
};

} // namespace Zelto
