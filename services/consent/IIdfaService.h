/*
 * Lists the states of the iOS tracking permission, turns them into text, and declares the
 * interface that reads the identifier and asks for the permission. A request takes a callback for
 * its caller, while an event carries the status to listeners.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Event.h"

namespace Talvek::Consent {

// The order is that of the iOS tracking statuses, 0 to 3, so a conversion by number holds only
// while it stays.
enum class AuthorizationTrackingStatus { NOT_DETERMINED, RESTRICTED, DENIED, AUTHORIZED };

// The consent manager builds event names from this text, such as "iosTrackingStatus_DENIED", so a
// changed name changes what is tracked.
[[nodiscard]] constexpr std::string_view NameOf(AuthorizationTrackingStatus status) {
    switch (status) {
    case AuthorizationTrackingStatus::RESTRICTED:
        return "RESTRICTED";
    case AuthorizationTrackingStatus::DENIED:
        return "DENIED";
    case AuthorizationTrackingStatus::AUTHORIZED:
        return "AUTHORIZED";
    default:
        return "NOT_DETERMINED";
    }
}

/// The advertising identifier of iOS, and the permission to track that guards it.
class IIdfaService {
public:
    virtual ~IIdfaService() = default;

    [[nodiscard]] virtual std::string Idfa() const = 0;
    [[nodiscard]] virtual bool IsAdvertisingTrackingEnabled() const = 0;
    [[nodiscard]] virtual AuthorizationTrackingStatus GetAuthorizationTrackingStatus() const = 0;
    virtual void RequestAuthorizationTracking(Engine::Action callback) = 0;

    Engine::Event<AuthorizationTrackingStatus> OnIdfaRequestDone;
};

} // namespace Talvek::Consent
