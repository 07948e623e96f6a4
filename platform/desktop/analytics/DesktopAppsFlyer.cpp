#include "platform/desktop/analytics/DesktopAppsFlyer.h"

#include <utility>

#include "engine/base/Record.h"
#include "engine/base/Url.h"
#include "engine/scene/Component.h"
#include "engine/ui/loop/FrameLoop.h"
#include "platform/Current.h"
#include "platform/IConsentPlatform.h"
#include "platform/desktop/ads/DesktopConsentPlatform.h"

namespace Platform::Desktop {

void DesktopAppsFlyer::InitSdk(const std::string& /*devKey*/, const std::string& /*appId*/,
                               Engine::SceneObject& object) {
    receiver = object;
}

void DesktopAppsFlyer::StartSdk() {
    Write("start", {{"debug", isDebug}});
    AnswerLater(&IAppsFlyerReceiver::onConversionDataSuccess, R"({"af_status":"Organic"})");
}

void DesktopAppsFlyer::SendEvent(const std::string& name, const Texts& values) {
    Write("event", {{"name", name}, {"values", Engine::ToValue(values)}, {"data", Engine::ToValue(additionalData)}});
}

void DesktopAppsFlyer::SetCustomerUserId(const std::string& userId) {
    Write("userId", {{"value", userId}});
}

void DesktopAppsFlyer::GenerateUserInviteLink(const Texts& parameters) {
    if (oneLinkId.empty()) {
        AnswerLater(&IAppsFlyerReceiver::onInviteLinkGeneratedFailure, "No invite template has been set.");
        return;
    }
    std::string link = "brindlemoor://invite/" + Engine::Url::Escape(oneLinkId);
    for (char separator = '?'; const auto& [name, value] : parameters) {
        link += std::exchange(separator, '&') + Engine::Url::Escape(name) + '=' + Engine::Url::Escape(value);
    }
    AnswerLater(&IAppsFlyerReceiver::onInviteLinkGenerated, std::move(link));
}

void DesktopAppsFlyer::Write(std::string_view call, const Engine::ValueMap& details) {
    // Nobody tells this SDK when the player changes an answer, so it looks each time, at its own answer as a vendor:
    // which purposes that takes is the consent platform's business. An answer given in the settings counts outside the
    // GDPR's regions too.
    const auto answer = Current<IConsentPlatform>().VendorConsentStatus(DesktopConsentPlatform::AttributionVendorId);
    if (readsConsentPlatform || answer) {
        journal.SetConsent(answer.value_or(false));
    }
    journal.Write(call, details);
}

void DesktopAppsFlyer::AnswerLater(void (IAppsFlyerReceiver::*method)(const std::string&), std::string text) {
    Engine::FrameLoop::Defer([object = receiver, method, text = std::move(text)] {
        if (auto* listener = object ? object->Get<IAppsFlyerReceiver>() : nullptr) {
            (listener->*method)(text);
        }
    });
}

} // namespace Platform::Desktop
