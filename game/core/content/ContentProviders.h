#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "framework/core/persistence/IPersistenceManager.h"
#include "game/core/content/ContentReader.h"

namespace Zelto {

template <class Dto>
using ContentCallback = std::function<void(ContentResult<Dto>)>;

/// Downloads the game's content once for each URL. What cannot be played is an error, and leaves the stored content.
class GameDataDtoProvider : public Engine::Tracked {
public:
    explicit GameDataDtoProvider(Talvek::Persistence::IPersistenceManager& persistenceManager);

    /// Calls back at once when the content of that URL is stored.
    void GetGameDataDto(const std::string& gameDataDtoUrl, ContentCallback<GameDataDto> callback);

private:
    Talvek::Persistence::IPersistenceManager& persistenceManager;
};

/// Does for the daily questions what `GameDataDtoProvider` does for the worlds.
class DailyDataDtoProvider : public Engine::Tracked {
public:
    explicit DailyDataDtoProvider(Talvek::Persistence::IPersistenceManager& persistenceManager);

    void GetDailyDataDto(const std::string& dailyDataDtoUrl, ContentCallback<DailyDataDto> callback);

private:
    Talvek::Persistence::IPersistenceManager& persistenceManager;
};

} // namespace Zelto
