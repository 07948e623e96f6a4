#include "app/PackCheck.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include <fmt/format.h>

#include "engine/base/Text.h"
#include "engine/base/Url.h"
#include "engine/base/Value.h"
#include "engine/system/storage/Files.h"
#include "game/core/content/ContentReader.h"
#include "platform/desktop/RemoteConfigDocument.h"

namespace App {
namespace {

namespace fs = std::filesystem;
namespace ContentReader = Zelto::ContentReader;

/// What the built-in server puts in place of its own address.
constexpr std::string_view ServerMark = "$SERVER/";

/// The keys that lead the game to one content, held in the remote configuration or in a file beside it.
struct Road {
    const char* isHeld;
    const char* held;
    const char* url;
};

[[noreturn]] void Refuse(const fs::path& file, std::string_view reason) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), reason));
}

std::optional<std::string> ReadText(const fs::path& file) {
    try {
        return Engine::Files::Read(file);
    } catch (const std::system_error& error) {
        Refuse(file, fmt::format("cannot be read: {}", error.code().message()));
    }
}

using Config = std::map<std::string, std::string>;

/// Read as the game reads it, so that it refuses what the game would refuse and no more.
Config ReadConfig(const fs::path& file) {
    const auto json = ReadText(file);
    if (!json) {
        Refuse(file, "is missing, and the game takes the pack's addresses and tuning from it");
    }
    try {
        return Platform::Desktop::RemoteConfigDocument::Read(*json);
    } catch (const Engine::ValueError& error) {
        Refuse(file, error.what());
    }
}

std::string TextOf(const Config& config, const char* key) {
    const auto found = config.find(key);
    return found == config.end() ? std::string() : found->second;
}

/// The game leaves out a question that it cannot play, but one's own pack should be whole.
template <class Dto>
std::optional<std::string> FaultOf(const Zelto::ContentResult<Dto>& result) {
    if (!result.content) {
        return result.error;
    }
    if (!result.leftOut.empty()) {
        return fmt::format("{}, so it cannot be played", result.leftOut.front());
    }
    return std::nullopt;
}

template <class Dto>
void CheckContent(const fs::path& pack, const Config& config, const Road& road,
                  Zelto::ContentResult<Dto> (*read)(std::string_view)) {
    const fs::path configFile = pack / "remote-config.json";
    if (Engine::Text::ParseBool(TextOf(config, road.isHeld)).value_or(false)) {
        if (const auto fault = FaultOf(read(TextOf(config, road.held)))) {
            Refuse(configFile, fmt::format("\"{}\": {}", road.held, *fault));
        }
        return;
    }
    const std::string url = TextOf(config, road.url);
    if (!url.starts_with(ServerMark)) {
        if (Engine::Text::IsBlank(url)) {
            Refuse(configFile, fmt::format("\"{}\" is missing", road.url));
        }
        // Content on a server of its own is that server's matter.
        return;
    }
    const std::string path = url.substr(ServerMark.size(), url.find_first_of("?#") - ServerMark.size());
    const auto file = Engine::Files::Inside(pack, Engine::Url::Unescape(path));
    if (!file) {
        Refuse(configFile, fmt::format("\"{}\" leads out of the pack", road.url));
    }
    const auto json = ReadText(*file);
    if (!json) {
        Refuse(*file, fmt::format("is missing, and \"{}\" names it", road.url));
    }
    if (const auto fault = FaultOf(read(*json))) {
        Refuse(*file, *fault);
    }
}

/// Lists are what a pack is made from, and hold none of the documents that the game reads.
void RefuseLists(const fs::path& folder) {
    std::error_code failure;
    if (fs::is_regular_file(folder / "worlds/default.txt", failure) && !fs::exists(folder / "ZNQ", failure)) {
        Refuse(folder, fmt::format("holds question lists, not a pack: pack them first with "
                                   "\"brindlemoor-pack pack {} PACK\", then give PACK to --content",
                                   folder.string()));
    }
}

} // namespace

void CheckPack(const fs::path& pack) {
    RefuseLists(pack);
    const Config config = ReadConfig(pack / "remote-config.json");
    CheckContent(pack, config, {"GetGameDataDtoFromRemoteConfig", "GameData", "GameDataUrl"},
                 &ContentReader::ReadGameData);
    CheckContent(pack, config, {"GetDailyDataDtoFromRemoteConfig", "DailyData", "DailyDataUrl"},
                 &ContentReader::ReadDailyData);
}

} // namespace App
