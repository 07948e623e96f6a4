/*
 * Supplies the game content and the daily questions, from the persistent store if the copy there
 * came from the requested address, and otherwise from the server. Both provider classes go through
 * the one template Provide, and the Kind specialisations give it the key, the download method and
 * the reader that differ. Content from either source passes through ContentReader before the
 * callback gets it, and a download that was read successfully is stored for the next time.
 */
#include "game/core/content/ContentProviders.h"

#include "game/core/Services.h"
#include "game/core/progress/StoreAccess.h"
#include "game/core/web/ApiManager.h"

namespace Zelto {
namespace {

/// What differs between the two kinds of content.
template <class Dto>
struct Kind;

template <>
struct Kind<GameDataDto> {
    static constexpr const char* Field = "GameDataDto";
    // Under a different key no earlier copy would be found, and the content would be downloaded
    // again.
    static constexpr const char* Key = "gameDataDtoWithUrlDataKey";
    static constexpr const char* LogPrefix = "GameDataDtoProvider - GetGameDataDto";
    static constexpr auto Download = &ApiManager::GetGameDto;
    static constexpr auto Read = &ContentReader::ReadGameData;
};

template <>
struct Kind<DailyDataDto> {
    static constexpr const char* Field = "DailyDataDto";
    static constexpr const char* Key = "dailyDataDtoWithUrlDataKey";
    static constexpr const char* LogPrefix = "DailyDataDtoProvider - GetDailyDataDto";
    static constexpr auto Download = &ApiManager::GetDailyDto;
    static constexpr auto Read = &ContentReader::ReadDailyData;
};

// Keeps the content and its address in one record, so that the two are written together and a copy
// can be matched to its source.
template <class Dto>
struct DtoWithUrl {
    Dto content;
    std::string Url;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field{Kind<Dto>::Field, &DtoWithUrl::content},
                          Engine::Field{"Url", &DtoWithUrl::Url}};
    }
};

template <class Dto>
ContentResult<Dto> ReadResponse(const Talvek::Api::IApiResponse& response) {
    if (response.State() != Talvek::Api::ResponseState::Success) {
        return {.error = ApiManager::DescribeFailure(response)};
    }
    return Kind<Dto>::Read(response.GetData());
}

// The callback may run within this call, when the stored copy is good, or later with the response,
// so a caller must be ready for both. After a failure it receives a result without content.
template <class Dto>
void Provide(Engine::Tracked& provider, Talvek::Persistence::IPersistenceManager& store, const std::string& url,
             ContentCallback<Dto> callback) {
    // Stored content is checked too, since an older version kept whatever it was sent.
    const auto stored = ReadShared<DtoWithUrl<Dto>>(store, Kind<Dto>::Key);
    // While the address stays the same a good stored copy wins and the server is not asked, so new
    // content has to come under a new address.
    if (stored && stored->Url == url) {
        // A stored copy that is turned down is not reported to the caller; control falls through
        // to the download.
        if (ContentResult<Dto> result = ContentReader::Accept(stored->content); result.content) {
            Engine::Log::Info("{} : loaded from persistence", Kind<Dto>::LogPrefix);
            callback(std::move(result));
            return;
        }
    }

    Engine::Log::Info("{} : load from server", Kind<Dto>::LogPrefix);
    // The store is captured by reference and must still exist when the response arrives, while the
    // address is copied because the caller's string may be gone by then.
    auto onResponse = [&store, url, callback = std::move(callback)](const Talvek::Api::IApiResponse& response) {
        ContentResult<Dto> result = ReadResponse<Dto>(response);
        if (result.content) {
            // A full disk costs only another download, so it must not keep the game from starting.
            Engine::Log::Guard([&] { store.Set(Kind<Dto>::Key, DtoWithUrl<Dto>{*result.content, url}); });
        }
        // Moved only now, since the stored record above is copied from the same result.
        callback(std::move(result));
    };
    std::invoke(Kind<Dto>::Download, Services::ApiManager(), url, Engine::Bind(&provider, std::move(onResponse)));
}

} // namespace

GameDataDtoProvider::GameDataDtoProvider(Talvek::Persistence::IPersistenceManager& persistenceManager)
    : persistenceManager(persistenceManager) {}

void GameDataDtoProvider::GetGameDataDto(const std::string& gameDataDtoUrl, ContentCallback<GameDataDto> callback) {
    Provide(*this, persistenceManager, gameDataDtoUrl, std::move(callback));
}

DailyDataDtoProvider::DailyDataDtoProvider(Talvek::Persistence::IPersistenceManager& persistenceManager)
    : persistenceManager(persistenceManager) {}

void DailyDataDtoProvider::GetDailyDataDto(const std::string& dailyDataDtoUrl, ContentCallback<DailyDataDto> callback) {
    Provide(*this, persistenceManager, dailyDataDtoUrl, std::move(callback));
}

} // namespace Zelto
