#pragma once

#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Platform::Desktop {

/// Talks to `org.freedesktop.Notifications` from a thread of its own, so that a slow or missing service holds nothing
/// up.
class NotificationService {
public:
    NotificationService();
    NotificationService(const NotificationService&) = delete;
    NotificationService& operator=(const NotificationService&) = delete;
    ~NotificationService();

    void Show(int id, const std::string& title, const std::string& body);
    void Close(int id);
    /// The ids of those that were clicked since the last call.
    [[nodiscard]] std::vector<int> TakeClicks();

private:
    struct Mailbox;
    class Client;

    std::shared_ptr<Mailbox> mailbox;
    std::future<void> finished;
    std::thread worker;
};

} // namespace Platform::Desktop
