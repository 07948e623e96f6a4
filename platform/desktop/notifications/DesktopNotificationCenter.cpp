/*
 * Schedules notifications, shows them when due and opens them on a click, with a JSON file to
 * carry them across runs. An entry waits in `entries`, moves to `opening` when it is opened, and
 * leaves the schedule with `ConfirmOpened`, which records its data in `openedData`. `Poll` drives
 * this by deferring itself. While the file cannot be read, `refusal` is set: saves are held back,
 * and changes act on memory and are also queued in `meanwhile`, which `Take` replays once `Load`
 * succeeds.
 */
#include "platform/desktop/notifications/DesktopNotificationCenter.h"

#include <algorithm>

#include "engine/base/Record.h"
#include "engine/system/device/Shell.h"
#include "engine/system/storage/Files.h"
#include "engine/system/storage/Folders.h"
#include "engine/system/storage/Saves.h"
#include "engine/ui/loop/FrameLoop.h"

namespace Platform::Desktop {

namespace {

using Engine::Field;

// The wait between two polls, so a notification can appear about half a second after its time.
constexpr float PollSeconds = 0.5F;

// The flat form of an entry in the file. `Load` and `Save` convert it from and to `Entry`, so a
// new field has to be added in both.
struct StoredEntry {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::string data;
    Engine::DateTime fireTime;
    bool displayed = false;

    // The quoted names are the keys in the file; renaming one cuts it off from schedules already
    // stored.
    static constexpr auto Fields() {
        using Self = StoredEntry;
        return std::tuple{Field{"id", &Self::id},
                          Field{"channel", &Self::channel},
                          Field{"title", &Self::title},
                          Field{"text", &Self::text},
                          Field{"data", &Self::data},
                          Field{"fireTime", &Self::fireTime},
                          Field{"displayed", &Self::displayed}};
    }
};

struct Schedule {
    std::vector<StoredEntry> entries;
    // Maps a game's id to the intent data last confirmed for it.
    std::map<std::string, std::string> opened;

    static constexpr auto Fields() {
        return std::tuple{Field{"entries", &Schedule::entries}, Field{"opened", &Schedule::opened}};
    }
};

std::filesystem::path ScheduleFile() {
    return Engine::Folders::Data() / "notifications.json";
}

/// Only contents that cannot be parsed are damage, and cost only themselves. A schedule that the disk refuses to give,
/// or to move aside, stays where it is, and the refusal is thrown.
Schedule ReadSchedule() {
    const std::filesystem::path file = ScheduleFile();
    try {
        return Engine::FromJson<Schedule>(Engine::Saves::Read(file).value_or("{}"));
    } catch (const Engine::ValueError& error) {
        Engine::Log::Warning("The schedule of notifications is damaged ({}), and is kept as {}", error.what(),
                             Engine::Files::MoveAside(file).filename().string());
        return {};
    }
}

// The id that the game puts in the intent data, as opposed to the notification's own: data of
// {"id": 7} gives "7". Data that cannot be parsed gives an empty text.
std::string GameIdOf(const SentNotification& sent) {
    try {
        return Engine::ParseJson(sent.notification.intentData)["id"].ToString();
    } catch (const Engine::ValueError&) {
        return {};
    }
}

} // namespace

// `toOpen` is set before loading, because a successful `Load` already opens that notification
// through `Take`.
DesktopNotificationCenter::DesktopNotificationCenter(std::optional<int> openedGameId) : toOpen(openedGameId) {
    Load();
}

std::optional<int> DesktopNotificationCenter::Send(const Notification& notification, const std::string& channel,
                                                   std::optional<int> id) {
    Remember([this, notification, channel, id] { Send(notification, channel, id); });
    // An id taken now could be one that the unread schedule holds, which the send made again would then replace.
    if (refusal && !id) {
        return std::nullopt;
    }
    const int sentId = id ? *id : TakeFreeId();
    // An id stands for one entry, so sending it again replaces the former one, even if that was
    // already displayed.
    std::erase_if(entries, [&](const Entry& entry) { return entry.sent.id == sentId; });
    entries.push_back({{sentId, channel, notification}});
    Save();
    // Starts polling only if it is not running, since a second start would leave two chains of
    // polls side by side.
    if (!std::exchange(isPolling, true)) {
        Engine::FrameLoop::Defer(Engine::Bind(this, &DesktopNotificationCenter::Poll));
    }
    return sentId;
}

void DesktopNotificationCenter::CancelScheduled(int id) {
    Remove([id](const Entry& entry) { return !entry.isDisplayed && entry.sent.id == id; });
}

void DesktopNotificationCenter::CancelAllScheduled() {
    Remove([](const Entry& entry) { return !entry.isDisplayed; });
}

void DesktopNotificationCenter::CancelDisplayed(int id) {
    Remove([id](const Entry& entry) { return entry.isDisplayed && entry.sent.id == id; });
}

void DesktopNotificationCenter::CancelAllDisplayed() {
    Remove([](const Entry& entry) { return entry.isDisplayed; });
}

void DesktopNotificationCenter::RequestPermission() {
    // The request stays pending until the frame loop runs the answer, so a caller can see both
    // states.
    permission = Permission::RequestPending;
    Engine::FrameLoop::Defer(Engine::Bind(this, [this] { permission = Permission::Allowed; }));
}

void DesktopNotificationCenter::ConfirmOpened(int id) {
    Remember([this, id] { ConfirmOpened(id); });
    // Only a notification that is being opened can be confirmed; any other id is ignored.
    const auto found = std::ranges::find(opening, id, [](const Entry& entry) { return entry.sent.id; });
    if (found == opening.end()) {
        return;
    }
    // Copied before the erase, which invalidates `found`. From here on `Open` turns down the same
    // data for this game id.
    openedData[GameIdOf(found->sent)] = found->sent.notification.intentData;
    opening.erase(found);
    Save();
}

// Skips ids that are in use, those being opened included, since `ConfirmOpened` finds them by id.
// With `nextId` at 5 and both 5 and 6 taken, it returns 7 and leaves `nextId` at 8.
int DesktopNotificationCenter::TakeFreeId() {
    const auto isTaken = [this](const Entry& entry) { return entry.sent.id == nextId; };
    while (std::ranges::any_of(entries, isTaken) || std::ranges::any_of(opening, isTaken)) {
        ++nextId;
    }
    return nextId++;
}

// Tries the file once more after a refusal, and throws the new error if it is still refused.
void DesktopNotificationCenter::EnsureRead() {
    if (refusal) {
        Load();
        if (refusal) {
            throw *refusal;
        }
    }
}

void DesktopNotificationCenter::Load() {
    Schedule schedule;
    try {
        schedule = ReadSchedule();
    } catch (const std::system_error& error) {
        // Only the first failure in a row is logged; a successful read clears `refusal` and so
        // allows the next one to be logged.
        if (!refusal) {
            Engine::Log::Error("The schedule of notifications cannot be read, and waits for the disk: {}",
                               error.what());
        }
        refusal = error;
        return;
    }
    std::vector<Entry> read;
    for (const StoredEntry& each : schedule.entries) {
        const Notification notification{
            .title = each.title, .text = each.text, .intentData = each.data, .fireTime = each.fireTime};
        read.push_back({{each.id, each.channel, notification}, each.displayed});
    }
    Take(std::move(read), std::move(schedule.opened));
}

void DesktopNotificationCenter::Take(std::vector<Entry> read, std::map<std::string, std::string> opened) {
    // Cleared before anything else, so that the opening and the replay below save their results
    // and are not queued again.
    refusal.reset();
    // This drops what was changed in memory during the refusal; the replay below makes those
    // changes again on top of the file's entries.
    entries = std::move(read);
    openedData = std::move(opened);
    // What was opened meanwhile is opened again below.
    opening.clear();
    // Emptied as it is read, so the opening is tried once. The number is compared as text, because
    // `GameIdOf` returns text.
    if (const auto gameId = std::exchange(toOpen, std::nullopt)) {
        const auto found = std::ranges::find(entries, std::to_string(*gameId),
                                             [](const Entry& entry) { return GameIdOf(entry.sent); });
        if (found == entries.end() || !Open(found->sent)) {
            Engine::Log::Warning("There is no notification {} to open.", *gameId);
        }
    }
    // The queue is moved out before it is run, in the order in which the changes were made.
    for (const auto& change : std::exchange(meanwhile, {})) {
        change();
    }
}

void DesktopNotificationCenter::Remember(std::function<void()> change) {
    if (refusal) {
        meanwhile.push_back(std::move(change));
    }
}

void DesktopNotificationCenter::Save() const {
    // Until the schedule has been read, a save would put what this run has sent in the place of what the file holds.
    if (refusal) {
        return;
    }
    Schedule schedule{.opened = openedData};
    // Both lists go into one array, so a notification that was opened but not confirmed comes back
    // as an ordinary entry after a restart.
    for (const auto& list : {std::cref(entries), std::cref(opening)}) {
        for (const auto& [sent, isDisplayed] : list.get()) {
            const Notification& each = sent.notification;
            schedule.entries.push_back(
                {sent.id, sent.channel, each.title, each.text, each.intentData, each.fireTime, isDisplayed});
        }
    }
    // What the disk refuses waits, and is told of once.
    Engine::Saves::Write(ScheduleFile(), Engine::ToJson(schedule));
}

void DesktopNotificationCenter::Remove(const std::function<bool(const Entry&)>& matches) {
    Remember([this, matches] { Remove(matches); });
    for (const Entry& entry : entries) {
        // `DisplayDue` creates `service` before it fills `shown`, so an id found there means that
        // `service` has a value. Entries displayed by an earlier run are not in `shown`, and are
        // just erased.
        if (matches(entry) && shown.contains(entry.sent.id)) {
            service->Close(entry.sent.id);
        }
    }
    if (std::erase_if(entries, matches) > 0) {
        Save();
    }
}

// Takes a copy, because `Take` passes an element of `entries`, which is erased below. Repeats are
// told by their data: if game id 7 was confirmed with data A, A is turned down with false, while
// new data B for 7 is opened.
bool DesktopNotificationCenter::Open(SentNotification sent) {
    Remember([this, sent] { Open(sent); });
    const std::string& data = sent.notification.intentData;
    const auto confirmed = openedData.find(GameIdOf(sent));
    if ((confirmed != openedData.end() && confirmed->second == data) ||
        std::ranges::any_of(opening, [&](const Entry& entry) { return entry.sent.notification.intentData == data; })) {
        return false;
    }
    // Until the game has done what it asks, the schedule keeps it as it was, so that a start after a quit or a kill
    // can open it again; one that was clicked after it left the schedule goes back into it.
    const auto found = std::ranges::find(entries, sent.id, [](const Entry& entry) { return entry.sent.id; });
    opening.push_back(found == entries.end() ? Entry{sent, true} : *found);
    if (found != entries.end()) {
        entries.erase(found);
    }
    Save();
    lastOpened = std::move(sent);
    return true;
}

void DesktopNotificationCenter::Poll() {
    // With nothing to show and no click to expect, the frame loop may sleep.
    isPolling = !entries.empty() || service.has_value();
    if (!isPolling) {
        return;
    }
    Engine::FrameLoop::Defer(Engine::Bind(this, &DesktopNotificationCenter::Poll), PollSeconds);
    DisplayDue();
    for (const int id : service ? service->TakeClicks() : std::vector<int>()) {
        // `shown` keeps its copy after an entry has left `entries`, so a late click still finds
        // its notification. `Open` saves before the listeners hear of it, and a repeated click on
        // the same data raises nothing.
        if (Open(shown.at(id))) {
            Engine::Shell::OnWindowWanted.Raise();
            OnReceived.Raise(shown.at(id));
        }
    }
}

void DesktopNotificationCenter::DisplayDue() {
    const auto now = Engine::DateTime::UtcNow();
    for (auto& [sent, isDisplayed] : entries) {
        // An entry whose channel is not registered stays in the schedule and is looked at again on
        // the next poll. Both times are compared in UTC.
        if (isDisplayed || !channels.contains(sent.channel) || sent.notification.fireTime.ToUniversalTime() > now) {
            continue;
        }
        // Created for the first notification that is due, so that until then `Poll` can stop when
        // `entries` runs empty.
        if (!service) {
            service.emplace();
        }
        service->Show(sent.id, sent.notification.title, sent.notification.text);
        shown[sent.id] = sent;
        // Marked and saved one by one, so that a later start does not show it a second time.
        isDisplayed = true;
        Save();
    }
}

} // namespace Platform::Desktop
