#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/Lifetime.h"
#include "framework/online/config/RemoteConfigManager.h"

namespace Testing {

/// Remote settings that a test holds in memory.
class RemoteValues : public Talvek::RemoteConfig::IRemoteConfigSource {
public:
    explicit RemoteValues(Talvek::RemoteConfig::ConfigValues values = {}) : values(std::move(values)) {}

    /// Makes the process's manager give that text, whatever its other sources say, until the end of the run. The
    /// empty text takes it back.
    static void Set(const std::string& key, std::string text) {
        static std::shared_ptr<RemoteValues> overrides;
        static const Engine::Lifetime::Enrolment fresh([] { overrides.reset(); });
        if (!overrides) {
            overrides = std::make_shared<RemoteValues>();
            Talvek::RemoteConfig::RemoteConfigManager::Instance().AddSource(overrides, true);
        }
        overrides->values[key] = std::move(text);
    }

    [[nodiscard]] std::optional<std::string> TryGetValue(const std::string& key) const override {
        const auto found = values.find(key);
        return found == values.end() || found->second.empty() ? std::nullopt : std::optional(found->second);
    }

    [[nodiscard]] Talvek::RemoteConfig::ConfigValues GetValues() const override { return values; }

private:
    Talvek::RemoteConfig::ConfigValues values;
};

} // namespace Testing
