#include "services/consent/MaxIabConsentService.h"

#include "platform/Current.h"
#include "platform/IAdSdk.h"
#include "platform/IConsentPlatform.h"

namespace Talvek::Consent {

namespace {

using Platform::Current;
using Platform::IAdSdk;
using Platform::IConsentPlatform;

using StatusReader = std::optional<bool> (IConsentPlatform::*)(int) const;

/// An item without a recorded answer counts as accepted.
bool IsNoneRefused(int bits, int count, StatusReader status) {
    const auto& platform = Current<IConsentPlatform>();
    for (int i = 0; i < count; ++i) {
        if ((bits & (1 << i)) != 0 && !(platform.*status)(i + 1).value_or(true)) {
            return false;
        }
    }
    return true;
}

} // namespace

MaxIabConsentService::MaxIabConsentService() {
    if (auto& sdk = Current<IAdSdk>(); sdk.IsInitialized()) {
        RefreshIABString();
    } else {
        sdk.OnSdkInitialized.Connect(*this, &MaxIabConsentService::HandleSdkInitialized);
    }
}

void MaxIabConsentService::AskConsent() {
    if (Current<IAdSdk>().IsInitialized()) {
        OnAskComplete.Raise();
    } else {
        shouldDispatchAskEventOnInit = true;
    }
}

void MaxIabConsentService::EditConsent() {
    Current<IConsentPlatform>().ShowForExistingUser(Engine::Bind(this, [this] {
        RefreshIABString();
        OnEditComplete.Raise();
    }));
}

bool MaxIabConsentService::IsEditConsentAvailable() const {
    return IsGdprApplicable() && Current<IAdSdk>().SdkConfiguration().isSuccessfullyInitialized;
}

bool MaxIabConsentService::IsVendorAccepted(int vendorID) const {
    return !IsEditConsentAvailable() || Current<IConsentPlatform>().VendorConsentStatus(vendorID).value_or(true);
}

bool MaxIabConsentService::IsPurposesAccepted(int purposes) const {
    return !IsEditConsentAvailable() ||
           IsNoneRefused(purposes, IConsentPlatform::PurposeCount, &IConsentPlatform::PurposeConsentStatus);
}

bool MaxIabConsentService::IsSpecialFeaturesAccepted(int features) const {
    return !IsEditConsentAvailable() ||
           IsNoneRefused(features, IConsentPlatform::SpecialFeatureCount, &IConsentPlatform::SpecialFeatureOptInStatus);
}

bool MaxIabConsentService::IsGdprApplicable() const {
    const auto& sdk = Current<IAdSdk>();
    return sdk.IsInitialized() && sdk.SdkConfiguration().isInGdprRegion;
}

void MaxIabConsentService::HandleSdkInitialized() {
    RefreshIABString();
    if (std::exchange(shouldDispatchAskEventOnInit, false)) {
        OnAskComplete.Raise();
    }
}

void MaxIabConsentService::RefreshIABString() {
    fakeIABString = "fake_tcf_string|purposes=";
    for (int i = 0; i < IConsentPlatform::PurposeCount; ++i) {
        fakeIABString += IsPurposesAccepted(1 << i) ? '1' : '0';
    }
    fakeIABString += "|specialFeatures=";
    for (int i = 0; i < IConsentPlatform::SpecialFeatureCount; ++i) {
        fakeIABString += IsSpecialFeaturesAccepted(1 << i) ? '1' : '0';
    }
}

} // namespace Talvek::Consent
