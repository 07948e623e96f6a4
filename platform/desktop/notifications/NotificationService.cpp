/*
 * Shows and closes desktop notifications over the D-Bus session bus from one worker thread. Show
 * and Close only put a request into a mailbox guarded by a mutex; the worker takes the requests in
 * batches, in order, and runs them on a client that owns the connection. Clicks travel the other
 * way: a bus signal is mapped back to the caller's id, which waits in the mailbox until TakeClicks
 * fetches it. Service and worker share ownership of the mailbox, so it survives if the worker has
 * to be left behind.
 */
#include "platform/desktop/notifications/NotificationService.h"

#include <condition_variable>
#include <map>
#include <mutex>

#include <sdbus-c++/sdbus-c++.h>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/system/device/Application.h"

namespace Platform::Desktop {

using namespace std::chrono_literals;

namespace {

constexpr const char* Service = "org.freedesktop.Notifications";
constexpr const char* ObjectPath = "/org/freedesktop/Notifications";
// Minus one leaves the expiry to the notification service.
constexpr std::int32_t DefaultExpiry = -1;
constexpr auto CallTimeout = 5s;
constexpr auto ClickPollInterval = 100ms;
constexpr auto ExitPatience = 300ms;

/// A notification's body is read as markup.
std::string EscapeMarkup(std::string_view text) {
    using Engine::Text::Replace;
    // The ampersand must go first: otherwise the ones that the other two steps bring in would be
    // escaped again, and "<" would end as "&amp;lt;" instead of "&lt;".
    return Replace(Replace(Replace(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

} // namespace

/// All that the two threads share.
struct NotificationService::Mailbox {
    using Request = std::function<void(Client&)>;

    void Post(Request request) {
        const std::scoped_lock lock(mutex);
        requests.push_back(std::move(request));
        changed.notify_one();
    }

    /// Waits a moment for requests; gives nothing once the service is stopping and all have been taken.
    std::optional<std::vector<Request>> Collect() {
        std::unique_lock lock(mutex);
        // The wait also ends after 100 ms without a request, and the empty batch lets the worker
        // look for clicks on the bus. Requests queued before the stop are still handed out: one
        // call returns them, the next returns nothing.
        changed.wait_for(lock, ClickPollInterval, [this] { return isStopping || !requests.empty(); });
        return isStopping && requests.empty() ? std::nullopt : std::optional(std::exchange(requests, {}));
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Request> requests;
    std::vector<int> clicks;
    bool isStopping = false;
};

/// The worker's side. Its calls block, and throw `sdbus::Error`.
class NotificationService::Client {
public:
    static void Serve(const std::shared_ptr<Mailbox>& mailbox) {
        std::optional<Client> client;
        while (const auto requests = mailbox->Collect()) {
            try {
                for (const auto& request : *requests) {
                    // The connection is made for the first request, and made anew for the first
                    // one after an error.
                    request(client ? *client : client.emplace(*mailbox));
                }
                while (client && client->connection->processPendingRequest()) {
                }
            } catch (const sdbus::Error& error) {
                client.reset();
                // Once the program is ending, the log may have gone.
                if (const std::scoped_lock lock(mailbox->mutex); !mailbox->isStopping) {
                    // The lock is still held here, so the destructor cannot raise the flag while
                    // this line is being written.
                    Engine::Log::Info("The desktop's notification service is not available: {}", error.getMessage());
                }
            }
        }
    }

    explicit Client(Mailbox& mailbox)
        : connection(sdbus::createSessionBusConnection()), proxy(sdbus::createProxy(*connection, Service, ObjectPath)) {
        // The handler captures `this`, so a client must stay where it was built; Serve constructs
        // it in place.
        proxy->uponSignal("ActionInvoked")
            .onInterface(Service)
            .call([this, &mailbox](std::uint32_t handle, const std::string&) {
                if (const auto found = idsByHandle.find(handle); found != idsByHandle.end()) {
                    const std::scoped_lock lock(mailbox.mutex);
                    mailbox.clicks.push_back(found->second);
                }
            });
        proxy->finishRegistration();
    }

    void Show(int id, const std::string& title, const std::string& body) {
        const std::string application(Engine::Application::Name);
        // Actions are passed as pairs of key and label; "default" is the key for a click on the
        // notification itself.
        const std::vector<std::string> actions{"default", application};
        std::uint32_t handle = 0;
        proxy->callMethod("Notify")
            .onInterface(Service)
            .withTimeout(CallTimeout)
            .withArguments(application, std::uint32_t{0}, std::string(), title, body, actions,
                           std::map<std::string, sdbus::Variant>(), DefaultExpiry)
            .storeResultsTo(handle);
        idsByHandle[handle] = id;
    }

    /// The handle is remembered, since a click on it may still be on its way.
    void Close(int id) {
        // An id that was shown twice has two handles, so the search does not stop at the first
        // match.
        for (const auto& [handle, shownId] : idsByHandle) {
            if (shownId == id) {
                proxy->callMethod("CloseNotification").onInterface(Service).withArguments(handle).dontExpectReply();
            }
        }
    }

private:
    // Declared before the proxy, which is built on it and must be destroyed first.
    std::unique_ptr<sdbus::IConnection> connection;
    std::unique_ptr<sdbus::IProxy> proxy;
    std::map<std::uint32_t, int> idsByHandle;
};

NotificationService::NotificationService() : mailbox(std::make_shared<Mailbox>()) {
    // The future of a packaged task does not block in its destructor, as one from `std::async`
    // would, so the worker can be abandoned.
    std::packaged_task task([mailbox = mailbox] { Client::Serve(mailbox); });
    finished = task.get_future();
    worker = std::thread(std::move(task));
}

NotificationService::~NotificationService() {
    {
        // The lock is released before the wait below, since the worker needs the mutex to see the
        // flag.
        const std::scoped_lock lock(mailbox->mutex);
        mailbox->isStopping = true;
        mailbox->changed.notify_one();
    }
    // A bus that hangs must not keep the program from ending.
    if (finished.wait_for(ExitPatience) == std::future_status::ready) {
        worker.join();
    } else {
        // A call may block for up to 5 s, far beyond the 300 ms of patience. The worker's own
        // pointer keeps the mailbox alive until it is done.
        worker.detach();
    }
}

void NotificationService::Show(int id, const std::string& title, const std::string& body) {
    mailbox->Post([id, title = Engine::Text::Repair(title),
                   body = EscapeMarkup(Engine::Text::Repair(body))](Client& client) { client.Show(id, title, body); });
}

void NotificationService::Close(int id) {
    mailbox->Post([id](Client& client) { client.Close(id); });
}

std::vector<int> NotificationService::TakeClicks() {
    const std::scoped_lock lock(mailbox->mutex);
    return std::exchange(mailbox->clicks, {});
}

} // namespace Platform::Desktop
