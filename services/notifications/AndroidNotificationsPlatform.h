/*
 * Declares the Android side of the notification interface, which mostly forwards to a shared
 * notification centre. Channels have to be registered through this class, as the call is not an
 * override, and a subscription held as a member brings in what the centre receives.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/INotificationCenter.h"
#include "services/notifications/IGameNotificationsPlatform.h"

namespace Talvek::Notifs {

/// The thin layer over the system's notification centre.
class AndroidNotificationsPlatform final : public IGameNotificationsPlatform {
public:
    AndroidNotificationsPlatform();

    void RegisterChannel(const GameNotificationChannel& channel);
    /// Stops listening to the centre, as the destructor does.
    void Dispose() { received = {}; }

    Engine::Routine RequestNotificationPermission() override;
    [[nodiscard]] std::shared_ptr<IGameNotification> CreateNotification() override;
    void ScheduleNotification(IGameNotification& notification) override;
    // Cancelling concerns notifications still to be shown, dismissing those already on display.
    void CancelNotification(int id) override { center->CancelScheduled(id); }
    void DismissNotification(int id) override { center->CancelDisplayed(id); }
    void CancelAllScheduledNotifications() override { center->CancelAllScheduled(); }
    void DismissAllDisplayedNotifications() override { center->CancelAllDisplayed(); }
    [[nodiscard]] std::shared_ptr<IGameNotification> GetLastNotification() override;
    void ConfirmNotificationOpened(int id) override { center->ConfirmOpened(id); }
    void EnsureRead() override { center->EnsureRead(); }
    void OnForeground() override {}
    void OnBackground() override {}

    // Empty until the owner sets it, which should happen before notifications are created, since
    // each takes its channel from here.
    std::string DefaultChannelId;

private:
    std::shared_ptr<Platform::INotificationCenter> center;
    // Declared last and so destroyed first, which ends the subscription while the centre is still
    // held.
    Engine::Subscription received;
};

} // namespace Talvek::Notifs
