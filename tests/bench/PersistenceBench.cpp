#include <random>

#include <benchmark/benchmark.h>

#include "engine/system/storage/Files.h"
#include "engine/system/storage/Folders.h"
#include "framework/core/images/Texture2DPersistenceManager.h"
#include "framework/core/persistence/PersistenceServices.h"
#include "tests/bench/Measure.h"
#include "tests/support/Fixtures.h"

namespace Talvek::Persistence {
namespace {

using Testing::BestSeconds;

/// About 2 MB.
constexpr int LargeEntryCount = 10'000;
constexpr int SmallEntryCount = 1'000;

/// A store of many small entries, as it is after a restart, in a data folder of its own.
class FilledStore {
public:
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
    Testing::TemporaryFolder folder;
    std::shared_ptr<IPersistenceManager> store;
};

/// "ratio" should stay below 5.
void SavingADocumentAgainstABareWrite(benchmark::State& state) {
    FilledStore store(LargeEntryCount);
    const std::string document = store.Document();
    for ([[maybe_unused]] auto iteration : state) {
        const double save = BestSeconds([&] { store.Save(); });
        state.SetIterationTime(save);
        state.counters["bytes"] = static_cast<double>(document.size());
        state.counters["ratio"] =
            save / BestSeconds([&] { Testing::BareWrite(Engine::Folders::Data() / "bare", document); });
    }
}

/// "growth" is the cost of an entry in the large document over that in the small one: 1 is linear, 10 quadratic.
void DocumentGrowth(benchmark::State& state, void (FilledStore::*work)()) {
    const auto secondsPerEntry = [&](int entryCount) {
        FilledStore store(entryCount);
        return BestSeconds([&] { (store.*work)(); }) / entryCount;
    };
    for ([[maybe_unused]] auto iteration : state) {
        const double large = secondsPerEntry(LargeEntryCount);
        state.SetIterationTime(large * LargeEntryCount);
        state.counters["growth"] = large / secondsPerEntry(SmallEntryCount);
    }
}

/// "ratio" is the cost of caching a downloaded PNG over that of encoding it again, and should stay far below 1.
void CachingAPictureAgainstEncodingIt(benchmark::State& state) {
    constexpr int Side = 640;
    std::vector<std::uint8_t> pixels(std::size_t{Side} * Side * 4);
    std::ranges::generate(pixels, [random = std::minstd_rand()]() mutable { return random() % 64 == 0 ? 0 : 255; });
    const Engine::Texture drawn(Side, Side, pixels);
    const auto downloaded = Engine::Texture::Decode(drawn.EncodePng());

    const FilledStore index(100);
    const auto cache = PersistenceServices::CreateTexture2DPersistenceManager("store", false);
    for ([[maybe_unused]] auto iteration : state) {
        const double caching = BestSeconds([&] { cache->SaveImage("picture", "", *downloaded, "image/png"); });
        state.SetIterationTime(caching);
        state.counters["ratio"] = caching / BestSeconds([&] { benchmark::DoNotOptimize(drawn.EncodePng()); });
    }
}

void MeasuredOnce(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK(SavingADocumentAgainstABareWrite)->Apply(MeasuredOnce);
BENCHMARK_CAPTURE(DocumentGrowth, Load, &FilledStore::Load)->Apply(MeasuredOnce);
BENCHMARK_CAPTURE(DocumentGrowth, Save, &FilledStore::Save)->Apply(MeasuredOnce);
BENCHMARK(CachingAPictureAgainstEncodingIt)->Apply(MeasuredOnce);

} // namespace
} // namespace Talvek::Persistence
