/*
 * Times saving, loading and picture caching in the file store, against a plain write, a smaller
 * store or PNG encoding. FilledStore prepares a data folder with a saved document, and the
 * comparisons time single operations on it.
 */
#include <random>

#include <benchmark/benchmark.h>

#include "engine/system/storage/Files.h"
#include "engine/system/storage/Folders.h"
#include "framework/core/images/Texture2DPersistenceManager.h"
#include "framework/core/persistence/PersistenceServices.h"
#include "tests/bench/Measure.h"
#include "tests/support/Fixtures.h"

namespace Testing {
namespace {

using namespace Talvek::Persistence;

/// About 2 MB.
constexpr int LargeEntryCount = 10'000;
constexpr int SmallEntryCount = 1'000;

/// A store of many small entries, as it is after a restart, in a data folder of its own.
class FilledStore {
public:
    // The data folder has to be set before the first Load. The second Load replaces the manager
    // that was filled in memory with one created over the saved document.
    explicit FilledStore(int entryCount) {
        if (!Engine::Folders::UseData(folder.Path())) {
            throw std::runtime_error("The data folder is taken.");
        }
        Load();
        for (int i = 0; i < entryCount; ++i) {
            store->Set(std::to_string(i), SpriteData{fmt::format("{}.png", i)}, {}, false);
        }
        Save();
        Load();
    }

    void Load() { store = PersistenceServices::CreateFilePersistenceManager("store", false); }
    void Save() { store->SaveAll(); }

    [[nodiscard]] std::string Document() const {
        return Engine::Files::Read(folder.Path() / "store/all_data.json").value();
    }

private:
    // Declared before the store, so that the folder is destroyed after it.
    TemporaryFolder folder;
    std::shared_ptr<IPersistenceManager> store;
};

Comparison SavingAgainstBareWrite() {
    constexpr int Rounds = 30;
    FilledStore store(LargeEntryCount);
    // Read once, outside the timing, so that the bare write puts down the same bytes without
    // paying for the read.
    const std::string document = store.Document();
    return InTurn(
        Rounds, [&] { return Milliseconds([&] { store.Save(); }); },
        [&] { return Milliseconds([&] { BareWrite(Engine::Folders::Data() / "bare", document); }); });
}

/// The large document against as many entries in small ones: 1 is linear, 10 quadratic.
Comparison Growth(void (FilledStore::*work)()) {
    constexpr int Rounds = 3;
    const auto with = [work](int entryCount) {
        return [=] {
            FilledStore store(entryCount);
            // Scales to the large count: 2 ms for 1,000 entries counts as 20 ms. A large store
            // that takes 20 ms then gives 1, and one that takes 200 ms gives 10. Filling the store
            // is not timed.
            return BestMilliseconds([&] { (store.*work)(); }) * LargeEntryCount / entryCount;
        };
    };
    return InTurn(Rounds, with(LargeEntryCount), with(SmallEntryCount));
}

Comparison CachingAPictureAgainstEncodingIt() {
    constexpr int Side = 640;
    std::vector<std::uint8_t> pixels(std::size_t{Side} * Side * 4);
    // The default seed makes the same pixels in each run; about one byte in 64 is 0.
    std::ranges::generate(pixels, [random = std::minstd_rand()]() mutable { return random() % 64 == 0 ? 0 : 255; });
    const Engine::Texture drawn(Side, Side, pixels);
    const auto downloaded = Engine::Texture::Decode(drawn.EncodePng());

    // Needed for its constructor, which sets the data folder and writes the "store" that the cache
    // opens.
    const FilledStore index(100);
    const auto cache = PersistenceServices::CreateTexture2DPersistenceManager("store", false);
    return {BestMilliseconds([&] { cache->SaveImage("picture", "", *downloaded, "image/png"); }),
            BestMilliseconds([&] { benchmark::DoNotOptimize(drawn.EncodePng()); })};
}

} // namespace

std::vector<Target> PersistenceTargets() {
    // At 0.25, store/picture leaves no room for encoding the picture again while caching it.
    return {{"store/save", 5, SavingAgainstBareWrite},
            {"store/save-growth", 2, [] { return Growth(&FilledStore::Save); }},
            {"store/load-growth", 2, [] { return Growth(&FilledStore::Load); }},
            {"store/picture", 0.25, CachingAPictureAgainstEncodingIt}};
}

} // namespace Testing
