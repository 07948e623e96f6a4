#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/consent/IIabConsentManager.h"

namespace Talvek::Tracker {
class ITrackerManager;
} // namespace Talvek::Tracker

namespace Talvek::Consent {

/// Puts a consent manager together.
class IIabConsentManagerBuilder {
public:
    virtual ~IIabConsentManagerBuilder() = default;

    virtual IIabConsentManagerBuilder& UseIabConsentService(std::shared_ptr<IIabConsentService> service) = 0;
    virtual IIabConsentManagerBuilder& UseIdfaService(std::shared_ptr<IIdfaService> service) = 0;
    virtual IIabConsentManagerBuilder& UseGaidService(std::shared_ptr<IGaidService> service) = 0;
    virtual IIabConsentManagerBuilder& UseCmpPreHook(CmpPreHookDel hook) = 0;
    /// The once-only events go nowhere after the tracker has gone.
    virtual IIabConsentManagerBuilder& UseTracker(Engine::Ref<Tracker::ITrackerManager> tracker) = 0;
    /// Throws when anything but the pre-hook is missing.
    [[nodiscard]] virtual std::shared_ptr<IIabConsentManager> Build() = 0;
};

/// Runs the consent step of the start-up, and passes every later change on to the consumers.
class IabConsentManager final : public IIabConsentManager {
public:
    class IabConsentManagerBuilder;

    [[nodiscard]] const CmpPreHookDel& CmpPreHook() const override { return cmpPreHook; }
    void Register(Engine::Ref<IConsentRequirable> consumer) override;
    [[nodiscard]] bool IsAllPurposeAccepted() const override;
    void HandleConsent(Engine::Action callback) override;
    [[nodiscard]] bool IsConsentHandled() const override { return isConsentHandled; }

    [[nodiscard]] std::string IABString() const override { return iabConsentService->IABString(); }
    [[nodiscard]] bool IsVendorAccepted(int vendorID) const override;
    [[nodiscard]] bool IsPurposesAccepted(int purposes) const override;
    [[nodiscard]] bool IsSpecialFeaturesAccepted(int features) const override;
    [[nodiscard]] bool IsGdprApplicable() const override { return iabConsentService->IsGdprApplicable(); }

    void AskConsent() override;
    void EditConsent() override;
    [[nodiscard]] bool IsEditConsentAvailable() const override;

    [[nodiscard]] std::string Idfa() const override { return idfaService->Idfa(); }
    [[nodiscard]] bool IsAdvertisingTrackingEnabled() const override;
    [[nodiscard]] AuthorizationTrackingStatus GetAuthorizationTrackingStatus() const override;
    void RequestAuthorizationTracking(Engine::Action callback) override;

    [[nodiscard]] std::string Gaid() const override { return gaidService->Gaid(); }
    [[nodiscard]] bool IsLimitAdTrackingEnabled() const override { return gaidService->IsLimitAdTrackingEnabled(); }

private:
    void HandleIdfaDone();
    void CheckPreHookCmp();
    void HandleAskComplete();
    void HandleEditComplete();
    void EndProcess();

    std::shared_ptr<IIabConsentService> iabConsentService;
    std::shared_ptr<IIdfaService> idfaService;
    std::shared_ptr<IGaidService> gaidService;
    Engine::Ref<Tracker::ITrackerManager> tracker;
    CmpPreHookDel cmpPreHook;
    bool isConsentHandled = false;
    std::vector<Engine::Ref<IConsentRequirable>> consentRequirableItems;
    Engine::Action handleConsentCallback;
};

class IabConsentManager::IabConsentManagerBuilder final : public IIabConsentManagerBuilder {
public:
    IIabConsentManagerBuilder& UseIabConsentService(std::shared_ptr<IIabConsentService> service) override;
    IIabConsentManagerBuilder& UseIdfaService(std::shared_ptr<IIdfaService> service) override;
    IIabConsentManagerBuilder& UseGaidService(std::shared_ptr<IGaidService> service) override;
    IIabConsentManagerBuilder& UseCmpPreHook(CmpPreHookDel hook) override;
    IIabConsentManagerBuilder& UseTracker(Engine::Ref<Tracker::ITrackerManager> tracker) override;
    [[nodiscard]] std::shared_ptr<IIabConsentManager> Build() override;

private:
    std::shared_ptr<IabConsentManager> manager = std::make_shared<IabConsentManager>();
};

} // namespace Talvek::Consent
