/*
 * Feeds the notification store hand-written JSON and checks what it does with numbers its fields
 * cannot hold. Each test writes the file into its own scratch directory, builds a store on that
 * directory, then reads back what survived or schedules something new.
 */
#include "platform/sdk/local/LocalNotificationStore.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/system/Log.h"
#include "platform/system/ScratchDir.h"

using namespace platform;

namespace {
class LocalNotificationStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false); }
    void TearDown() override { Log::SetEcho(true); }

    // The temporary stream closes at the end of the statement, so the text is in the file before a
    // store opens it.
    void Write(const std::string& text) { std::ofstream(dir / LocalNotificationStore::kFileName) << text; }

    ScratchDir dir;
};

// A due time that is a real packed date, with a readable id and badge.
constexpr const char* kGood = R"({"id": 4, "title": "t", "deliveryTime": 5249492000000000000})";

TEST_F(LocalNotificationStoreTest, NumbersOutOfRangeAreRefusedNotConverted) {
    Write(std::string(R"({"nextId": 1e30, "channels": [{"id": "c", "style": 1e30, "privacy": -1e300,
                             "vibrationPattern": [1e30, -5, 7, "x"]}],
          "notifications": [{"id": 1, "deliveryTime": 1e30},
                            {"id": 2, "deliveryTime": 18446744073709551615},
                            {"id": 3, "deliveryTime": "soon"},
                            {"id": 1e30, "deliveryTime": 5249492000000000000, "badgeNumber": 1e30},
                            )") +
          kGood + "]}");
    LocalNotificationStore store(dir.path());
    const auto pending = store.Pending();
    // Ids 1 to 3 are dropped for their due times: two exceed a signed 64-bit number and one is
    // text. The entry with id 1e30 stays because its due time is good.
    ASSERT_EQ(pending.size(), 2u) << "only the entries with a real due time stay";
    EXPECT_EQ(pending[0].notification.id, -1) << "an unreadable id reads as none";
    EXPECT_FALSE(pending[0].notification.badgeNumber);
    EXPECT_EQ(pending[1].notification.id, 4);
    const auto channels = store.Channels();
    ASSERT_EQ(channels.size(), 1u);
    // Of 1e30, -5, 7 and "x" only 7 is kept; the rest are dropped, not clamped.
    EXPECT_EQ(channels[0].vibrationPattern, std::vector<int>{7});
}

TEST_F(LocalNotificationStoreTest, IdsStopAtTheLargestInsteadOfWrapping) {
    Write(R"({"notifications": [{"id": 2147483647, "deliveryTime": 5249492000000000000}]})");
    LocalNotificationStore store(dir.path());
    LocalNotification n;
    n.deliveryTime = DateTime::UtcNow().AddTicks(1);
    // The stored entry already holds the largest 32-bit int, so a next id would overflow.
    EXPECT_EQ(store.Schedule(n), 2147483647);
    EXPECT_EQ(store.Schedule(n), 2147483647);
}
}  // namespace
