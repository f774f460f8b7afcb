#include "platform/prefs/PrefStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <climits>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <string>

#include "FullDisk.h"
#include "platform/system/AsOtherUser.h"
#include "platform/system/Log.h"
#include "platform/system/ScratchDir.h"

using namespace platform;

namespace {
namespace fs = std::filesystem;
using namespace std::string_literals;

bool Logged(Log::Level level, std::string_view text) {
    for (const auto& line : Log::RecentLines())
        if (line.level == level && line.message.find(text) != std::string::npos) return true;
    return false;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class PrefStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearRecent();
    }
    void TearDown() override { Log::SetEcho(true); }

    // What a fresh start would read: only what has been committed to the file.
    std::unique_ptr<PrefStore> Reopen() const { return std::make_unique<PrefStore>(file); }

    ScratchDir dir;
    fs::path file = dir / "prefs.sqlite3";
};

TEST_F(PrefStoreTest, ValuesSurviveTheFileExactly) {
    const float floats[] = {0.1f,
                            -0.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    const std::string strings[] = {"", "Гоша 🦖", "nul\0inside"s, "it's \"quoted\""};
    {
        PrefStore store(file);
        ASSERT_TRUE(store.IsPersistent());
        store.SetInt("min", INT_MIN);
        store.SetInt("max", INT_MAX);
        for (std::size_t i = 0; i < std::size(floats); ++i)
            store.SetFloat("f" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < std::size(strings); ++i)
            store.SetString("s" + std::to_string(i), strings[i]);
        store.SetString("x'); DROP TABLE prefs; --", "key text is only ever a bound value");
        ASSERT_TRUE(store.Flush());
    }
    const auto back = Reopen();
    EXPECT_EQ(back->GetInt("min"), INT_MIN);
    EXPECT_EQ(back->GetInt("max"), INT_MAX);
    for (std::size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back->GetFloat("f" + std::to_string(i), 42.0f)),
                  std::bit_cast<std::uint32_t>(floats[i]))
            << i;
    for (std::size_t i = 0; i < std::size(strings); ++i)
        EXPECT_EQ(back->GetString("s" + std::to_string(i), "absent"), strings[i]) << i;
    EXPECT_EQ(back->GetString("x'); DROP TABLE prefs; --"), "key text is only ever a bound value");
}

TEST_F(PrefStoreTest, ReadingWithAnotherTypeGivesTheDefault) {
    PrefStore store(file);
    store.SetInt("a", 5);
    EXPECT_EQ(store.GetFloat("a", 7.5f), 7.5f);
    EXPECT_EQ(store.GetString("a", "dflt"), "dflt");
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("absent", -1), -1);

    store.SetString("a", "now text");  // a write with another type replaces the value
    EXPECT_EQ(store.GetInt("a", -1), -1);
    store.Flush();
    EXPECT_EQ(Reopen()->GetString("a"), "now text");
    EXPECT_EQ(Reopen()->GetInt("a", -1), -1);
}

TEST_F(PrefStoreTest, TickCommitsOnceTheOldestChangeIsASecondOld) {
    PrefStore store(file);
    store.Tick(100.0);
    store.SetInt("first", 1);  // stamped 100.0
    store.Tick(100.5);
    store.SetInt("second", 2);  // joins the pending batch
    store.Tick(100.99);
    EXPECT_FALSE(Reopen()->HasKey("first"));
    EXPECT_TRUE(store.HasUnsavedChanges());

    store.Tick(101.0);
    EXPECT_FALSE(store.HasUnsavedChanges());
    const auto committed = Reopen();
    EXPECT_EQ(committed->GetInt("first"), 1);
    EXPECT_EQ(committed->GetInt("second"), 2);

    // The next batch starts its own second.
    store.Tick(101.5);
    store.DeleteKey("first");
    store.Tick(102.4);
    EXPECT_TRUE(Reopen()->HasKey("first"));
    store.Tick(102.5);
    EXPECT_FALSE(Reopen()->HasKey("first"));
}

TEST_F(PrefStoreTest, FlushAndDeletionsReachTheFile) {
    PrefStore store(file);
    store.SetInt("keep", 1);
    store.SetInt("drop", 2);
    store.SetString("old", "x");
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(Reopen()->GetInt("drop"), 2);

    store.DeleteKey("drop");
    store.Flush();
    EXPECT_FALSE(Reopen()->HasKey("drop"));
    EXPECT_TRUE(Reopen()->HasKey("keep"));

    // Delete everything, then write again before the commit: only the new key stays.
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("keep"));
    store.SetInt("fresh", 3);
    store.Flush();
    const auto back = Reopen();
    EXPECT_FALSE(back->HasKey("keep"));
    EXPECT_FALSE(back->HasKey("old"));
    EXPECT_EQ(back->GetInt("fresh"), 3);
}

TEST_F(PrefStoreTest, DestructionFlushes) {
    {
        PrefStore store(file);
        store.SetInt("late", 9);
    }
    EXPECT_EQ(Reopen()->GetInt("late"), 9);
}

// A damaged file gives up every row that can still be read into a fresh
// store, and is kept for inspection under a name of its own.
class DamagedFileTest : public PrefStoreTest {
protected:
    static constexpr int kKeys = 500;

    // The keys fill the table's first leaves; "points", written later, sits on its last one.
    void Fill() {
        {
            PrefStore store(file);
            for (int i = 0; i < kKeys; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
        }
        PrefStore(file).SetInt("points", 564);
    }
    void Clobber(std::streamoff offset, std::size_t bytes) {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(offset);
        f << std::string(bytes, '\xff');
    }
    std::vector<fs::path> CorruptCopies() const {
        std::vector<fs::path> copies;
        for (const auto& e : fs::directory_iterator(dir.path()))
            if (e.path().filename().string().rfind("prefs.sqlite3.corrupt-", 0) == 0 &&
                e.path().filename().string().find("-wal") == std::string::npos)
                copies.push_back(e.path());
        return copies;
    }
    static int KeysKept(const PrefStore& store) {
        int kept = 0;
        for (int i = 0; i < kKeys; ++i) kept += store.HasKey("key" + std::to_string(i)) ? 1 : 0;
        return kept;
    }
};

TEST_F(DamagedFileTest, OneBadPageLosesOnlyItsRows) {
    Fill();
    Clobber(3 * 4096, 4096);  // page 4, whole: the table's first leaf
    const std::string damaged = ReadFile(file);

    PrefStore store(file);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("points"), 564) << "a row on a healthy page is kept";
    const int kept = KeysKept(store);
    EXPECT_LT(kept, kKeys) << "the clobbered page held rows";
    EXPECT_GT(kept, kKeys - 50) << "only that page's rows are gone";
    EXPECT_TRUE(Logged(Log::Level::Error, "was damaged"));
    EXPECT_TRUE(Logged(Log::Level::Error, "your points: 564"));
    EXPECT_TRUE(Logged(Log::Level::Error, "could not be read and are lost: key"));

    const auto copies = CorruptCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(ReadFile(copies[0]) == damaged) << "the damaged file is kept as it was";

    store.SetInt("after", 1);
    store.Flush();
    const auto back = Reopen();
    EXPECT_EQ(back->GetInt("after"), 1);
    EXPECT_EQ(KeysKept(*back), kept) << "the salvaged rows are in the fresh file";
}

// The table's root leads to every leaf; with it gone SQLite reaches no row at
// all, but the leaves themselves are whole and are read page by page.
TEST_F(DamagedFileTest, DamagedRootPageKeepsEveryRowOnTheLeaves) {
    Fill();
    PrefStore(file).SetString("long", std::string(9000, 'L'));  // on overflow pages of its own
    Clobber(1 * 4096, 4096);                                    // page 2: the table's root
    PrefStore store(file);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("points"), 564);
    EXPECT_EQ(KeysKept(store), kKeys);
    EXPECT_EQ(store.GetString("key7"), std::string(100, 'v'));
    EXPECT_EQ(store.GetString("long"), std::string(9000, 'L'));
    EXPECT_TRUE(Logged(Log::Level::Error, "502 saved values were recovered (your points: 564)"));
    EXPECT_TRUE(Logged(Log::Level::Error, "The damaged file is kept as prefs.sqlite3.corrupt-"));
    EXPECT_EQ(CorruptCopies().size(), 1u);
    EXPECT_EQ(KeysKept(*Reopen()), kKeys);
}

// A store cut back to no bytes is not a first start: the player is told, and
// the empty file is kept like any other damaged one.
TEST_F(DamagedFileTest, EmptiedStoreSaysSo) {
    Fill();
    fs::resize_file(file, 0);
    {
        PrefStore look(file, true);
        EXPECT_TRUE(Logged(Log::Level::Error, "the file was empty"));
    }
    Log::ClearRecent();
    PrefStore store(file);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_FALSE(store.HasKey("points"));
    EXPECT_TRUE(Logged(Log::Level::Error, "the file was empty, so nothing could be recovered"));
    EXPECT_EQ(CorruptCopies().size(), 1u);
    store.SetInt("points", 1);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(Reopen()->GetInt("points"), 1);
    Log::ClearRecent();
    (void)Reopen();
    EXPECT_FALSE(Logged(Log::Level::Error, "damaged")) << "a store in use is not taken for an emptied one";
}

TEST_F(DamagedFileTest, GarbageStartsEmptyAndEachDamageKeepsItsOwnCopy) {
    for (int round = 1; round <= 2; ++round) {
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            << std::string(8192, static_cast<char>('a' + round));
        PrefStore store(file);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_FALSE(store.HasKey("key1"));
        EXPECT_EQ(CorruptCopies().size(), static_cast<std::size_t>(round)) << "round " << round;
    }
    std::set<std::string> contents;
    for (const auto& copy : CorruptCopies()) contents.insert(ReadFile(copy));
    EXPECT_EQ(contents.size(), 2u) << "the second damage did not write over the first copy";
}

// A look from outside (the progress report) reads a damaged file's rows but
// leaves the file, and everything beside it, exactly as it found them.
TEST_F(DamagedFileTest, ReadOnlyOpeningSalvagesWithoutTouchingTheFolder) {
    Fill();
    Clobber(3 * 4096, 4096);
    const std::string damaged = ReadFile(file);
    const auto before = std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator());

    PrefStore store(file, true);
    EXPECT_TRUE(store.IsReadOnly());
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("points"), 564);
    EXPECT_GT(KeysKept(store), kKeys - 50);
    store.SetInt("points", 1);
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(ReadFile(file) == damaged);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), before);
}

TEST_F(PrefStoreTest, UnopenableFileKeepsWorkingInMemory) {
    fs::create_directories(file);  // a folder where the file should be
    PrefStore store(file);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(Logged(Log::Level::Error, "in memory"));
    store.SetInt("a", 4);
    store.Tick(10.0);
    EXPECT_EQ(store.GetInt("a"), 4);
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(fs::is_directory(file));
}

// A store the player may not write to is still their progress: it is read
// as it is, and the run says it will not be saved instead of starting empty.
class ReadOnlyStoreTest : public PrefStoreTest, public ::testing::WithParamInterface<fs::perms> {};

TEST_P(ReadOnlyStoreTest, IsReadAndSaysSo) {
    PrefStore(file).SetInt("points", 564);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    OpenToOthers(dir.path(), GetParam());
    if (const std::string why = OtherUserCannotReach(dir.path()); !why.empty()) GTEST_SKIP() << why;
    const std::string before = ReadFile(file);
    const std::string failure = AsOtherUser([&]() -> std::string {
        PrefStore store(file);
        if (!store.IsReadOnly()) return "not read-only";
        if (store.GetInt("points") != 564) return "points " + std::to_string(store.GetInt("points"));
        if (!Logged(Log::Level::Warning, "will not be saved")) return "no warning";
        store.SetInt("points", 1);
        if (!store.Flush()) return "flush failed";
        return {};
    });
    EXPECT_EQ(failure, "");
    EXPECT_TRUE(ReadFile(file) == before);
}

INSTANTIATE_TEST_SUITE_P(Folders, ReadOnlyStoreTest,
                         ::testing::Values(fs::perms::all,  // the folder writable, the file not
                                           fs::perms::owner_all | fs::perms::group_read |
                                               fs::perms::group_exec | fs::perms::others_read |
                                               fs::perms::others_exec),
                         [](const auto& info) {
                             return std::string(info.param == fs::perms::all ? "FolderWritable"
                                                                             : "FolderReadOnly");
                         });

TEST_F(PrefStoreTest, SkipsRowsItCannotRead) {
    {
        PrefStore store(file);
        store.SetInt("good", 1);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO prefs VALUES('wide', 'int', 4294967296);"
                           "INSERT INTO prefs VALUES('odd', 'bool', 1);"
                           "INSERT INTO prefs VALUES('mixed', 'int', 'text');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    const auto back = Reopen();
    EXPECT_EQ(back->GetInt("good"), 1);
    EXPECT_FALSE(back->HasKey("wide"));
    EXPECT_FALSE(back->HasKey("odd"));
    EXPECT_FALSE(back->HasKey("mixed"));
    EXPECT_TRUE(Logged(Log::Level::Warning, "skipped 3"));
}

// While another writer holds the file, the commit fails; nothing is dropped and
// the same changes go in once the file is free again.
TEST_F(PrefStoreTest, FailedCommitKeepsChangesPending) {
    PrefStore store(file);
    store.Tick(0.0);
    store.SetInt("a", 1);
    store.DeleteKey("never-there");

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_TRUE(Logged(Log::Level::Error, "could not save"));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    store.Tick(0.5);  // a retry waits a second after the failure
    EXPECT_TRUE(store.HasUnsavedChanges());
    store.Tick(1.0);
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(Reopen()->GetInt("a"), 1);
}
// A full disk: every flush that fails says so (each match end is one), the
// quiet retries of Tick say it once, nothing already saved is lost, and the
// changes go in as soon as there is room again.
TEST_F(PrefStoreTest, FullDiskKeepsTryingAndSaysSoEachFlush) {
    FullDisk disk;
    auto store = std::make_unique<PrefStore>(file);
    store->Tick(0.0);
    store->SetInt("points", 100);
    ASSERT_TRUE(store->Flush());

    FullDisk::full = true;
    store->SetInt("points", 250);
    store->SetString("gameplaydata_liketextfile", std::string(5000, 'x'));
    for (int matchEnd = 0; matchEnd < 3; ++matchEnd) EXPECT_FALSE(store->Flush());
    for (double t = 1.0; t < 6.0; t += 1.0) store->Tick(t);
    int logged = 0;
    for (const auto& line : Log::RecentLines())
        logged += line.message.find("could not save 2 changes") != std::string::npos ? 1 : 0;
    EXPECT_EQ(logged, 3) << "each flush says so; the quiet retries in between do not";
    EXPECT_TRUE(store->HasUnsavedChanges());
    EXPECT_EQ(Reopen()->GetInt("points"), 100) << "what was saved before is still there";

    FullDisk::full = false;
    EXPECT_TRUE(store->Flush());
    EXPECT_TRUE(Logged(Log::Level::Info, "saving works again"));
    EXPECT_EQ(Reopen()->GetInt("points"), 250);

    FullDisk::full = true;
    store->SetInt("points", 300);
    store.reset();
    EXPECT_TRUE(Logged(Log::Level::Error, "1 changes could not be saved and are lost"));
    FullDisk::full = false;
    EXPECT_EQ(Reopen()->GetInt("points"), 250);
}
}  // namespace
