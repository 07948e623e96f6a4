#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "framework/core/analytics/ITracker.h"

namespace Talvek::Tracker {

/// The one door to analytics, which hands each call to every back-end. Services keep it by `Engine::Ref`.
class ITrackerManager : public ITracker, public Engine::Tracked {
public:
    [[nodiscard]] bool IsLogEnabled() const { return isLogEnabled; }
    void SetIsLogEnabled(bool value) { isLogEnabled = value; }

    virtual void AddTracker(std::shared_ptr<ITracker> tracker) = 0;
    [[nodiscard]] virtual const std::vector<std::shared_ptr<ITracker>>& GetTrackers() const = 0;

    /// The first back-end that is a `T`, or null.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> GetTracker() const {
        for (const auto& tracker : GetTrackers()) {
            if (auto found = std::dynamic_pointer_cast<T>(tracker)) {
                return found;
            }
        }
        return nullptr;
    }

    /// `TrackTimer` of the same name then sends the seconds since this call.
    virtual void StartTimer(const std::string& name) = 0;
    virtual void CancelTimer(const std::string& name) = 0;
    /// Once for the life of the installation.
    virtual void TrackEventOnce(const std::string& name, const Engine::ValueMap& parameters = {}) = 0;
    /// Four or five hexadecimal digits for a player to quote; empty for an empty label.
    [[nodiscard]] virtual std::string GetErrorCode(const std::string& errorLabel) const = 0;

private:
    bool isLogEnabled = true;
};

} // namespace Talvek::Tracker
