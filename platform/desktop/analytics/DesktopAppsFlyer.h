/*
 * Turns attribution calls into journal entries and answers the receiver later, from the frame
 * loop. The answers go to the object given to `InitSdk`, so that call has to come before
 * `StartSdk` or `GenerateUserInviteLink`.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/analytics/IAppsFlyerSdk.h"
#include "platform/desktop/Journal.h"

namespace Platform::Desktop {

/// Keeps attribution events in the journal "appsflyer". Every installation counts as organic.
class DesktopAppsFlyer final : public IAppsFlyerSdk {
public:
    void SetIsDebug(bool value) override { isDebug = value; }
    void InitSdk(const std::string& devKey, const std::string& appId, Engine::SceneObject& object) override;
    void StartSdk() override;

    void EnableTcfDataCollection() override { readsConsentPlatform = true; }
    void DeclareNonGdprUser() override { journal.SetConsent(true); }

    void SendEvent(const std::string& name, const Texts& values) override;
    void SetCustomerUserId(const std::string& userId) override;
    void SetAdditionalData(const Texts& data) override { additionalData = data; }

    void SetAppInviteOneLinkId(const std::string& value) override { oneLinkId = value; }
    void GenerateUserInviteLink(const Texts& parameters) override;

private:
    void Write(std::string_view call, const Engine::ValueMap& details);
    void AnswerLater(void (IAppsFlyerReceiver::*method)(const std::string&), std::string text);

    Journal journal{"appsflyer"};
    // An answer is dropped if this is empty when the answer falls due, or if the object has no
    // `IAppsFlyerReceiver`.
    Engine::Ref<Engine::SceneObject> receiver;
    Texts additionalData;
    std::string oneLinkId;
    bool isDebug = false;
    // Once set, an unknown answer counts as a refusal; until then it leaves the journal's consent
    // as it was.
    bool readsConsentPlatform = false;
};

} // namespace Platform::Desktop
