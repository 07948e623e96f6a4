/*
 * Runs image loaders against a local test server and a real cache folder, and tells from a
 * texture's name whether a picture came from the web or from the disk. The manager shares
 * downloads between loaders, limits how many run at once and decides which pictures stay in
 * memory. Restart replaces the manager but keeps the folder, so it stands for the next run of the
 * game. Showing a picture only starts its load; frames have to run before a download can arrive.
 * To prove where a picture came from, many tests make the server answer 404 or count its requests.
 */
#include "framework/core/images/ImageLoader.h"

#include <span>

#include "engine/system/storage/Files.h"
#include "framework/core/extensions/StringExtension.h"
#include "framework/core/images/ImageLoaderManager.h"
#include "framework/core/images/Texture2DPersistenceManager.h"
#include "framework/core/persistence/PersistenceServices.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestServer.h"

namespace Talvek::Persistence {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
namespace Files = Engine::Files;

// Makes an opaque white picture with four bytes for each pixel, all of them 255.
Engine::TexturePtr Picture(int width, int height) {
    return std::make_shared<Engine::Texture>(width, height, std::vector<std::uint8_t>(width * height * 4, 255));
}

class ImageLoaderTest : public Testing::EngineTest {
public:
    ImageLoaderTest() {
        Restart();
        for (const char* path : {"/a", "/b", "/c"}) {
            server.On(path, {.body = png, .contentType = "image/png"});
        }
    }

    // Loading an empty scene ends the loaders of the run before, and the new manager then starts
    // from whatever the folder holds. The number of slots limits how many downloads run together.
    // It hides the base fixture's method of the same name.
    static void Restart(int slots = 3) {
        Engine::Scene::Current().Load([] {});
        ImageLoaderManager::Create(PersistenceServices::CreateTexture2DPersistenceManager("images", false), slots);
    }

    // The caller's setUp runs last, so it can replace the address or the error sprite set here.
    ImageLoader& Show(
        const std::string& path, const std::function<void(ImageLoader&)>& setUp = [](auto&) {}) {
        return Spawn<ImageLoader>([&](ImageLoader& loader) {
            loader.Object().Add<Engine::Image>();
            loader.url = server.Url(path);
            loader.errorSprite = broken;
            setUp(loader);
        });
    }

    // A loaded texture is named after its source and its address, as in "[WebRequest]_" or
    // "[Persistence]_" followed by the URL. The name stays with the texture while it is in memory,
    // so "[WebRequest]_" on a picture shown again means that it never left.
    static std::string Origin(const ImageLoader& loader) {
        const Engine::Sprite& sprite = loader.Source()->Sprite();
        return sprite ? sprite.texture->Name() : "nothing";
    }

    // The cache names its files and its index entries after this hash of the full address.
    [[nodiscard]] std::string Hash(const std::string& path) const {
        return Utilities::Misc::ClassExtention::StringExtension::ConvertStringToHash(server.Url(path));
    }

    /// Serves pictures of which each takes a little more than half of the budget, so two out of sight are one too
    /// many.
    std::vector<std::string> ServeLarge(int count) {
        constexpr int Width = 1024;
        constexpr int Height = 512;
        // The pixels alone are 1024 * 512 * 4 = 2,097,152 bytes, exactly half of the budget, so
        // anything counted on top of them pushes a pair over it. A changed budget stops the build
        // here instead of quietly weakening the tests.
        static_assert(std::int64_t{Width} * Height * 4 * 2 == ImageLoaderManager::IdleBytesBudget);
        // Encoded once and reused by all tests, since only the addresses have to differ.
        static const std::string large = Picture(Width, Height)->EncodePng();
        std::vector<std::string> paths;
        for (int i = 1; i <= count; ++i) {
            paths.push_back(fmt::format("/{}", i));
            server.On(paths.back(), {.body = large, .contentType = "image/png"});
        }
        return paths;
    }

    static void Permanent(ImageLoader& loader) { loader.IsLoadedPermanently = true; }

    /// How many of the pictures that loaders showed are still in memory.
    static long InMemory(const std::vector<std::weak_ptr<const Engine::Texture>>& textures) {
        // The pointers are weak, so that watching a texture does not keep it in memory.
        return std::ranges::count_if(textures, [](const auto& texture) { return !texture.expired(); });
    }

    Testing::TestServer server;
    // Initialised before the constructor's body runs, which hands it to the server as the reply
    // for three addresses.
    const std::string png = Picture(8, 4)->EncodePng();
    const Engine::Sprite broken{Picture(1, 1)};
    const std::filesystem::path folder = data.Path() / "images";
};

TEST_F(ImageLoaderTest, LoadersOfOneUrlShareADownloadAndTheLastOneFreesIt) {
    auto& first = Show("/a");
    auto& second = Show("/a");
    Frames(3);

    EXPECT_EQ(server.Requests().size(), 1U);
    EXPECT_EQ(Origin(first), "[WebRequest]_" + server.Url("/a"));
    EXPECT_EQ(first.Source()->Sprite(), second.Source()->Sprite());

    const std::weak_ptr texture = first.Source()->Sprite().texture;
    // Hiding a loader is enough to let go of its picture. The texture has to survive until the
    // second one is hidden as well.
    first.Object().SetActive(false);
    EXPECT_FALSE(texture.expired());
    second.Object().SetActive(false);
    EXPECT_TRUE(texture.expired());
}

TEST_F(ImageLoaderTest, APictureInMemoryTellsOnlyTheLoaderThatAsksForIt) {
    int told = 0;
    Show("/a", [&](ImageLoader& loader) { loader.OnLoaded.Connect([&] { ++told; }); });
    Frames(3);
    for (int i = 0; i < 5; ++i) {
        // No frame passes between showing and checking, so the picture has to come straight from
        // memory.
        EXPECT_THAT(Origin(Show("/a")), HasSubstr("[WebRequest]_"));
        Show("/b");
    }
    Frames(3);

    EXPECT_EQ(told, 1);
}

TEST_F(ImageLoaderTest, ALoaderIsToldOfAFailureOnceAndShowsThePictureThatALaterLoadBrings) {
    server.On("/a", {.status = 404});
    int errors = 0;
    auto& failed = Show("/a", [&](ImageLoader& loader) { loader.OnError.Connect([&] { ++errors; }); });
    Frames(3);
    // This second failure is logged, which makes two warnings, but the first loader is not told
    // again.
    Show("/a");
    Frames(3);
    server.On("/a", {.body = png, .contentType = "image/png"});
    // The successful load also fills the loader that failed earlier and is still waiting on the
    // same address.
    const auto& later = Show("/a");
    Frames(3);

    EXPECT_EQ(errors, 1);
    EXPECT_EQ(log.Take("responseCode=404"), 2);
    EXPECT_EQ(failed.Source()->Sprite(), later.Source()->Sprite());
    EXPECT_THAT(Origin(failed), HasSubstr("[WebRequest]_"));
}

TEST_F(ImageLoaderTest, APermanentPictureOutlivesItsLoaders) {
    auto& loader = Show("/a", [](ImageLoader& each) { each.IsLoadedPermanently = true; });
    Frames(3);
    loader.Object().Destroy();
    Frames();

    // A picture read back from the disk would be named "[Persistence]_", so this name shows that
    // it stayed in memory without any loader.
    EXPECT_THAT(Origin(Show("/a")), HasSubstr("[WebRequest]_"));
}

TEST_F(ImageLoaderTest, PermanentPicturesThatNothingShowsGiveWayPastTheBudgetAndComeBackFromTheDisk) {
    const std::vector<std::string> paths = ServeLarge(4);
    Show("/1", Permanent);
    Frames(3);
    // The first picture stays on screen while the others are shown and destroyed in turn. Two out
    // of sight are over the budget, so "/3" pushes out "/2" and "/4" pushes out "/3".
    for (const std::string& path : std::span(paths).subspan(1)) {
        Show(path, Permanent).Object().Destroy();
        Frames(3);
    }

    EXPECT_EQ(Origin(Show("/2", Permanent)), "[Persistence]_" + server.Url("/2"));
    EXPECT_EQ(Origin(Show("/4", Permanent)), "[WebRequest]_" + server.Url("/4"));
    EXPECT_EQ(Origin(Show("/1")), "[WebRequest]_" + server.Url("/1")) << "a picture on screen never gives way";
    // The return of "/2" from the disk caused no fifth request.
    EXPECT_EQ(server.Requests().size(), paths.size());
}

TEST_F(ImageLoaderTest, PicturesGiveWayAsSoonAsTheyAreShownNoMore) {
    const std::vector<std::string> paths = ServeLarge(12);
    const std::span screenPaths = std::span(paths).first(6);
    std::vector<ImageLoader*> screen;
    for (const std::string& path : screenPaths) {
        screen.push_back(&Show(path, Permanent));
    }
    Frames(3);
    std::vector<std::weak_ptr<const Engine::Texture>> textures;
    for (ImageLoader* loader : screen) {
        textures.emplace_back(loader->Source()->Sprite().texture);
        loader->Object().Destroy();
    }
    // All six go out of sight together, and the budget has room for only one of them.
    Frames();
    EXPECT_EQ(InMemory(textures), 1) << "leaving a screen";

    // An image that moves on to a picture that is downloaded lets go of the last one only once the next one shows.
    const std::span cellPaths = std::span(paths).last(6);
    textures.clear();
    auto& cell = Show(cellPaths.front(), Permanent);
    for (const std::string& path : cellPaths) {
        cell.SetUrl(server.Url(path));
        Frames(3);
        // Taken after the frames have run, when the new picture has replaced the one before it in
        // the cell.
        textures.emplace_back(cell.Source()->Sprite().texture);
    }
    EXPECT_EQ(InMemory(textures), 2) << "the one shown and one out of sight";
}

TEST_F(ImageLoaderTest, APermanentPictureGivesWayOnlyToAWholeCopyOnTheDisk) {
    struct Case {
        const char* copy;
        std::function<void(ImageLoaderTest&)> beforeLoading;
        std::function<void()> afterLoading;
        /// Each download tries once, and a picture that would give way once more after a write has gone through.
        int failedWrites;
    };
    // Accepts any arguments, so that it fits both kinds of callback in a case.
    const auto nothing = [](auto&&...) {};
    // In the first case the four failures are the downloads of "/1", "/2", "/3" and "/a". In the
    // last case only the first three are blocked, and the fourth failure is the one further try
    // after "/a" has been written.
    const Case cases[] = {
        {"cannot be written", [](ImageLoaderTest& test) { Files::Write(test.folder, "a file in the folder's way"); },
         nothing, 4},
        {"is cleared", nothing, [] { ImageLoaderManager::Instance()->Texture2DPersistenceManager().ClearAll(); }, 0},
        {"is damaged and cannot be replaced",
         [](ImageLoaderTest& test) {
             // Fills the index as an earlier run would have, so that the manager created
             // afterwards finds entries that lead to damaged files.
             const auto index = PersistenceServices::CreateFilePersistenceManager("images", false);
             for (int i = 1; i <= 3; ++i) {
                 const std::string hash = test.Hash(fmt::format("/{}", i));
                 Files::Write(test.folder / (hash + ".png"), "no picture");
                 // Where the new copy would be written before it takes the old one's place.
                 std::filesystem::create_directories(test.folder / (hash + ".png.tmp"));
                 index->Set(hash, SpriteData{"images/" + hash + ".png"});
             }
         },
         nothing, 4},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string("a disk copy that ") + each.copy);
        std::filesystem::remove_all(folder);
        // Has to come before Restart, so that the new manager starts with the prepared folder.
        each.beforeLoading(*this);
        Restart();
        // Also puts back the good replies that the round before replaced with 404.
        const std::vector<std::string> paths = ServeLarge(3);
        std::vector<ImageLoader*> screen;
        for (const std::string& path : paths) {
            screen.push_back(&Show(path, Permanent));
        }
        Frames(3);
        each.afterLoading();
        for (ImageLoader* loader : screen) {
            loader->Object().Destroy();
        }
        // Another picture makes room too.
        Show("/a");
        Frames(3);

        std::vector<ImageLoader*> again;
        for (const std::string& path : paths) {
            // From here on the server cannot help. A picture that gave way without a whole copy on
            // the disk would be lost.
            server.On(path, {.status = 404});
            again.push_back(&Show(path, Permanent));
        }
        Frames(3);
        for (const ImageLoader* loader : again) {
            // The error sprite's texture does not carry the address, so this tells a real picture
            // from a failed load.
            EXPECT_THAT(Origin(*loader), HasSubstr(loader->url));
        }
        // No failure in the log means that no loader even had to ask the server.
        EXPECT_EQ(log.Take("WebRequest failure"), 0);
        EXPECT_EQ(log.Take("cannot be written"), each.failedWrites);
    }
}

TEST_F(ImageLoaderTest, ClearingTheDiskTakesTheOnlyCopiesOfPermanentPicturesLast) {
    const std::vector<std::string> previews = ServeLarge(3);
    const auto showPreviews = [&] {
        std::vector<ImageLoader*> screen;
        for (const std::string& path : previews) {
            screen.push_back(&Show(path, Permanent));
        }
        Frames(3);
        return screen;
    };
    const auto leave = [](const std::vector<ImageLoader*>& screen) {
        for (ImageLoader* loader : screen) {
            loader->Object().Destroy();
        }
        Frames();
    };
    // Those that the index lists for the next run.
    const auto copies = [&] {
        const std::string index = Files::Read(folder / "all_data.json").value_or("");
        // Counts the listed previews and also checks that the index and the files agree on each of
        // them.
        return std::ranges::count_if(previews, [&](const std::string& path) {
            const bool isListed = index.find(Hash(path)) != std::string::npos;
            EXPECT_EQ(std::filesystem::exists(folder / (Hash(path) + ".png")), isListed) << path;
            return isListed;
        });
    };
    // Of the three previews one still fits in memory, and the other two now exist only on the
    // disk.
    leave(showPreviews());
    // Not permanent and still on screen, so its disk copy is not the only one and may be cleared
    // at once.
    Show("/a");
    Frames(3);

    auto& manager = *ImageLoaderManager::Instance();
    manager.ClearDiskCache();
    EXPECT_EQ(copies(), 2) << "of the two previews that have left memory";
    EXPECT_FALSE(std::filesystem::exists(folder / (Hash("/a") + ".png")));
    // With the server failing, the previews can come back only from memory or from the two copies
    // that were spared.
    for (const std::string& path : previews) {
        server.On(path, {.status = 404});
    }
    const std::vector<ImageLoader*> offline = showPreviews();
    for (const ImageLoader* loader : offline) {
        EXPECT_THAT(Origin(*loader), HasSubstr(loader->url));
    }
    EXPECT_EQ(log.Take("WebRequest failure"), 0);

    leave(offline);
    // Takes the copies that ClearDiskCache left behind, so the two previews out of memory have to
    // be downloaded again.
    manager.ClearOnlyCopies();
    EXPECT_EQ(copies(), 0);
    ServeLarge(3);
    // Read after the good replies are back and before anything is shown, so that only the new
    // requests count.
    const std::size_t requests = server.Requests().size();
    const std::vector<ImageLoader*> online = showPreviews();
    EXPECT_EQ(server.Requests().size(), requests + 2) << "for the two that had left memory";
    for (const ImageLoader* loader : online) {
        EXPECT_THAT(Origin(*loader), HasSubstr(loader->url));
    }
}

TEST_F(ImageLoaderTest, ANewUrlShowsNeitherTheOldPictureNorALateOne) {
    auto& loader = Show("/a");
    Frames(3);
    // The old picture disappears at once, before the new one has arrived.
    loader.SetUrl(server.Url("/b"));
    EXPECT_EQ(Origin(loader), "nothing");

    // The address changes back while "/b" is still on its way, and its late arrival must not show.
    // "/a" had left memory with its only loader, so it returns from the disk.
    loader.SetUrl(server.Url("/a"));
    Frames(3);
    EXPECT_EQ(Origin(loader), "[Persistence]_" + server.Url("/a"));
}

TEST_F(ImageLoaderTest, QueuesBeyondItsSlotsAndDropsWhatNobodyWaitsFor) {
    Restart(1);
    Show("/a");
    // The only slot is taken by "/a", so "/b" is still queued when its loader is hidden. It leaves
    // the queue without a request.
    Show("/b").Object().SetActive(false);
    auto& last = Show("/c");
    Frames(5);

    using Request = Testing::TestServer::Request;
    EXPECT_THAT(server.Requests(),
                testing::ElementsAre(testing::Field(&Request::path, "/a"), testing::Field(&Request::path, "/c")));
    EXPECT_THAT(Origin(last), HasSubstr("/c"));
}

TEST_F(ImageLoaderTest, TheDiskCacheServesTheNextRunUntilItExpires) {
    const std::string jpeg = Picture(8, 4)->EncodeJpeg(90);
    server.On("/b", {.body = jpeg, .contentType = "image/jpeg"});
    // With a parameter after the type, the picture is not stored as it came but encoded again as a
    // PNG, unlike "/b", which keeps its JPEG bytes.
    server.On("/c", {.body = jpeg, .contentType = "image/jpeg; charset=binary"});
    Show("/a", [](ImageLoader& loader) { loader.CacheDurationInSeconds = 60; });
    Show("/b");
    Show("/c");
    Frames(3);

    EXPECT_EQ(Files::Read(folder / (Hash("/a") + ".png")), png);
    EXPECT_EQ(Files::Read(folder / (Hash("/b") + ".jpg")), jpeg);
    EXPECT_THAT(Files::Read(folder / (Hash("/c") + ".png")), testing::Optional(testing::StartsWith("\x89PNG")));
    EXPECT_THAT(*Files::Read(folder / "all_data.json"),
                HasSubstr(R"("Item2":{"FilePath":"images/)" + Hash("/a") + R"(.png"})"));

    Restart();
    // Checked without running a frame: a picture from the disk is there as soon as it is shown.
    EXPECT_THAT(Origin(Show("/a")), HasSubstr("[Persistence]_"));

    // Exactly the lifetime of "/a", so an entry already counts as expired when its age equals its
    // duration. "/b" has no such limit set and is still served.
    Engine::WallClock::Advance(60s);
    Restart();
    auto& expired = Show("/a");
    // The expired file is gone before the new download has arrived.
    EXPECT_FALSE(std::filesystem::exists(folder / (Hash("/a") + ".png")));
    EXPECT_THAT(Origin(Show("/b")), HasSubstr("[Persistence]_"));
    Frames(3);
    EXPECT_THAT(Origin(expired), HasSubstr("[WebRequest]_"));
}

TEST_F(ImageLoaderTest, APictureIsKeptAndCachedAtTheSizeThatTheGameShowsItAndNotAsItCame) {
    constexpr int Largest = Engine::Texture::LargestShownSide;
    // Twice the largest side that the game shows, so it has to shrink by half to Largest by
    // Largest / 2.
    const std::string large = Picture(Largest * 2, Largest)->EncodeJpeg(90);
    // Still a valid 8 by 4 PNG, followed by 1 MiB of zeros. Keeping the downloaded bytes would
    // keep the zeros too.
    const std::string padded = png + std::string(std::size_t{1} << 20, '\0');
    server.On("/b", {.body = large, .contentType = "image/jpeg"});
    server.On("/c", {.body = padded, .contentType = "image/png"});
    Show("/b");
    Show("/c");
    Frames(3);

    const auto file = [&](const std::string& path, std::string_view extension) {
        return Files::Read(folder / (Hash(path) + std::string(extension))).value_or("");
    };
    EXPECT_LT(file("/b", ".jpg").size(), large.size());
    EXPECT_LT(file("/c", ".png").size(), padded.size() / 100);
    // Forces both pictures to be read from the disk, so that the sizes below are those of the
    // stored files.
    Restart();
    for (const auto& [path, size] : {std::pair("/b", std::pair(Largest, Largest / 2)), {"/c", {8, 4}}}) {
        const auto& loader = Show(path);
        const Engine::Sprite& sprite = loader.Source()->Sprite();
        ASSERT_TRUE(sprite) << path;
        EXPECT_THAT(Origin(loader), HasSubstr("[Persistence]_"));
        EXPECT_EQ(std::pair(sprite.texture->Width(), sprite.texture->Height()), size);
    }
}

TEST_F(ImageLoaderTest, AFailedLoadShowsTheErrorSpriteIsNotCachedAndFreesItsSlot) {
    // The body of the first two is a good PNG, so the status and the content type have to be what
    // rejects them. The third has a good type but only the first 20 bytes.
    const std::pair<Testing::TestServer::Reply, std::string> failures[] = {
        {{.status = 404, .body = png, .contentType = "image/png"}, "responseCode=404"},
        {{.body = png, .contentType = "image/gif"}, "Image bad format, content-type=image/gif"},
        {{.body = png.substr(0, 20), .contentType = "image/png"}, "cannot be decoded"},
    };
    // With a single slot, a failure that did not free it would stall the next round.
    Restart(1);
    for (const auto& [reply, warning] : failures) {
        SCOPED_TRACE(warning);
        server.On("/a", reply);
        int errors = 0;
        auto& loader = Show("/a", [&](ImageLoader& each) { each.OnError.Connect([&] { ++errors; }); });
        Frames(3);

        EXPECT_EQ(errors, 1);
        EXPECT_EQ(loader.Source()->Sprite(), broken);
        EXPECT_EQ(log.Take(warning), 1);
        // Not even the folder is created for a failed load.
        EXPECT_FALSE(std::filesystem::exists(folder));
        loader.Object().Destroy();
    }
}

TEST_F(ImageLoaderTest, ACacheThatCannotBeWrittenStillShowsEveryPicture) {
    // A file where the folder belongs makes every write to the cache fail.
    Files::Write(folder, "a file in the folder's way");
    Restart(1);
    Show("/a");
    // Waits for the only slot, so it shows up only if the failed write of "/a" still frees that
    // slot.
    auto& queued = Show("/b");
    Frames(5);

    EXPECT_THAT(Origin(queued), HasSubstr("/b"));
    EXPECT_EQ(log.Take("cannot be written"), 2);
}

TEST_F(ImageLoaderTest, AnIndexThatCannotBeReadIsSetAsideAndBuiltAgain) {
    // A directory under the name of the index exists but cannot be read as a file. It is moved
    // aside and not deleted, and the name is free for a new index.
    std::filesystem::create_directories(folder / "all_data.json");
    Restart();
    EXPECT_EQ(log.Take("image index cannot be read"), 1);
    Show("/a");
    Frames(3);

    EXPECT_TRUE(std::filesystem::is_directory(folder / "all_data.json.damaged"));
    EXPECT_THAT(Files::Read(folder / "all_data.json"), testing::Optional(HasSubstr(Hash("/a"))));
}

TEST_F(ImageLoaderTest, AFailureToForgetAMissingPictureIsNotCalledARead) {
    Show("/a");
    Frames(3);
    // Where the index would be written before it takes the old one's place.
    std::filesystem::create_directories(folder / "all_data.json.tmp");
    // "/b" has no cache entry, and forgetting it rewrites the index, which fails. Storing the
    // download then fails for the same reason, so each message appears once.
    Show("/b");
    Frames(3);

    EXPECT_EQ(log.Take("A picture cannot be taken from the disk cache: Cannot create"), 1);
    EXPECT_EQ(log.Take("cannot be written"), 1);
}

TEST_F(ImageLoaderTest, ABadCacheEntryFallsThroughToTheWeb) {
    Files::Write(folder / "torn.png", "no picture");
    const auto index = PersistenceServices::CreateFilePersistenceManager("images", false);
    index->Set(Hash("/a"), SpriteData{"images/torn.png"});
    // Leads out of the cache folder. It is refused with a warning, while the torn file of "/a" is
    // merely unreadable; both pictures are then downloaded.
    index->Set(Hash("/b"), SpriteData{"../outside.png"});
    Restart();

    const std::array loaders{&Show("/a"), &Show("/b")};
    Frames(3);

    for (const ImageLoader* loader : loaders) {
        EXPECT_THAT(Origin(*loader), HasSubstr("[WebRequest]_"));
    }
    EXPECT_EQ(log.Take("no file inside the data folder"), 1);
}

TEST_F(ImageLoaderTest, FitsItsRectangleToAPictureButNotToTheErrorSprite) {
    const auto fit = [](ImageLoader& loader) { loader.fitToContent = true; };
    auto& loaded = Show("/a", fit);
    auto& failed = Show("/missing", fit);
    Frames(3);

    // The width of 1080 stays and the height follows the 8 by 4 picture: 1080 * 4 / 8 = 540. The
    // square error sprite leaves the full rectangle as it was.
    EXPECT_EQ(loaded.Rectangle().Size(), Engine::Vec2(1080, 540));
    EXPECT_EQ(failed.Rectangle().Size(), Engine::Vec2(1080, 1920));
    EXPECT_EQ(log.Take("WebRequest failure"), 1);
}

TEST_F(ImageLoaderTest, TheCacheWithoutExpiryKeepsNoIndex) {
    const auto cache = PersistenceServices::CreateTexture2DPersistenceManager("images");
    // The lifetime of 1 s has no effect in this mode: an hour later the picture is still found.
    // The file ends in ".jpg" although the type given is PNG.
    cache->SaveImage("key", "", *Picture(8, 4), "image/png", 1s);
    Engine::WallClock::Advance(1h);

    EXPECT_EQ(cache->GetImage("key", "")->Width(), 8);
    EXPECT_TRUE(cache->HasImage("key", ""));
    EXPECT_FALSE(cache->HasImage("other", ""));
    EXPECT_TRUE(std::filesystem::exists(folder / "key.jpg"));
    EXPECT_FALSE(std::filesystem::exists(folder / "all_data.json"));
}

} // namespace
} // namespace Talvek::Persistence
