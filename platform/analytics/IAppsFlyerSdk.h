#pragma once

#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Platform {

/// The component that the attribution SDK answers to. Its data are JSON objects.
class IAppsFlyerReceiver {
public:
    virtual ~IAppsFlyerReceiver() = default;

    virtual void onConversionDataSuccess(const std::string& data) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& data) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
    virtual void onInviteLinkGenerated(const std::string& link) = 0;
    virtual void onInviteLinkGeneratedFailure(const std::string& error) = 0;
    virtual void onOpenStoreLinkGenerated(const std::string& link) = 0;
};

/// The AppsFlyer SDK, which tells where an installation came from.
class IAppsFlyerSdk {
public:
    using Texts = Engine::OrderedMap<std::string, std::string>;

    virtual ~IAppsFlyerSdk() = default;

    virtual void SetIsDebug(bool isDebug) = 0;
    /// `receiver` carries an `IAppsFlyerReceiver`.
    virtual void InitSdk(const std::string& devKey, const std::string& appId, Engine::SceneObject& receiver) = 0;
    virtual void StartSdk() = 0;

    /// From now on the SDK reads the player's answers from the consent platform.
    virtual void EnableTcfDataCollection() = 0;
    virtual void DeclareNonGdprUser() = 0;

    virtual void SendEvent(const std::string& name, const Texts& values) = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void SetAdditionalData(const Texts& data) = 0;

    virtual void SetAppInviteOneLinkId(const std::string& oneLinkId) = 0;
    virtual void GenerateUserInviteLink(const Texts& parameters) = 0;
};

} // namespace Platform
