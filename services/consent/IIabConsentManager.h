#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/base/Ref.h"
#include "services/consent/IGaidService.h"
#include "services/consent/IIabConsentService.h"
#include "services/consent/IIdfaService.h"

namespace Talvek::Consent {

/// Something that may only do what the player has consented to.
class IConsentRequirable {
public:
    virtual ~IConsentRequirable() = default;

    virtual void UpdateConsent() = 0;
    virtual void HandleDataDeletion() = 0;
};

/// Runs before the consent question. It answers true to go on, or false to be asked again on a later frame.
using CmpPreHookDel = std::function<void(std::function<void(bool success)>)>;

/// Collects the player's consent and hands it to every consumer. Consumers keep it by `Engine::Ref`, so that one which
/// outlives it applies nothing more.
class IIabConsentManager : public IConsentProvider,
                           public IConsentAsker,
                           public IIdfaService,
                           public IGaidService,
                           public Engine::Tracked {
public:
    [[nodiscard]] virtual const CmpPreHookDel& CmpPreHook() const = 0;
    /// Takes any consumer that is `Engine::Tracked`, and updates it at once when there are answers already.
    virtual void Register(Engine::Ref<IConsentRequirable> consumer) = 0;
    [[nodiscard]] virtual bool IsAllPurposeAccepted() const = 0;
    virtual void HandleConsent(Engine::Action callback) = 0;
    [[nodiscard]] virtual bool IsConsentHandled() const = 0;
};

/// Whether a consumer has something to apply: the manager is there, consent is handled, and is not the one that
/// `lastIABString` remembers. If so, `lastIABString` remembers it from now on.
[[nodiscard]] inline bool TakeNewConsent(const Engine::Ref<IIabConsentManager>& manager, std::string& lastIABString) {
    if (!manager || !manager->IsConsentHandled()) {
        return false;
    }
    const std::string before = std::exchange(lastIABString, manager->IABString());
    return before.empty() || before != lastIABString;
}

} // namespace Talvek::Consent
