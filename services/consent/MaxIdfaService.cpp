#include "services/consent/MaxIdfaService.h"

#include "platform/Current.h"
#include "platform/IAdSdk.h"

namespace Talvek::Consent {

MaxIdfaService::MaxIdfaService() {
    Platform::Current<Platform::IAdSdk>().OnSdkInitialized.Connect(*this, &MaxIdfaService::HandleSdkInitialized);
}

AuthorizationTrackingStatus MaxIdfaService::GetAuthorizationTrackingStatus() const {
    return AuthorizationTrackingStatus::NOT_DETERMINED;
}

void MaxIdfaService::RequestAuthorizationTracking(Engine::Action callback) {
    if (!Platform::Current<Platform::IAdSdk>().IsInitialized()) {
        requestCallback = std::move(callback);
    } else if (callback) {
        callback();
    }
}

void MaxIdfaService::HandleSdkInitialized() {
    if (const auto callback = std::exchange(requestCallback, {})) {
        callback();
    }
    OnIdfaRequestDone.Raise(GetAuthorizationTrackingStatus());
}

} // namespace Talvek::Consent
