/*
 * Checks two ways of persisting keyed values: a document store that keeps all its entries with
 * their metadata in one JSON text, and a preference store that gives each value its own
 * preference. Most tests write through one manager, then open another over the same place, which
 * stands for a restart and shows what was really saved. The wall clock is set by hand, so stamps
 * and expiry can be compared exactly. Damaged input is planted directly in the file or preference
 * before a manager opens it.
 */
#include "engine/system/storage/Files.h"
#include "engine/system/storage/Preferences.h"
#include "framework/core/persistence/Persistable.h"
#include "framework/core/persistence/PersistenceServices.h"
#include "framework/core/persistence/managers/SingleEntryInStorage.h"
#include "tests/support/Fixtures.h"

namespace Talvek::Persistence {
namespace {

using namespace std::chrono_literals;
namespace Files = Engine::Files;
namespace Preferences = Engine::Preferences;

struct Purse {
    int Coins = 0;
    std::string Owner = "nobody";

    // These names are the property names in the JSON, written in this order. Reading ignores their
    // case, since "coins" fills Coins too.
    static constexpr auto Fields() {
        return std::tuple{Engine::Field{"Coins", &Purse::Coins}, Engine::Field{"Owner", &Purse::Owner}};
    }
};
using PursePtr = std::shared_ptr<Purse>;

class DocumentStoreTest : public Testing::EngineTest {
public:
    // A fixed start makes the stamps predictable, down to the fraction of a second that has to
    // survive writing and reading.
    DocumentStoreTest() { Engine::WallClock::Set(*Engine::DateTime::Parse("2024-05-01T09:30:12.12345Z")); }

    // Each call reads the file anew, so a second manager sees what was saved and not what the
    // first one holds in memory.
    static std::shared_ptr<IPersistenceManager> Open(bool saveOnExit = false) {
        return PersistenceServices::CreateFilePersistenceManager("stores/one", saveOnExit);
    }

    const std::filesystem::path file = data.Path() / "stores/one/all_data.json";
};

TEST_F(DocumentStoreTest, WritesTheDocumentFormatAndWritesItBackUnchanged) {
    constexpr std::string_view document =
        R"({"DataByKey":{"purse":{"Item1":{"ExpirationDt":"2024-05-01T09:30:22.12345Z","AccessCount":0,)"
        R"("CreatedDt":"2024-05-01T09:30:12.12345Z","LastAccessDt":"0001-01-01T00:00:00",)"
        R"("LastUpdatedDt":"2024-05-01T09:30:12.12345Z"},"Item2":{"Coins":7,"Owner":"Zoé"}}}})";
    // Ten seconds after 12.12345 is the expiry at 22.12345. An entry that was never read carries
    // the zero date, written without a Z.
    Open()->Set("purse", Purse{7, "Zoé"}, 10s);
    EXPECT_EQ(Files::Read(file), document);

    const auto reopened = Open();
    // With the file gone, the next save has to rebuild it from memory alone. Clearing an absent
    // key still saves, and the text must match to the byte although no value was ever asked for as
    // a Purse.
    std::filesystem::remove(file);
    reopened->Clear("absent");
    EXPECT_EQ(Files::Read(file), document);

    reopened->Clear("purse");
    // A store whose last entry is cleared removes its file and does not leave an empty document.
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(DocumentStoreTest, SharesWhatWasSetAndCopiesWhatWasLoaded) {
    const auto store = Open();
    const auto purse = std::make_shared<Purse>();
    // The last argument holds back the save, so the entry lives only in memory for now.
    store->Set("purse", purse, {}, false);
    EXPECT_FALSE(std::filesystem::exists(file));
    purse->Coins = 9;
    // This save writes the whole document. The purse goes along with the 9 coins it has by now,
    // because the store shares the object it was given.
    store->Set("count", 3);
    EXPECT_EQ(store->GetData<PursePtr>("purse"), purse);
    EXPECT_EQ(store->GetData<double>("count"), 3);

    const auto reopened = Open();
    // A value that came from the file is handed out as a copy, so the 100 never reaches the store
    // and the next read gives 9 again.
    reopened->GetData<PursePtr>("purse")->Coins = 100;
    EXPECT_EQ(reopened->GetData<PursePtr>("purse")->Coins, 9);
    EXPECT_EQ(reopened->GetData("count", 0), 3);
    EXPECT_EQ(reopened->GetData<PursePtr>("absent"), nullptr);
}

TEST_F(DocumentStoreTest, ExpiresEntriesAndCountsTheirReads) {
    const auto store = Open();
    const auto created = Engine::DateTime::UtcNow();
    store->Set("brief", 1, 10s);
    // A lifetime of zero means that the entry does not expire.
    store->Set("lasting", 2, 0s);

    Engine::WallClock::Advance(9s);
    EXPECT_EQ(store->GetData("brief", -1), 1);
    EXPECT_EQ(store->GetMetaData("brief")->GetExpirationTs(), 1s);
    // Reading counts in memory but does not save, so the file still says 0.
    EXPECT_EQ(Open()->GetMetaData("brief")->AccessCount, 0);

    Engine::WallClock::Advance(1s);
    // The entry is expired at exactly 10 seconds, not just after them. The default comes back, yet
    // the key stays.
    EXPECT_EQ(store->GetData("brief", -1), -1);
    EXPECT_TRUE(store->HasKey("brief"));
    EXPECT_TRUE(store->IsCacheValid("lasting"));

    Engine::WallClock::Advance(1s);
    // The countdown runs on below zero, while the remaining time in the metadata stops at zero.
    EXPECT_EQ(store->GetCacheCountdown("brief"), -1s);
    EXPECT_EQ(store->GetMetaData("brief")->GetExpirationTs(), 0s);

    // Setting the key again without a lifetime drops the old expiry but keeps the creation date
    // and the read count. That count is 1, and the last access is at 9 seconds, because the read
    // after expiry left no trace. The update is stamped at 9 + 1 + 1 = 11 seconds.
    store->Set("brief", 5);
    const MetaData metaData = Open()->GetAllMetaData()->at("brief");
    EXPECT_EQ(metaData.ExpirationDt, std::nullopt);
    EXPECT_EQ(metaData.AccessCount, 1);
    EXPECT_EQ(metaData.CreatedDt, created);
    EXPECT_EQ(metaData.LastAccessDt, created + 9s);
    EXPECT_EQ(metaData.LastUpdatedDt, created + 11s);
}

TEST_F(DocumentStoreTest, MovesEachDamagedDocumentAsideAndStartsEmpty) {
    // In turn: text that is cut off, no text, a root that is not an object, a missing DataByKey,
    // and a DataByKey that is an array.
    const std::vector<std::string> damaged{
        R"({"DataByKey":{"a":{"Item1":{},"Item2":1)",      "", "[1]", R"({"DataByKez":{}})",
        R"({"DataByKey":[{"a":{"Item1":{},"Item2":1}}]})",
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        Files::Write(file, text);
        const auto store = Open();
        EXPECT_EQ(log.Take("is damaged"), 1);
        EXPECT_FALSE(store->HasKey("a"));
        // This puts a sound document where the damaged one was, ready to be overwritten in the
        // next round.
        store->Set("fresh", true);
    }

    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        kept.push_back(*Files::Read(entry));
    }
    // The copies need names of their own, or a later one would replace an earlier one. The folder
    // also holds the current document, hence a superset.
    EXPECT_THAT(kept, testing::IsSupersetOf(damaged));
}

TEST_F(DocumentStoreTest, ADamagedValueCostsOnlyItsOwnEntry) {
    const std::string text =
        R"({"DataByKey":{"bad":{"Item1":{},"Item2":{"Coins":"many"}},"good":{"Item1":{},"Item2":{"coins":4}}}})";
    Files::Write(file, text);

    // A folder in the way of the draft makes the save fail.
    std::filesystem::create_directory(file.string() + ".tmp");
    // Dropping the bad entry has to be saved. When that fails the error reaches the caller, and
    // the file keeps its old text.
    EXPECT_THROW(Open()->GetData<PursePtr>("bad"), std::system_error);
    EXPECT_EQ(Files::Read(file), text);
    std::filesystem::remove(file.string() + ".tmp");

    EXPECT_EQ(Open()->GetData<PursePtr>("bad"), nullptr);

    EXPECT_EQ(log.Take("is damaged"), 2);
    // The copy holds the complete original text, so the dropped value can still be recovered by
    // hand.
    EXPECT_EQ(Files::Read(file.string() + ".damaged"), text);
    EXPECT_EQ(Open()->GetData<Purse>("good").Coins, 4);
}

TEST_F(DocumentStoreTest, DamagedMetadataCostsOnlyWhatCannotBeRead) {
    // The entries have, in order, a bad date, null metadata, no metadata, a bad expiry, no entry
    // object at all, and nothing wrong.
    const std::string text = R"({"DataByKey":{)"
                             R"("dated":{"Item1":{"AccessCount":3,"CreatedDt":"soon"},"Item2":{"Coins":1}},)"
                             R"("null":{"Item1":null,"Item2":{"Coins":2}},)"
                             R"("bare":{"Item2":{"Coins":3}},)"
                             R"("cached":{"Item1":{"ExpirationDt":"later","AccessCount":2},"Item2":{"Coins":5}},)"
                             R"("lost":7,)"
                             R"("sound":{"Item1":{"AccessCount":5},"Item2":{"Coins":4}}}})";
    Files::Write(file, text);
    // A folder in the way of the draft makes the mending fail, which costs nothing that was read.
    std::filesystem::create_directory(file.string() + ".tmp");
    EXPECT_EQ(Open()->GetData<Purse>("dated").Coins, 1);
    EXPECT_EQ(log.Take("Exception"), 1);
    EXPECT_EQ(Files::Read(file), text);
    std::filesystem::remove(file.string() + ".tmp");

    const auto store = Open();
    EXPECT_EQ(log.Take("is damaged"), 2);
    EXPECT_EQ(Files::Read(file.string() + ".damaged"), text);

    const std::vector<std::pair<std::string, int>> kept{{"dated", 1}, {"null", 2}, {"bare", 3}, {"sound", 4}};
    for (const auto& [key, coins] : kept) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(store->HasKey(key));
        // A date that cannot be read falls back to the zero date, just like one that is absent.
        EXPECT_EQ(store->GetMetaData(key)->CreatedDt, Engine::DateTime());
        EXPECT_EQ(store->GetData<Purse>(key).Coins, coins);
    }
    // The count of 3 was readable beside the bad date, so it survives, and the read above makes it
    // 4.
    EXPECT_EQ(store->GetMetaData("dated")->AccessCount, 4);
    EXPECT_EQ(store->GetMetaData("sound")->AccessCount, 6);
    EXPECT_FALSE(store->HasKey("lost"));
    // An expiry that cannot be read could have passed long ago.
    EXPECT_TRUE(store->HasKey("cached"));
    EXPECT_FALSE(store->IsCacheValid("cached"));
    EXPECT_EQ(store->GetData<Purse>("cached").Coins, 0);

    const auto reopened = Open();
    EXPECT_EQ(log.Take("is damaged"), 0);
    // Six entries less the lost one. The mended document was saved, so opening it reports no more
    // damage.
    EXPECT_EQ(reopened->GetAllMetaData()->size(), 5);
    // The unreadable expiry must be saved as one that has passed. Were it left out, the entry
    // would count as lasting after a restart.
    EXPECT_FALSE(reopened->IsCacheValid("cached"));
    // Still 3, because the mending was saved before the reads, and those were counted only in
    // memory.
    EXPECT_EQ(reopened->GetMetaData("dated")->AccessCount, 3);
    EXPECT_EQ(reopened->GetData<Purse>("null").Coins, 2);
}

TEST_F(DocumentStoreTest, LivesInOnePreferenceOverThePreferenceStorage) {
    Preferences::SetString("old/all_data", "{cut");
    SingleEntryInStorage store("old", PersistenceServices::PreferencesDataStorage(),
                               PersistenceServices::JsonTextSerializer(), PersistenceServices::ManagedTimeProvider(),
                               nullptr, " ");
    store.Set("seconds", 2.0);

    EXPECT_EQ(log.Take("is damaged"), 1);
    EXPECT_EQ(Preferences::GetString("old/all_data.damaged"), "{cut");
    // The whole number keeps its decimal point, so the text still shows a floating-point value.
    EXPECT_THAT(Preferences::GetString("old/all_data"), testing::EndsWith(R"("Item2":2.0}}})"));
}

TEST_F(DocumentStoreTest, SavesAtQuitOnlyWhenAskedToAndStillAlive) {
    const auto saving = Open(true);
    const auto other = Open();
    saving->Set("kept", 1, {}, false);
    other->Set("lost", 1, {}, false);
    // This manager is destroyed at the end of the statement. It saves neither then nor at quit,
    // although it was asked to save on exit.
    Open(true)->Set("gone", 1, {}, false);

    Engine::Scene::Current().Quit();

    EXPECT_THAT(*Open()->GetAllMetaData(), testing::ElementsAre(testing::Key("kept")));
}

class Score : public Persistable<Score> {
public:
    // The store is only pointed to, so it has to outlive the score.
    explicit Score(IPersistenceManager* store = nullptr) { persistenceManager = store; }

    int Best = 0;

    static constexpr auto Fields() { return std::tuple{Engine::Field{"Best", &Score::Best}}; }

private:
    [[nodiscard]] Score GetDefault() const override {
        Score score;
        score.Best = -1;
        return score;
    }
};

TEST_F(DocumentStoreTest, APersistableComesBackAfterARestart) {
    const auto store = Open();
    Score score(store.get());
    // Finding nothing returns false but still resets the object to GetDefault, which is why Best
    // is -1 and not 0.
    EXPECT_FALSE(score.LoadFromCache());
    EXPECT_EQ(score.Best, -1);
    score.Best = 12;
    score.Save();

    const auto reopened = Open();
    Score restored(reopened.get());
    // The key is the name of the class.
    EXPECT_TRUE(reopened->HasKey("Score"));
    EXPECT_TRUE(restored.LoadFromCache());
    EXPECT_EQ(restored.Best, 12);
    EXPECT_EQ(restored.GetCacheExpiration(), std::nullopt);
}

using PreferenceStoreTest = Testing::EngineTest;

TEST_F(PreferenceStoreTest, KeepsEachValueAsJsonUnderItsOwnKey) {
    IPersistenceManager& shared = PersistenceServices::PreferencesPersistenceManager();
    shared.Set("text", "1", 10s);
    shared.Set("flag", true);
    // A blank key is ignored without an error.
    shared.Set(" ", 1);
    PersistenceServices::CreatePreferencesPersistenceManager("p")->Set("k", Purse{3});

    EXPECT_EQ(Preferences::GetString("text"), R"("1")");
    EXPECT_EQ(Preferences::GetString("flag"), "true");
    EXPECT_EQ(Preferences::GetString("p.k"), R"({"Coins":3,"Owner":"nobody"})");
    EXPECT_FALSE(Preferences::HasKey(" "));
    // Preferences hold the bare value with no metadata, so the 10 seconds given above do not make
    // it a valid cache entry.
    EXPECT_FALSE(shared.IsCacheValid("text"));
}

TEST_F(PreferenceStoreTest, KeepsWhatItReadAndClearsOnlyWhatItKnows) {
    Preferences::SetString("p.read", R"({"Coins":3})");
    Preferences::SetString("p.unread", "1");
    const auto store = PersistenceServices::CreatePreferencesPersistenceManager("p");

    // Here the loaded object is shared, unlike in the document store, so a change through the
    // pointer is what SaveAll writes.
    store->GetData<PursePtr>("read")->Coins = 4;
    store->SaveAll();
    EXPECT_EQ(Preferences::GetString("p.read"), R"({"Coins":4,"Owner":"nobody"})");

    store->ClearAll();
    EXPECT_FALSE(store->HasKey("read"));
    // The store knows a key once it was read or set through it. An untouched preference survives
    // ClearAll even under the same prefix.
    EXPECT_TRUE(store->HasKey("unread"));
}

TEST_F(PreferenceStoreTest, AnUnreadableValueGivesTheDefaultAndIsLeftAlone) {
    IPersistenceManager& store = PersistenceServices::PreferencesPersistenceManager();
    // Cut JSON, no text, the wrong type, and a number too large for an int.
    for (const char* text : {"{cut", "", R"("many")", "99999999999"}) {
        SCOPED_TRACE(text);
        Preferences::SetString("count", text);
        EXPECT_EQ(store.GetData("count", 5), 5);
        EXPECT_EQ(log.Take("cannot be read"), 1);
        store.SaveAll();
        // SaveAll must not put the default in place of text that another reader might still
        // understand.
        EXPECT_EQ(Preferences::GetString("count"), text);
    }
}

} // namespace
} // namespace Talvek::Persistence
