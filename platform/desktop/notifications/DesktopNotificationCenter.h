#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "platform/INotificationCenter.h"
#include "platform/desktop/notifications/NotificationService.h"

namespace Platform::Desktop {

/// Keeps a schedule in the data folder, and shows what falls due on the desktop for as long as the program runs.
class DesktopNotificationCenter final : public INotificationCenter, public Engine::Tracked {
public:
    /// A notification from when it is sent until it is cancelled or opened.
    struct Entry {
        SentNotification sent;
        bool isDisplayed = false;
    };

    /// Starts as if the notification whose data has that "id" had been tapped, unless it has been opened and confirmed
    /// before. Where the disk refuses the schedule, that waits until it has been read.
    explicit DesktopNotificationCenter(std::optional<int> openedGameId = {});

    void RegisterChannel(const NotificationChannel& channel) override { channels.insert(channel.id); }
    std::optional<int> Send(const Notification& notification, const std::string& channel,
                            std::optional<int> id) override;
    void CancelScheduled(int id) override;
    void CancelAllScheduled() override;
    void CancelDisplayed(int id) override;
    void CancelAllDisplayed() override;
    [[nodiscard]] std::optional<SentNotification> LastOpened() const override { return lastOpened; }
    void ConfirmOpened(int id) override;
    void EnsureRead() override;

    /// The desktop needs no permission, so the answer is always yes.
    void RequestPermission() override;
    [[nodiscard]] Permission PermissionStatus() const override { return permission; }

    [[nodiscard]] const std::vector<Entry>& Entries() const { return entries; }

private:
    [[nodiscard]] int TakeFreeId();
    void Load();
    /// Takes what a schedule that has been read holds, then makes again what was asked while it could not be.
    void Take(std::vector<Entry> read, std::map<std::string, std::string> opened);
    /// While the schedule is unread, keeps `change` to make again over what it holds.
    void Remember(std::function<void()> change);
    void Save() const;
    void Remove(const std::function<bool(const Entry&)>& matches);
    /// False when it has been opened before, be it still unconfirmed.
    bool Open(SentNotification sent);
    void Poll();
    void DisplayDue();

    std::set<std::string> channels;
    std::vector<Entry> entries;
    /// Opened in this run: each stays in the schedule as it was until the game confirms it.
    std::vector<Entry> opening;
    /// The data of the notification that was opened last, by its "id".
    std::map<std::string, std::string> openedData;
    /// What this run has shown: a click may arrive after the focus that it brought has dismissed the entry.
    std::map<int, SentNotification> shown;
    int nextId = 1;
    std::optional<SentNotification> lastOpened;
    /// The "id" to open once the schedule has been read.
    std::optional<int> toOpen;
    /// Why the disk refused the schedule; none once it has been read.
    std::optional<std::system_error> refusal;
    std::vector<std::function<void()>> meanwhile;
    Permission permission = Permission::NotRequested;
    bool isPolling = false;
    std::optional<NotificationService> service;
};

} // namespace Platform::Desktop
