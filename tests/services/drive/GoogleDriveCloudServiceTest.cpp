/*
 * Runs the Drive service through real HTTP exchanges with a local server that plays the sign-in
 * page, the token endpoint and the file API. Start() makes the service open a page, which the
 * browser subscription records; VisitSignInPage() fetches it and ComeBack() delivers the answer to
 * the address that the service listens on. SignIn() chains these steps for tests that begin signed
 * in. Tests then change a single reply by calling On() again for its path, and read the recorded
 * requests to see what was sent.
 */
#include "services/drive/GoogleDriveCloudService.h"

#include "engine/base/Digest.h"
#include "engine/system/device/Shell.h"
#include "engine/system/storage/Files.h"
#include "services/drive/GoogleDriveFile.h"
#include "services/drive/client/Exchange.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestServer.h"

namespace Talvek::Builder::Cloud::Drive {
namespace {

using namespace Engine;
using namespace std::chrono_literals;
using namespace testing;
namespace fs = std::filesystem;
using Request = Testing::TestServer::Request;
using Reply = Testing::TestServer::Reply;
using Fields = std::map<std::string, std::string>;

/// Every request blocks the test until it is answered, so the server's thread and the test's take turns.
class GoogleDriveCloudServiceTest : public Testing::EngineTest {
public:
    GoogleDriveCloudServiceTest() {
        server.On("/auth", Reply());
        server.On("/token", [this](const Request&) { return Reply{.body = ToJson(NextTokens())}; });
        server.On("/drive/v3/files", [this](const Request& request) { return ListOrCreate(request); });
        // An upload begins here and is told by the Location header where its chunks go, so the
        // content itself arrives at /session.
        server.On("/upload/drive/v3/files", Reply{.headers = {{"Location", server.Url("/session")}}});
        server.On("/session", Reply{.body = R"({"id":"new"})"});
        server.On("/drive/v3/files/old", Reply{.status = 204});
    }

    // Emplacing destroys the previous service first, while the token folder stays, so a second
    // call acts as a relaunch that finds the saved tokens.
    void Start(const std::string& root = "root") { service.emplace(root, "client", "s3cret", settings); }

    /// Follows the sign-in page as a browser would, and gives what it was asked.
    Fields VisitSignInPage() {
        // A page must have been opened before, since back() on an empty list is undefined. The
        // fields returned belong to the newest request, so nothing else may reach the server in
        // between.
        Checked(Exchange({.url = pages.back()}));
        return server.Requests().back().fields;
    }

    // Plays the redirect at the end of the sign-in. The service itself answers it, not the test
    // server, so it does not appear among the recorded requests.
    static int ComeBack(const Fields& asked, const Http::Pairs& answer) {
        return Exchange({.url = WithQuery(asked.at("redirect_uri"), answer)}).statusCode;
    }

    void SignIn(const std::string& root = "root") {
        Start(root);
        const Fields asked = VisitSignInPage();
        ComeBack(asked, {{"state", asked.at("state")}, {"code", "granted"}});
        ASSERT_TRUE(service->IsInitialized());
    }

    CloudFiles List(const std::string& path) {
        std::optional<CloudFiles> listed;
        service->ListFiles(path, [&](CloudFiles files) { listed = std::move(files); });
        // This throws if the callback has not run by the time ListFiles() returns, so each use
        // also checks that listing finishes within the call.
        return listed.value();
    }

    // Matches the method and the whole path and keeps the order of arrival, so tests can address
    // requests by index.
    std::vector<Request> Sent(std::string_view method, std::string_view path) const {
        auto requests = server.Requests();
        std::erase_if(requests, [&](const Request& each) { return each.method != method || each.path != path; });
        return requests;
    }

    fs::path Local(const std::string& name, std::string_view content = "data") const {
        Files::Write(data.Path() / "builds" / name, content);
        return data.Path() / "builds" / name;
    }

    int tokensGiven = 0;
    int completions = 0;
    Engine::Action complete = [this] { ++completions; };
    std::vector<std::string> pages;
    Subscription browser = Shell::OnUrlOpened.Subscribe([this](const std::string& url) { pages.push_back(url); });
    // The server is declared before the settings, which take their addresses from it, and before
    // the service, which is therefore destroyed while the server still runs.
    Testing::TestServer server;
    // Chunks of 4 bytes split even tiny files: 8 bytes take two ranges and 10 bytes take three.
    // The zero delay keeps retries from slowing the tests.
    DriveSettings settings{.signInUrl = server.Url("/auth"),
                           .tokenUrl = server.Url("/token"),
                           .apiUrl = server.Url(),
                           .tokenFolder = data.Path() / "tokens",
                           .chunkBytes = 4,
                           .retryDelay = 0ms};
    std::optional<GoogleDriveCloudService> service;

private:
    // Numbers the access tokens so that a test can tell which one a request carried. Only the
    // first answer has a refresh token, so the service must keep that one when later answers omit
    // it.
    ValueMap NextTokens() {
        ValueMap tokens{{"access_token", fmt::format("access-{}", ++tokensGiven)}, {"expires_in", 3600}};
        if (tokensGiven == 1) {
            tokens.insert_or_assign("refresh_token", "refresh-1");
        }
        return tokens;
    }

    /// The drive holds root/android/beta, with two builds in it.
    static Reply ListOrCreate(const Request& request) {
        // The made-up id contains the folder's name, so a child's parent shows where it was put: a
        // folder made inside "1.0" has the parent "made-1.0".
        if (request.method == "POST") {
            return {.body = WriteJson(ValueMap{{"id", "made-" + ParseJson(request.body)["name"].AsString()}})};
        }
        // Queries are compared as whole strings, and an unknown one gets an empty list. A change
        // to the wording of the service's query therefore shows up as missing files, not as an
        // error.
        static const Fields filesByQuery{
            {"'root' in parents and trashed = false and mimeType='application/vnd.google-apps.folder'",
             R"([{"id":"i","name":"ios"},{"id":"a","name":"android"}])"},
            {"'a' in parents and trashed = false and mimeType='application/vnd.google-apps.folder'",
             R"([{"id":"b","name":"beta"}])"},
            {"'b' in parents and trashed = false and (mimeType='application/x-zip' or "
             "mimeType='application/vnd.android.package-archive')",
             R"([{"id":"old","name":"game.apk","size":"2621440","createdTime":"2024-05-01T09:30:00.000Z"},
                 {"id":"other","name":"tool.aab","size":"3670016"}])"}};
        const auto found = filesByQuery.find(request.fields.at("q"));
        return {.body = fmt::format(R"({{"files":{}}})", found == filesByQuery.end() ? "[]" : found->second)};
    }
};

TEST_F(GoogleDriveCloudServiceTest, SignsInOnceWithItsOwnStateAndProofKey) {
    Start();
    const Fields asked = VisitSignInPage();
    EXPECT_THAT(asked.at("redirect_uri"), StartsWith("http://127.0.0.1:"));

    // The forged answer is refused, yet the service goes on listening, since the genuine answer
    // below still succeeds.
    EXPECT_EQ(ComeBack(asked, {{"state", "forged"}, {"code", "theirs"}}), 400);
    service->ListFiles("android", [](const CloudFiles&) { FAIL(); });
    service->UploadFile(Local("game.apk"), "android", complete);
    EXPECT_EQ(completions, 0);
    // The one request is the visit to the sign-in page: the forged code was not exchanged, and
    // neither the listing nor the upload was sent before the sign-in.
    EXPECT_THAT(server.Requests(), SizeIs(1));

    ComeBack(asked, {{"state", asked.at("state")}, {"code", "granted"}});
    ASSERT_TRUE(service->IsInitialized());
    const Fields grant = Sent("POST", "/token").at(0).fields;
    EXPECT_EQ(grant.at("code"), "granted");
    EXPECT_EQ(grant.at("redirect_uri"), asked.at("redirect_uri"));
    // The page carried only the hash of the verifier; the token request must reveal the verifier
    // that produces it.
    EXPECT_EQ(Digest::Base64Url(Digest::Sha256(grant.at("code_verifier"))), asked.at("code_challenge"));
    EXPECT_EQ(fs::status(settings.tokenFolder / "user.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    Start();
    EXPECT_THAT(List("android/beta"), SizeIs(2));
    // One page in total, so the second start used the saved tokens; its address must not contain
    // the client secret.
    EXPECT_THAT(pages, ElementsAre(Not(HasSubstr("s3cret"))));
}

TEST_F(GoogleDriveCloudServiceTest, DamagedTokensOrARefusalLeaveItUninitializedAndLogNoToken) {
    // The JSON breaks off inside the token string. Such a file counts as no tokens at all, so a
    // sign-in page opens.
    Files::Write(settings.tokenFolder / "user.json", R"({"access_token":"access-0)");
    Start();
    EXPECT_EQ(log.Take("cannot be read"), 1);

    const Fields asked = VisitSignInPage();
    ComeBack(asked, {{"state", asked.at("state")}, {"error", "access_denied"}});
    EXPECT_FALSE(service->IsInitialized());
    EXPECT_EQ(log.Take("Authorization failed"), 1);
    EXPECT_FALSE(log.Contains("access-0"));
}

TEST_F(GoogleDriveCloudServiceTest, RefreshesAnExpiredOrRejectedTokenAndForgetsARevokedOne) {
    SignIn();
    // Tokens last 3600 seconds, so an hour makes access-1 expire and the next request has to fetch
    // access-2 first.
    WallClock::Advance(1h);
    List("none");
    EXPECT_EQ(server.Requests().back().headers.at("authorization"), "Bearer access-2");

    // The server now rejects access-2 although it has not expired, which forces a refresh to
    // access-3 and a second attempt.
    server.On("/drive/v3/files", [](const Request& request) {
        return Reply{.status = request.headers.at("authorization") == "Bearer access-3" ? 200 : 401, .body = "{}"};
    });
    List("none");
    // Index 0 is the sign-in, 1 the refresh after expiry and 2 the refresh after the 401. The last
    // still sends refresh-1, although the answer before it held no refresh token.
    EXPECT_EQ(Sent("POST", "/token").at(2).fields.at("refresh_token"), "refresh-1");

    WallClock::Advance(1h);
    server.On("/token", Reply{.status = 400, .body = R"({"error":"invalid_grant"})"});
    EXPECT_THROW(List("none"), DriveError);
    Start();
    // The revoked tokens were dropped, so this start opens a second page after the one from
    // SignIn().
    EXPECT_THAT(pages, SizeIs(2));
}

TEST_F(GoogleDriveCloudServiceTest, ListsAndOpensTheFolderAtAPath) {
    SignIn();
    const CloudFiles builds = List("android/beta");
    ASSERT_THAT(builds, SizeIs(2));
    EXPECT_EQ(builds[0]->Name(), "game.apk");
    EXPECT_EQ(builds[0]->CreatedTime(), DateTime::FromCivil(2024, 5, 1, 9h + 30min));
    // Sizes are in units of 1048576 bytes, and halves round to the even number: 2621440 is 2.5 and
    // gives 2, 3670016 is 3.5 and gives 4.
    EXPECT_EQ(builds[0]->Size(), 2) << "from 2.5";
    EXPECT_EQ(builds[1]->Size(), 4) << "from 3.5";
    EXPECT_THAT(List("android/gamma"), IsEmpty());

    pages.clear();
    service->OpenBuildFolder("android/gamma");
    service->OpenBuildFolder("android/beta");
    // The missing folder opens nothing, so the only page is the one for the id "b".
    EXPECT_THAT(pages, ElementsAre(settings.folderPageUrl + "b"));
}

TEST_F(GoogleDriveCloudServiceTest, AnIdCannotChangeTheQuery) {
    SignIn(R"(x\' or &q='y)");
    List("android");
    // The backslash becomes two and each quote gains one, so x\' turns into x\\\'. The ampersand
    // must be encoded in the address too, or the field would end there.
    EXPECT_THAT(server.Requests().back().fields.at("q"), StartsWith(R"('x\\\' or &q=\'y' in parents)"));
}

TEST_F(GoogleDriveCloudServiceTest, DownloadsInChunksAndOnlyIntoTheDestination) {
    SignIn();
    // The server cuts each range out of the body.
    server.On("/drive/v3/files/f", Reply{.status = 206, .body = "01234567"});
    const fs::path folder = data.Path() / "downloads";
    const fs::path outside = data.Path() / "evil.apk";
    // Joined to the folder, both the climbing name and the absolute one lead to the outside path,
    // because an absolute right-hand side replaces the left in a path join.
    for (const std::string& name : {std::string("game.apk"), std::string("../evil.apk"), outside.string()}) {
        service->DownloadFile(GoogleDriveFile({.id = "f", .name = name}), folder, complete);
    }
    EXPECT_EQ(Files::Read(folder / "game.apk"), "01234567");
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_EQ(log.Take("WriteAllBytes failed"), 2);
    // All three downloads complete, including the two whose write was refused and logged.
    EXPECT_EQ(completions, 3);

    // No reply is set up for this id. The failure must leave the file from the earlier download as
    // it was.
    EXPECT_THROW(service->DownloadFile(GoogleDriveFile({.id = "gone", .name = "game.apk"}), folder, {}), DriveError);
    EXPECT_EQ(Files::Read(folder / "game.apk"), "01234567");
}

TEST_F(GoogleDriveCloudServiceTest, UploadsAFoldersBuildsIntoFoldersThatItMakes) {
    SignIn();
    Local("a.apk");
    Local("b.aab");
    service->UploadFiles(Local("notes.txt").parent_path(), "android/1.0/rc", complete);

    // The folder "android" exists with the id "a", so only "1.0" and "rc" are created, each inside
    // the one before.
    EXPECT_THAT(Sent("POST", "/drive/v3/files"),
                ElementsAre(testing::Field(&Request::body, EndsWith(R"(folder","parents":["a"]})")),
                            testing::Field(&Request::body, EndsWith(R"(folder","parents":["made-1.0"]})"))));
    const auto sessions = Sent("POST", "/upload/drive/v3/files");
    ASSERT_THAT(sessions, SizeIs(2));
    EXPECT_EQ(sessions[0].body,
              R"({"name":"a.apk","mimeType":"application/vnd.android.package-archive","parents":["made-rc"]})");
    EXPECT_EQ(sessions[1].body, R"({"name":"b.aab","mimeType":"application/x-zip","parents":["made-rc"]})");
    // The action runs once for the whole folder, not once per file, and notes.txt was not sent.
    EXPECT_EQ(completions, 1);
}

TEST_F(GoogleDriveCloudServiceTest, AnInterruptedUploadGoesOnFromWhatArrived) {
    SignIn();
    const std::map<std::string, Reply> replyByRange{
        {"bytes 0-3/10", {.status = 308, .headers = {{"Range", "bytes=0-3"}}}},
        {"bytes 4-7/10", {.status = 503}},
        {"bytes */10", {.status = 308, .headers = {{"Range", "bytes=0-5"}}}},
        {"bytes 6-9/10", {.body = R"({"id":"new"})"}}};
    server.On("/session", [=](const Request& request) { return replyByRange.at(request.headers.at("content-range")); });
    service->UploadFile(Local("game.apk", "0123456789"), "android/beta", complete);

    std::vector<std::string> chunks;
    std::ranges::transform(Sent("PUT", "/session"), std::back_inserter(chunks), &Request::body);
    EXPECT_THAT(chunks, ElementsAre("0123", "4567", "", "6789"));
    // The old build of the same name is deleted by the last request, once the new one is complete.
    EXPECT_EQ(server.Requests().back().method, "DELETE");
    EXPECT_EQ(server.Requests().back().path, "/drive/v3/files/old");
}

TEST_F(GoogleDriveCloudServiceTest, TheOldBuildStaysWhenTheNewOneDoesNotArrive) {
    SignIn();
    // This file was never written. A failed read is logged and still completes, unlike the server
    // failures below, which throw.
    service->UploadFile(data.Path() / "game.apk", "android/beta", complete);
    EXPECT_EQ(log.Take("ReadAllBytes failed"), 1);

    // A refusal, a lasting server error and a 308 that never confirms a byte. The last two repeat
    // for as long as they are asked, so the service has to give up by itself.
    for (const int status : {403, 503, 308}) {
        server.On("/session", Reply{.status = status});
        EXPECT_THROW(service->UploadFile(Local("game.apk"), "android/beta", complete), DriveError) << status;
    }
    EXPECT_THAT(Sent("DELETE", "/drive/v3/files/old"), IsEmpty());
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace Talvek::Builder::Cloud::Drive
