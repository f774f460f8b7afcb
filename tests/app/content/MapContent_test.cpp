// The maps against the characters: every prop's height must sit in its
// level's band, or a player could eat it a level early or never at all.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "app/content/ClassicTables.h"
#include "app/content/Templates.h"
#include "platform/engine/Resources.h"

using namespace platform;

TEST(MapContentTest, PropsAreEdibleFromTheirOwnLevelOn) {
    const std::vector<float>& scale = ClassicTables::Get().scaleNum;
    using S = CharacterShape;
    for (const char* map : {"City", "SciFi", "Pirate", "Town"}) {
        const auto text = Resources::LoadText(std::string("maps/") + map + ".json");
        ASSERT_TRUE(text) << map;
        const auto j = nlohmann::json::parse(*text);
        std::set<std::string> kinds;
        std::set<int> levels;
        for (const auto& p : j.at("props")) {
            const int level = p.at("level").get<int>();
            const float h = p.at("size").at(1).get<float>();
            kinds.insert(p.at("kind").get<std::string>());
            levels.insert(level);
            // Drawn: lower than the waist of a grown character of its level
            // (growth stops within 0.1 of the level's size), higher than the
            // level below's, so the picture tells what is food.
            const std::size_t k = static_cast<std::size_t>(level);
            EXPECT_LT(h, S::kEdibleHeight * (scale.at(k) - 0.1f)) << map << " level " << level;
            if (level > 0) {
                EXPECT_GT(h, S::kEdibleHeight * scale.at(k - 1)) << map << " level " << level;
            }
            // The solid body: under the grown eater's capsule, and where the
            // level below's capsule is wider than its mouth.
            const float body = S::BodyHeight(level, scale, h);
            EXPECT_GE(body, h);
            EXPECT_LT(body, S::kBellyHeight * (scale.at(k) - 0.1f)) << map << " level " << level;
            if (level > 0) {
                EXPECT_GT(body, (S::kBellyHeight + S::BlockedRise()) * scale.at(k - 1))
                    << map << " level " << level << ": the level below could reach it with its mouth";
            }
            EXPECT_LT(h / 2, 2.0f) << "bots look for props standing below 2";
        }
        EXPECT_GE(j.at("props").size(), 300u) << map;
        EXPECT_EQ(kinds.size(), 4u) << map;
        EXPECT_GE(levels.size(), 4u) << map;
        EXPECT_GT(j.at("wallHeight").get<float>(), (S::kBellyHeight + S::BlockedRise()) * scale.back())
            << "nobody walks over the walls";
    }
}
