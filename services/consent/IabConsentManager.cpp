/*
 * Runs the consent flow and passes its outcome to the registered consumers. HandleConsent asks for
 * the tracking permission, then runs the pre-hook until it agrees, then has the consent service
 * ask the player. That service's completion event leads to EndProcess, which updates the
 * consumers, tracks the outcome and calls the waiting callback; a later edit joins the flow there
 * too. Questions about vendors, purposes and features are forwarded to the service and logged. The
 * builder checks and connects the parts before it hands the manager out.
 */
#include "services/consent/IabConsentManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Text.h"
#include "engine/ui/loop/FrameLoop.h"
#include "framework/core/analytics/ITrackerManager.h"
#include "framework/core/utilities/TypeName.h"

namespace Talvek::Consent {

namespace Log = Engine::Log;

namespace {

// Picks between two events in EndProcess: if one of these three purposes is refused,
// "CMP_missing_some_permissions" is tracked.
constexpr int MandatoryPurposes =
    IabPurpose::StoreInformation | IabPurpose::SelectPersonalisedContent | IabPurpose::MeasureContentPerformance;

// Returns the answer unchanged, so that a getter can log and return it in one expression.
bool Logged(std::string_view question, bool answer) {
    Log::Info("IabConsentManager - {} => {}", question, answer);
    return answer;
}

/// The mark of an event is saved at once, and a full disk must not keep a refusal from being applied.
void TrackOnce(const Engine::Ref<Tracker::ITrackerManager>& tracker, const std::string& name) {
    if (tracker) {
        Log::Guard([&] { tracker->TrackEventOnce(name, {}); });
    }
}

void Require(bool isPresent, std::string_view part) {
    if (!isPresent) {
        throw std::logic_error(fmt::format("IabConsentManagerBuilder - Missing {}..", part));
    }
}

} // namespace

void IabConsentManager::Register(Engine::Ref<IConsentRequirable> consumer) {
    // Taken before the move below, after which the parameter may be empty. The caller must pass a
    // consumer that exists.
    IConsentRequirable& item = *consumer;
    Log::Info("IabConsentManager - Register() - consentRequirable => {}", Utilities::TypeName(typeid(item)));
    // A consumer that registers again keeps its single place, so EndProcess does not update it
    // twice.
    if (std::ranges::find(consentRequirableItems, consumer) == consentRequirableItems.end()) {
        consentRequirableItems.push_back(std::move(consumer));
    }
    if (!Engine::Text::IsBlank(IABString())) {
        // Not guarded as in EndProcess: an exception from here reaches the caller of Register.
        item.UpdateConsent();
    }
}

bool IabConsentManager::IsAllPurposeAccepted() const {
    return Logged("IsAllPurposeAccepted()", IsPurposesAccepted(IabPurpose::All));
}

void IabConsentManager::HandleConsent(Engine::Action callback) {
    // Kept until EndProcess, since the answers arrive later through events. There is room for one
    // callback, so a second call before then replaces the first.
    handleConsentCallback = std::move(callback);
    Log::Info("IabConsentManager - HandleConsent()");
    idfaService->RequestAuthorizationTracking(Engine::Bind(this, &IabConsentManager::HandleIdfaDone));
}

bool IabConsentManager::IsVendorAccepted(int vendorID) const {
    return Logged(fmt::format("IsVendorAccepted({})", vendorID), iabConsentService->IsVendorAccepted(vendorID));
}

bool IabConsentManager::IsPurposesAccepted(int purposes) const {
    return Logged(fmt::format("IsPurposeAccepted({})", purposes), iabConsentService->IsPurposesAccepted(purposes));
}

bool IabConsentManager::IsSpecialFeaturesAccepted(int features) const {
    return Logged(fmt::format("IsSpecialFeatureAccepted({})", features),
                  iabConsentService->IsSpecialFeaturesAccepted(features));
}

void IabConsentManager::AskConsent() {
    Log::Info("IabConsentManager - AskConsent");
    iabConsentService->AskConsent();
}

void IabConsentManager::EditConsent() {
    Log::Info("IabConsentManager - EditConsent");
    iabConsentService->EditConsent();
}

bool IabConsentManager::IsEditConsentAvailable() const {
    return Logged("IsEditConsentAvailable()", iabConsentService->IsEditConsentAvailable());
}

bool IabConsentManager::IsAdvertisingTrackingEnabled() const {
    return idfaService->IsAdvertisingTrackingEnabled();
}

AuthorizationTrackingStatus IabConsentManager::GetAuthorizationTrackingStatus() const {
    const auto status = idfaService->GetAuthorizationTrackingStatus();
    Log::Info("IabConsentManager - GetAuthorizationTrackingStatus() => {}", NameOf(status));
    return status;
}

// Asks for the permission alone. The caller's callback goes straight to the service, so the
// consent question does not follow as it does after HandleConsent.
void IabConsentManager::RequestAuthorizationTracking(Engine::Action callback) {
    Log::Info("IabConsentManager - RequestAuthorizationTracking()");
    idfaService->RequestAuthorizationTracking(std::move(callback));
}

void IabConsentManager::HandleIdfaDone() {
    // The status is part of the name, so "once" holds for each status: a change from DENIED to
    // AUTHORIZED is tracked as a second event.
    TrackOnce(tracker, fmt::format("iosTrackingStatus_{}", NameOf(GetAuthorizationTrackingStatus())));
    Log::Info("IabConsentManager - HandleConsent() - Idfa handled");
    CheckPreHookCmp();
}

void IabConsentManager::CheckPreHookCmp() {
    cmpPreHook(Engine::Bind(this, [this](bool success) {
        Log::Info("IabConsentManager - CheckPreHookCmp() => success={}", success);
        if (success) {
            AskConsent();
        } else {
            // A hook that refuses on the spot would otherwise be asked until the stack ran out.
            Engine::FrameLoop::Defer(Engine::Bind(this, &IabConsentManager::CheckPreHookCmp));
        }
    }));
}

void IabConsentManager::HandleAskComplete() {
    Log::Info("IabConsentManager - HandleAskComplete() - IABString={}", IABString());
    // Goes out before EndProcess, so its listeners run before the consumers have been updated and,
    // the first time, before isConsentHandled is set.
    OnAskComplete.Raise();
    EndProcess();
}

void IabConsentManager::HandleEditComplete() {
    Log::Info("IabConsentManager - HandleEditComplete() - IABString={}", IABString());
    OnEditComplete.Raise();
    EndProcess();
}

void IabConsentManager::EndProcess() {
    // Set before the loop, because TakeNewConsent gives a consumer nothing until consent counts as
    // handled. The old value tells the first completion from later ones.
    const bool wasHandled = std::exchange(isConsentHandled, true);
    // The copy lets a consumer register another, and one that throws must not keep a refusal from the rest.
    for (const auto& consumer : std::vector(consentRequirableItems)) {
        // The list keeps the entries of consumers that are gone, so they are skipped here.
        if (consumer) {
            Log::Guard([&] { consumer->UpdateConsent(); });
        }
    }

    // Only now that the back-ends hold the answers, so that one which they refuse never hears of them.
    TrackOnce(tracker, IsPurposesAccepted(MandatoryPurposes) ? "CMP_mandatory_permissions_accepted"
                                                             : "CMP_missing_some_permissions");
    // Tracked in addition to one of the two events above, not in its place.
    if (IsAllPurposeAccepted()) {
        TrackOnce(tracker, "CMP_all_purpose_accepted");
    }
    // Taken out of the member before it runs, so it runs once at most and may itself store a new
    // one. Only the first completion calls it; later ones drop it.
    if (const auto callback = std::exchange(handleConsentCallback, {}); callback && !wasHandled) {
        callback();
    }
}

using Builder = IabConsentManager::IabConsentManagerBuilder;

IIabConsentManagerBuilder& Builder::UseIabConsentService(std::shared_ptr<IIabConsentService> service) {
    manager->iabConsentService = std::move(service);
    return *this;
}

IIabConsentManagerBuilder& Builder::UseIdfaService(std::shared_ptr<IIdfaService> service) {
    // A null service leaves an earlier one in place, so Build complains only if none was ever
    // given.
    if (service) {
        // Passes the status on through the manager's own event, so listeners need to know only the
        // manager. The lambda refers to a member of the manager and is valid no longer than that
        // lives.
        service->OnIdfaRequestDone.Connect(*manager, [&relay = manager->OnIdfaRequestDone](
                                                         AuthorizationTrackingStatus status) { relay.Raise(status); });
        manager->idfaService = std::move(service);
    }
    return *this;
}

IIabConsentManagerBuilder& Builder::UseGaidService(std::shared_ptr<IGaidService> service) {
    manager->gaidService = std::move(service);
    return *this;
}

IIabConsentManagerBuilder& Builder::UseCmpPreHook(CmpPreHookDel hook) {
    manager->cmpPreHook = std::move(hook);
    return *this;
}

IIabConsentManagerBuilder& Builder::UseTracker(Engine::Ref<Tracker::ITrackerManager> tracker) {
    manager->tracker = std::move(tracker);
    return *this;
}

std::shared_ptr<IIabConsentManager> Builder::Build() {
    // Checked before the completion handlers are connected, so a failed Build leaves none behind.
    // If several parts are missing, the exception names the first in this order.
    Require(manager->iabConsentService != nullptr, "iab consent service");
    Require(manager->idfaService != nullptr, "idfa service");
    Require(manager->gaidService != nullptr, "gaid service");
    Require(static_cast<bool>(manager->tracker), "tracker");
    if (!manager->cmpPreHook) {
        // Calling an empty std::function throws, so this default lets CheckPreHookCmp call the
        // hook without a test and go straight on to the question.
        manager->cmpPreHook = [](const auto& proceed) { proceed(true); };
    }
    // The flow comes back from the consent service only through these two events; without them
    // EndProcess would not run.
    manager->iabConsentService->OnAskComplete.Connect(*manager, &IabConsentManager::HandleAskComplete);
    manager->iabConsentService->OnEditComplete.Connect(*manager, &IabConsentManager::HandleEditComplete);
    return manager;
}

} // namespace Talvek::Consent
