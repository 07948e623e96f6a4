/*
 * Runs the server in the test's own process and talks to it over HTTP, or over a Unix socket. It
 * serves the files of a pack, checks answers against those the pack knows, and stores uploaded
 * images. The constructor lays out the pack and starts the server; the tests then look at replies
 * and at the folders on disk.
 */
#include "host/Server.h"

#include <fstream>

#include <httplib.h>

#include "engine/base/Json.h"
#include "engine/base/Url.h"
#include "tests/support/Fixtures.h"

namespace Host {
namespace {

namespace fs = std::filesystem;

class HostServer : public testing::Test {
protected:
    HostServer() {
        fs::create_directories(pack / "ZNQ/data");
        std::ofstream(pack / "remote-config.json") << "{}";
        std::ofstream(pack / "ZNQ/data/daily.json") << R"({"Questions":[{"Answers":["Iceland"]}]})";
        // Malformed on purpose: the server must start although one data file of the pack cannot be
        // parsed.
        std::ofstream(pack / "ZNQ/data/broken.json") << "{";
        std::ofstream(folder.Path() / "secret.txt") << "secret";
        server.emplace(pack, uploads, LoopbackPort{});
        client.emplace(server->Address());
        // Otherwise the client would encode the percent signs again, and "%2e%2e" would not reach
        // the server as written.
        client->set_url_encode(false);
    }

    httplib::Response Check(const std::string& payload) {
        return client->Post("/znq/checkAnswer", httplib::Params{{"payload", payload}}).value();
    }

    httplib::Response Upload(const std::string& field, const std::string& bytes) {
        // The file name points out of the uploads folder, so a server that used it would store the
        // image elsewhere.
        const httplib::MultipartFormDataItems form{{field, bytes, "../escape.png", "image/png"}};
        return client->Post("/1/upload?key=k&expiration=60", form).value();
    }

    // The order of the members matters: the paths are built from the folder, and client and server
    // are destroyed before the folder is.
    Testing::TemporaryFolder folder;
    fs::path pack = folder.Path() / "pack";
    fs::path uploads = folder.Path() / "my uploads";
    std::optional<Server> server;
    std::optional<httplib::Client> client;
};

TEST_F(HostServer, ServesThePackAndNothingElse) {
    EXPECT_EQ(client->Get("/remote-config.json?ver=3")->body, "{}");
    // Folders are not listed, and neither spelling of ".." may lead to secret.txt, which lies
    // beside the pack. From ZNQ it takes two steps up to get there.
    for (const char* path : {"/", "/ZNQ/data", "/missing.json", "/../secret.txt", "/ZNQ/%2e%2e/%2e%2e/secret.txt"}) {
        EXPECT_EQ(client->Get(path)->status, 404) << path;
    }
}

TEST_F(HostServer, ChecksAnAnswerAgainstEachCorrectOneAndThePack) {
    const auto reply = [&](const std::string& typed) {
        return Check(R"({"correctAnswers":[{"answer":"EIRE","languageId":2,"precision":3},)"
                     R"({"answer":"IRELAND","languageId":2,"precision":3}],"userAnswer":")" +
                     typed + "\"}")
            .body;
    };
    EXPECT_EQ(reply("IRELNAD"), R"({"isCorrect":true})");
    // One letter from IRELAND and within the precision, but daily.json knows Iceland as an answer
    // of its own. "IRELNAD" passes through the second correct answer, though it is far from EIRE.
    EXPECT_EQ(reply("ICELAND"), R"({"isCorrect":false})");
}

TEST_F(HostServer, StoresAnUploadUnderANameOfItsOwn) {
    // The length is given because the bytes contain a zero, where the string would otherwise end.
    const std::string image("\x89PNG\r\n\0bytes", 12);

    const Engine::Value reply = Engine::ParseJson(Upload("image", image).body);

    const fs::path stored = *fs::directory_iterator(uploads);
    EXPECT_TRUE(reply["success"].AsBool());
    // The folder's name has a space, so the address comes back escaped and is compared after
    // unescaping.
    EXPECT_EQ(Engine::Url::Unescape(reply["data"]["url"].AsString()), "file://" + stored.string());
    EXPECT_EQ(fs::file_size(stored), image.size());
}

TEST_F(HostServer, RefusesBadRequestsAndStaysUp) {
    for (const char* payload : {"", "{", "[]", R"({"userAnswer":"A"})", R"({"correctAnswers":[{"answer":"A"}]})",
                                R"({"userAnswer":"A","correctAnswers":[{"answer":"A","precision":1e30}]})"}) {
        EXPECT_EQ(Check(payload).status, 400) << payload;
    }
    EXPECT_EQ(Check(std::string(100'000, 'x')).status, 413);
    EXPECT_EQ(Upload("other", "bytes").status, 400);
    EXPECT_EQ(Upload("image", std::string(17 << 20, 'x')).status, 413);
    // The folder is made for the first image that is accepted, so refused requests leave no trace.
    EXPECT_FALSE(fs::exists(uploads));

    // A file under the folder's name keeps the folder from being made. That upload fails with 500,
    // and the next request must still be served.
    std::ofstream(uploads) << "in the way";
    EXPECT_EQ(Upload("image", "bytes").status, 500);
    EXPECT_EQ(client->Get("/remote-config.json")->status, 200);
}

TEST_F(HostServer, AnswersOnAUnixSocketAndRemovesIt) {
    const UnixSocket socket{folder.Path() / "socket"};
    server.emplace(pack, uploads, socket);
    // With AF_UNIX the host is taken as the path of the socket, and the port has no effect.
    client.emplace(socket.file.string(), 80);
    client->set_address_family(AF_UNIX);

    EXPECT_EQ(client->Get("/remote-config.json").value().body, "{}");
    server.reset();
    EXPECT_FALSE(fs::exists(socket.file));
}

TEST_F(HostServer, RefusesToStartWithoutItsPackOrEndpoint) {
    const std::string& address = server->Address();
    // The running server's port follows the last colon of its address, so this endpoint is known
    // to be in use.
    const LoopbackPort taken{static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1)))};

    EXPECT_THROW(Server(pack, uploads, taken), std::runtime_error);
    // 120 characters are more than a Unix socket address can hold, so the path must be refused and
    // not cut short.
    EXPECT_THROW(Server(pack, uploads, UnixSocket{folder.Path() / std::string(120, 's')}), std::runtime_error);
    EXPECT_THROW(Server(pack / "missing", uploads, LoopbackPort{}), std::runtime_error);
}

} // namespace
} // namespace Host
