/*
 * Checks how an ApiResponse takes its times and size from an HTTP reply, and how its body is
 * parsed into a requested type or refused.
 */
#include "framework/online/api/ApiResponse.h"

#include "engine/system/net/Http.h"
#include "tests/support/Fixtures.h"

namespace Talvek::Api {
namespace {

using namespace std::chrono_literals;

TEST(ApiResponseTest, TimesAreSplitAtTheFirstByte) {
    Engine::Http::Response reply;
    reply.result = Engine::Http::Result::Success;
    reply.statusCode = 200;
    reply.totalTime = 1500ms;
    // The half millisecond is dropped: 250.5 ms counts as 250, and the download gets the rest,
    // 1500 - 250 = 1250.
    reply.timeToFirstByte = 250'500us;

    const auto empty = ApiResponse::FromHttp(reply);
    EXPECT_EQ(empty.ConnectionTimeMs(), 1500);
    // With an empty body the whole time counts as connection, whatever the time to the first byte.
    EXPECT_EQ(empty.DownloadTimeMs(), 0);

    reply.body = "été";
    const auto full = ApiResponse::FromHttp(reply);
    EXPECT_EQ(full.TotalTimeMs(), 1500);
    EXPECT_EQ(full.ConnectionTimeMs(), 250);
    EXPECT_EQ(full.DownloadTimeMs(), 1250);
    // The size counts characters, not bytes: "été" takes 5 bytes in UTF-8.
    EXPECT_EQ(full.ContentSize(), 3);
}

TEST(ApiResponseTest, TheBodyIsReadAsJson) {
    using Numbers = std::vector<int>;
    Testing::LogWatcher log;

    EXPECT_EQ(ApiResponse("[1,2]").TryGetData<Numbers>(), (Numbers{1, 2}));
    EXPECT_EQ(ApiResponse(" ").GetData<Numbers>(), Numbers());
    EXPECT_FALSE(ApiResponse(" ").TryGetData<Numbers>());
    EXPECT_THROW(std::ignore = ApiResponse("<html>").GetData<Numbers>(), Engine::ValueError);
    EXPECT_FALSE(ApiResponse("<html>").TryGetData<Numbers>());
    // Of the calls above only the last adds this entry: a blank body fails quietly, and GetData
    // throws instead.
    EXPECT_EQ(log.Take("ApiResponse - TryGetData() Exception="), 1);
}

} // namespace
} // namespace Talvek::Api
