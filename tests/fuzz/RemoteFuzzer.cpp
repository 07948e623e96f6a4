/*
 * Sends an input down one of two paths, depending on whether it reads as remote settings. Settings
 * become the source of a new configuration manager, whose overrides a fresh game is then played
 * with. Anything else is filled in as a text pattern, where a format error is an accepted answer
 * and any other exception is a finding.
 */
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "framework/core/providers/TimeProvider.h"
#include "game/core/startup/RemoteOverrides.h"
#include "platform/desktop/RemoteConfigDocument.h"
#include "services/notifications/LocalNotifsRemoteConfigScheduler.h"
#include "tests/fuzz/FreshGame.h"
#include "tests/fuzz/Harness.h"
#include "tests/support/RemoteValues.h"

namespace {

using namespace Engine;
using namespace Talvek::RemoteConfig;
using namespace std::chrono_literals;

void FillPattern(std::string_view pattern) {
    static const Culture french("fr-FR");
    static const ValueList arguments = {1234, -0.995, "soft", DateTime::FromCivil(2025, 3, 12, 10h), 1e308, INT64_MIN};
    try {
        std::ignore = Format(pattern, arguments, french);
        // Reached only by a pattern that Format has accepted, since a FormatError above skips it.
        std::ignore = FormatDuration(-26h, pattern);
    } catch (const FormatError&) {
        return;
    }
}

/// As the game reads it.
std::optional<ConfigValues> ReadSettings(std::string_view json) {
    try {
        return Platform::Desktop::RemoteConfigDocument::Read(json);
    } catch (const ValueError&) {
        return std::nullopt;
    }
}

// The overrides must be applied before Play, which passes the configuration to the managers. The
// notification data is read only to run its parsing.
void PlayWith(const ConfigValues& values) {
    const auto remote =
        std::make_shared<RemoteConfigManager>(std::make_shared<Talvek::Utilities::ManagedTimeProvider>(), nullptr);
    remote->AddSource(std::make_shared<Testing::RemoteValues>(values));
    RemoteConfigManager::SetInstance(remote);

    Fuzzing::FreshGame game;
    Zelto::ApplyRemoteOverrides(game.config, *remote);
    std::ignore = remote->GetValue<Talvek::Notifs::LocalNotifsData>("local_notifs");
    game.Play();
}

} // namespace

/// A JSON object is the remote configuration, and any other input a translation's pattern.
void Fuzzing::Try(std::string_view input) {
    if (const auto values = ReadSettings(input)) {
        PlayWith(*values);
    } else {
        FillPattern(input);
    }
}
