/*
 * Presents a system notification record through the game's common interface. Most accessors pass
 * straight through to the record, while the id and the channel are kept beside it, because the
 * notification centre takes them separately when sending. Where Android has no matching notion of
 * an absent value, the accessors convert.
 */
#pragma once

#include <utility>

#include "platform/INotificationCenter.h"
#include "services/notifications/IGameNotification.h"

namespace Talvek::Notifs {

/// Wraps one record of the system's notification centre.
class AndroidGameNotification final : public IGameNotification {
public:
    // Starts without an id; one is set once the notification has been scheduled.
    explicit AndroidGameNotification(std::string channel) : deliveredChannel(std::move(channel)) {}
    // Copies a notification that the centre has already sent, so its id is known from the start.
    explicit AndroidGameNotification(const Platform::SentNotification& sent)
        : record(sent.notification), id(sent.id), deliveredChannel(sent.channel) {}

    [[nodiscard]] const Platform::Notification& Record() const { return record; }
    [[nodiscard]] const std::string& DeliveredChannel() const { return deliveredChannel; }

    [[nodiscard]] std::optional<int> Id() const override { return id; }
    void SetId(std::optional<int> value) override { id = value; }
    [[nodiscard]] std::string Title() const override { return record.title; }
    void SetTitle(const std::string& value) override { record.title = value; }
    [[nodiscard]] std::string Body() const override { return record.text; }
    void SetBody(const std::string& value) override { record.text = value; }
    /// Android has no subtitles.
    [[nodiscard]] std::optional<std::string> Subtitle() const override { return std::nullopt; }
    // Drops the value, so a subtitle that has been set still reads back as absent.
    void SetSubtitle(const std::optional<std::string>& /*value*/) override {}
    [[nodiscard]] std::string Data() const override { return record.intentData; }
    void SetData(const std::string& value) override { record.intentData = value; }
    [[nodiscard]] std::string Group() const override { return deliveredChannel; }
    // The group is the delivery channel itself, so changing it decides where the next send goes.
    void SetGroup(const std::string& value) override { deliveredChannel = value; }
    [[nodiscard]] std::optional<int> BadgeNumber() const override {
        // The record marks a missing number with a reserved value, which is translated here and in
        // the setter. No badge therefore survives a round trip as no badge.
        return record.number == NoNumber ? std::nullopt : std::optional(record.number);
    }
    void SetBadgeNumber(std::optional<int> value) override { record.number = value.value_or(NoNumber); }
    [[nodiscard]] bool ShouldAutoCancel() const override { return record.shouldAutoCancel; }
    void SetShouldAutoCancel(bool value) override { record.shouldAutoCancel = value; }
    // Always holds a value: a time that was set to nothing reads back as a default `DateTime`, not
    // as nothing.
    [[nodiscard]] std::optional<Engine::DateTime> DeliveryTime() const override { return record.fireTime; }
    void SetDeliveryTime(std::optional<Engine::DateTime> value) override {
        record.fireTime = value.value_or(Engine::DateTime());
    }
    [[nodiscard]] std::string SmallIcon() const override { return record.smallIcon; }
    void SetSmallIcon(const std::string& value) override { record.smallIcon = value; }
    [[nodiscard]] std::string LargeIcon() const override { return record.largeIcon; }
    void SetLargeIcon(const std::string& value) override { record.largeIcon = value; }

private:
    static constexpr int NoNumber = Platform::Notification::NoNumber;

    Platform::Notification record;
    // Handed to the centre again when the same notification is scheduled once more.
    std::optional<int> id;
    std::string deliveredChannel;
};

} // namespace Talvek::Notifs
