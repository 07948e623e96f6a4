/*
 * Runs four storages through one shared interface, then takes the file-backed ones to their edges:
 * text encodings, a write that breaks off halfway, and keys that point outside the data folder.
 * The storages come from static accessors, so the fixture's data folder is what the tests look
 * into directly.
 */
#include <csignal>

#include <sys/resource.h>

#include "engine/system/storage/Files.h"
#include "framework/core/persistence/PersistenceServices.h"
#include "framework/core/persistence/storage/IDataStorage.h"
#include "tests/support/Fixtures.h"

namespace Talvek::Persistence {
namespace {

using namespace std::string_literals;
using DataStorageTest = Testing::EngineTest;

TEST_F(DataStorageTest, EveryKindWritesReadsAndDeletes) {
    for (IDataStorage* storage :
         {&PersistenceServices::TextDataStorage(), &PersistenceServices::BinaryDataStorage(),
          &PersistenceServices::PreferencesDataStorage(), &PersistenceServices::RamDataStorage()}) {
        SCOPED_TRACE(storage->Id());
        EXPECT_EQ(storage->Read("a/b"), std::nullopt);
        storage->Delete("a/b");

        storage->Write({{"a/b", "a longer text"}, {"c", "other"}});
        storage->WriteAsync("a/b", "é").get();
        EXPECT_EQ(storage->ReadAsync("a/b").get(), "é");
        EXPECT_TRUE(storage->HasKey("c"));

        storage->Delete(std::vector{"a/b"s, "c"s});
        EXPECT_FALSE(storage->HasKey("a/b") || storage->HasKey("c"));
    }
}

TEST_F(DataStorageTest, ATextFileIsNamedByItsKeyAndMayHaveAByteOrderMark) {
    // The same letter comes as plain UTF-8, UTF-8 with a mark, and UTF-16 in both byte orders. The
    // s suffix matters, because a plain literal would end at the embedded zero byte.
    for (const std::string& bytes : {"é"s, "\xEF\xBB\xBFé"s, "\xFF\xFE\xE9\0"s, "\xFE\xFF\0\xE9"s}) {
        Engine::Files::Write(data.Path() / "a/b", bytes);
        EXPECT_EQ(PersistenceServices::TextDataStorage().Read("a/b"), "é");
        EXPECT_EQ(PersistenceServices::BinaryDataStorage().Read("a/b"), bytes);
    }
}

TEST_F(DataStorageTest, AWriteThatFailsHalfwayLeavesTheOldContent) {
    IDataStorage& storage = PersistenceServices::TextDataStorage();
    storage.Write("save", "old");

    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    const rlimit nearlyFull{100, original.rlim_max};
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. Ignored,
    // it lets the write fail with an error instead: 1000 bytes do not fit into 100.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    auto write = storage.WriteAsync({{"before", "1"}, {"save", std::string(1000, 'x')}, {"after", "2"}});
    setrlimit(RLIMIT_FSIZE, &original);

    EXPECT_THROW(write.get(), std::system_error);
    EXPECT_EQ(storage.Read("save"), "old");
    // Entries are written in the order given, and the first failure stops the rest.
    EXPECT_TRUE(storage.HasKey("before"));
    EXPECT_FALSE(storage.HasKey("after"));
}

TEST_F(DataStorageTest, RefusesAKeyThatLeavesTheDataFolder) {
    const Testing::TemporaryFolder outside;
    const auto victim = outside.Path() / "victim";
    Engine::Files::Write(victim, "mine");

    IDataStorage& storage = PersistenceServices::BinaryDataStorage();
    // One key is an absolute path, the other climbs out with .. behind an ordinary first folder.
    for (const std::string& key : {victim.string(), "world_/../" + victim.lexically_relative(data.Path()).string()}) {
        SCOPED_TRACE(key);
        EXPECT_THROW(storage.Write(key, "theirs"), std::invalid_argument);
        EXPECT_THROW(std::ignore = storage.Read(key), std::invalid_argument);
        EXPECT_THROW(storage.Delete(key), std::invalid_argument);
    }
    EXPECT_EQ(Engine::Files::Read(victim), "mine");
}

} // namespace
} // namespace Talvek::Persistence
