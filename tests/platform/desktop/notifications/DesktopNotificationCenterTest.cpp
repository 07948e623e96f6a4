/*
 * Checks the notification centre against a real D-Bus session bus, on which the test plays the
 * desktop's notification service. Scheduled notifications are kept in notifications.json, sent to
 * the desktop when due, and opened by a click or by a start with their id. The centre talks to the
 * bus on a thread of its own, so the tests wait for results by polling. The later tests leave the
 * bus aside and put obstacles in place of the file, to see that no entry is lost, overwritten or
 * opened once too often.
 */
#include "platform/desktop/notifications/DesktopNotificationCenter.h"

#include <cstdio>

#include <sdbus-c++/sdbus-c++.h>
#include <sys/socket.h>
#include <sys/un.h>

#include "engine/system/storage/Files.h"
#include "engine/system/storage/Saves.h"
#include "tests/support/Fixtures.h"
#include "tests/support/FolderInPlace.h"

namespace Platform::Desktop {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr const char* Service = "org.freedesktop.Notifications";

/// For what another thread or process does.
bool Eventually(const std::function<bool()>& done) {
    // Gives up after about a minute, 6000 times 10 ms. The condition is asked once more at the
    // end, so it must stay true once it has become true.
    for (int attempt = 0; attempt < 6000 && !done(); ++attempt) {
        std::this_thread::sleep_for(10ms);
    }
    return done();
}

/// A session bus of the test's own, which lasts until its input is closed.
class PrivateBus {
public:
    // The address is written to "new" and then renamed, so that the wait below cannot find a file
    // that is only half written. `cat` keeps the shell, and with it the bus, running until the
    // pipe is closed.
    explicit PrivateBus(const std::filesystem::path& folder)
        : session(popen(fmt::format("cd '{}' && dbus-run-session -- sh -c "
                                    "'printf %s \"$DBUS_SESSION_BUS_ADDRESS\" >new && mv new address && cat'",
                                    folder.string())
                            .c_str(),
                        "w"),
                  pclose) {
        EXPECT_TRUE(Eventually([&] { return exists(folder / "address"); }));
        // Connections made from now on go to this bus, so it has to exist before the daemon does.
        // Without an address the variable names no usable bus, and the desktop's own is not used
        // in its place.
        setenv("DBUS_SESSION_BUS_ADDRESS", Engine::Files::Read(folder / "address").value_or("disabled:").c_str(), 1);
    }

private:
    // `pclose` closes the pipe, which ends the bus, and waits for the shell to finish.
    std::unique_ptr<FILE, int (*)(FILE*)> session;
};

/// The desktop's side of the notification service. It answers only inside `Pump`.
struct NotificationDaemon {
    NotificationDaemon() {
        using Text = const std::string&;
        object->registerMethod("Notify").onInterface(Service).implementedAs(
            [this](Text, std::uint32_t, Text, Text title, Text body, const std::vector<std::string>&,
                   const std::map<std::string, sdbus::Variant>&, std::int32_t) {
                calls.push_back(title + ": " + body);
                return ++lastHandle;
            });
        object->registerMethod("CloseNotification").onInterface(Service).implementedAs([this](std::uint32_t handle) {
            calls.push_back(fmt::format("close {}", handle));
        });
        object->registerSignal("ActionInvoked").onInterface(Service).withParameters<std::uint32_t, std::string>();
        // The methods and the signal become available on the bus with this call, so it comes after
        // they are all registered.
        object->finishRegistration();
    }

    void Click(std::uint32_t handle) const {
        object->emitSignal("ActionInvoked").onInterface(Service).withArguments(handle, std::string("default"));
    }

    // Service and game share this thread, so each round lets both move on: it answers a request,
    // runs a frame and then asks whether the condition holds.
    bool Pump(const std::function<bool()>& done) const {
        return Eventually([&] {
            connection->processPendingRequest();
            Testing::EngineTest::Frames(1, 0.5F);
            return done();
        });
    }

    // Declared before the object, which is created on it and so must be destroyed first.
    std::unique_ptr<sdbus::IConnection> connection = sdbus::createSessionBusConnection(Service);
    std::unique_ptr<sdbus::IObject> object = sdbus::createObject(*connection, "/org/freedesktop/Notifications");
    std::vector<std::string> calls;
    // The first notification gets 41, the second 42 and so on; the clicks below use these handles.
    std::uint32_t lastHandle = 40;
};

struct DesktopNotificationCenterTest : Testing::EngineTest {
    // The channel is registered before a test can send to it.
    DesktopNotificationCenterTest() { center.RegisterChannel({.id = "main"}); }

    void Send(int gameId, const std::string& title, Engine::TimeSpan delay) {
        // The last argument leaves the id to the centre, which has to pick one that is not taken.
        center.Send({.title = title,
                     .text = "Q&A <3",
                     .intentData = fmt::format(R"({{"id":{}}})", gameId),
                     .fireTime = Engine::DateTime::Now() + delay},
                    "main", {});
    }

    DesktopNotificationCenter center;
};

TEST_F(DesktopNotificationCenterTest, ShowsWhatIsDueAndOpensAClickedOneOnce) {
    const PrivateBus bus(data.Path());
    NotificationDaemon daemon;
    std::vector<std::string> opened;
    center.OnReceived.Connect([&](const SentNotification& sent) { opened.push_back(sent.notification.title); });
    Send(1, "Tomorrow", 24h);
    Send(2, "First", 1s);
    Send(3, "Second", 2s);
    Send(4, "Third", 3s);
    ASSERT_TRUE(daemon.Pump([&] { return daemon.calls.size() == 3; }));
    // The body allows markup, so "&" and "<" have to arrive escaped.
    EXPECT_EQ(daemon.calls.front(), "First: Q&amp;A &lt;3");
    EXPECT_FALSE(center.LastOpened());

    // 7 belongs to no notification, and the second click on 41 must not open "First" again.
    // Signals arrive in the order sent, so once 42 has opened "Second" the clicks before it have
    // been dealt with.
    for (const std::uint32_t handle : {7, 41, 41, 42}) {
        daemon.Click(handle);
    }
    ASSERT_TRUE(daemon.Pump([&] { return opened.size() >= 2; }));
    EXPECT_THAT(opened, ElementsAre("First", "Second"));

    center.CancelAllDisplayed();
    ASSERT_TRUE(daemon.Pump([&] { return daemon.calls.size() == 4; }));
    // The clicked ones, 41 and 42, are no longer on display, which leaves 43 as the one to close.
    EXPECT_EQ(daemon.calls.back(), "close 43");
    // A new centre reads the saved schedule, where the notification due in 24 hours still waits,
    // and opens it by its id.
    EXPECT_EQ(DesktopNotificationCenter(1).LastOpened().value().notification.title, "Tomorrow");
}

TEST_F(DesktopNotificationCenterTest, GoesOnWithoutABus) {
    Send(1, "Lost", 1s);
    Wait(2);
    EXPECT_TRUE(Eventually([this] { return log.Contains("not available"); }));
    // What could not be shown is still in the schedule and can be opened at the next start.
    EXPECT_TRUE(DesktopNotificationCenter(1).LastOpened());
}

TEST_F(DesktopNotificationCenterTest, IsNotHeldUpByABusThatNeverAnswers) {
    // It stays open, so that the centre is destroyed while its thread still waits.
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    const std::string path = data.Path() / "bus";
    // One byte is left at zero to end the path.
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    // Connections are queued but not accepted, so a client gets through to the socket and then
    // waits for an answer that does not come.
    ASSERT_EQ(listen(listener, 1), 0);
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + path).c_str(), 1);

    Send(1, "Stuck", 1s);
    Wait(2);
    // Asks something of the bus while the thread is stuck, and must return without waiting for it.
    center.CancelAllDisplayed();
    EXPECT_FALSE(log.Contains("not available")) << "The frames have waited for the bus to time out.";
}

TEST_F(DesktopNotificationCenterTest, AScheduleThatTheDiskRefusesIsToldOnceAndWaitsForIt) {
    const auto file = data.Path() / "notifications.json";
    // It has been read, as there was none; a folder in its place takes no file.
    std::filesystem::create_directory(file);
    int failures = 0;
    const Engine::Subscription told = Engine::Saves::OnDiskFailed.Subscribe([&] { ++failures; });
    Send(1, "First", 1h);
    Send(2, "Second", 1h);
    // Two writes have failed, but the log and the signal report the trouble once, not for each
    // notification.
    EXPECT_EQ(log.Take("notifications.json"), 1);
    EXPECT_EQ(failures, 1);

    std::filesystem::remove(file);
    Engine::Saves::Retry();
    // The retry writes the schedule as it is now, including the entry added after the first
    // failure.
    EXPECT_THAT(Engine::Files::Read(file), testing::Optional(testing::HasSubstr("Second")));
}

TEST_F(DesktopNotificationCenterTest, AScheduleThatCannotBeReadIsWrittenByNothingUntilItCanBe) {
    const auto file = data.Path() / "notifications.json";
    Send(1, "Cancelled", 24h);
    Send(2, "Tapped", 24h);
    // Both entries are on disk before the folder takes the file's place, so the next centre knows
    // that a schedule exists but cannot read it.
    const Testing::FolderInPlace unreadable(file);

    DesktopNotificationCenter refused(2);
    EXPECT_FALSE(refused.LastOpened());
    int failures = 0;
    const Engine::Subscription told = Engine::Saves::OnDiskFailed.Subscribe([&] { ++failures; });
    refused.CancelScheduled(1);
    // The cancellation and this entry are kept in memory and applied once the saved entries are
    // known. Written now, they would replace a file that still holds "Tapped".
    refused.Send({.title = "Meanwhile", .fireTime = Engine::DateTime::Now() + 1h}, "main", 5);
    bool isWritten = false;
    Engine::Saves::AfterWrite([&] { isWritten = true; });
    EXPECT_TRUE(isWritten) << "nothing waits for the disk";
    // Not being able to read is an error here and must not pass for an empty schedule.
    EXPECT_THROW(refused.EnsureRead(), std::system_error);
    EXPECT_EQ(log.Take("notifications.json"), 1);

    unreadable.Restore();
    Engine::Saves::Retry();
    refused.EnsureRead();
    EXPECT_EQ(failures, 0);
    // The tap was asked for at the start, with id 2, and is answered now that the entry can be
    // found.
    EXPECT_EQ(refused.LastOpened().value().notification.title, "Tapped");
    refused.ConfirmOpened(refused.LastOpened()->id);
    std::vector<std::string> titles;
    for (const auto& [sent, isDisplayed] : refused.Entries()) {
        titles.push_back(sent.notification.title);
    }
    // "Cancelled" went with the cancellation made in the meantime and "Tapped" with its
    // confirmation, so the entry added while the file could not be read is the one left.
    EXPECT_THAT(titles, ElementsAre("Meanwhile"));
    EXPECT_THAT(DesktopNotificationCenter(2).Entries(), testing::SizeIs(1)) << "it was written once read";
    EXPECT_EQ(log.Take("no notification 2"), 1) << "it was opened once";
}

TEST_F(DesktopNotificationCenterTest, AnIdIsTakenOnlyOnceTheScheduleIsKnown) {
    const auto file = data.Path() / "notifications.json";
    Send(1, "Saved", 24h);
    const Testing::FolderInPlace unreadable(file);

    DesktopNotificationCenter refused;
    // No id comes back, as one picked now could be that of "Saved", which this centre has not
    // seen. The notification itself is kept and gets its id after the read.
    EXPECT_FALSE(refused.Send({.title = "Meanwhile", .fireTime = Engine::DateTime::Now() + 1h}, "main", {}));
    EXPECT_EQ(log.Take("notifications.json"), 1);
    unreadable.Restore();
    refused.EnsureRead();
    std::map<std::string, int> ids;
    const DesktopNotificationCenter written;
    for (const auto& [sent, isDisplayed] : written.Entries()) {
        ids[sent.notification.title] = sent.id;
    }
    ASSERT_THAT(ids, testing::SizeIs(2)) << "neither replaces the other";
    EXPECT_NE(ids["Saved"], ids["Meanwhile"]);
}

TEST_F(DesktopNotificationCenterTest, AnOpenedOneOpensAgainUntilTheGameConfirmsIt) {
    Send(1, "Gift", 24h);
    Send(2, "Other", 24h);
    // Each round is a new start by a tap on the first notification. The first round does not
    // confirm it, so the second finds it again; the second confirms, and the start after the loop
    // finds nothing.
    for (const bool isConfirmed : {false, true}) {
        DesktopNotificationCenter started(1);
        ASSERT_EQ(started.LastOpened().value().notification.title, "Gift") << isConfirmed;
        // As the game does when it comes to the foreground.
        started.CancelAllScheduled();
        if (isConfirmed) {
            started.ConfirmOpened(started.LastOpened()->id);
        }
    }
    EXPECT_FALSE(DesktopNotificationCenter(1).LastOpened());
    EXPECT_EQ(log.Take("no notification 1"), 1);
    EXPECT_FALSE(DesktopNotificationCenter(2).LastOpened()) << "the others were cancelled";
    EXPECT_EQ(log.Take("no notification 2"), 1);
}

TEST_F(DesktopNotificationCenterTest, MovesADamagedScheduleAsideAndStartsAfresh) {
    const auto file = data.Path() / "notifications.json";
    // A list that breaks off in the middle, which no parser can take as a schedule.
    Engine::Files::Write(file, "[1,");
    EXPECT_TRUE(DesktopNotificationCenter().Entries().empty());
    EXPECT_THAT(Engine::Files::Read(file.string() + ".damaged"), testing::Optional(std::string("[1,")));
    EXPECT_TRUE(DesktopNotificationCenter().Entries().empty());
    // The second centre finds no file, since the damaged one was moved, and so has nothing more to
    // report.
    EXPECT_EQ(log.Take("damaged"), 1);
}

} // namespace
} // namespace Platform::Desktop
