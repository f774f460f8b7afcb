// The level badges say what each character is to the player, now.
#include "app/looks/LevelBadge.h"

#include <gtest/gtest.h>

#include "match/CharacterFixture.h"
#include "platform/ui/WorldText.h"

using namespace platform;

namespace {
float Luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

class LevelBadgeTest : public CharacterFixture {};
}  // namespace

TEST_F(LevelBadgeTest, BadgesFollowWhatEachCharacterIsToThePlayer) {
    BuildMatch(20, 0);
    Step();
    auto* me = GameObject::FindWithTag("Player")->GetComponent<playerControl>();
    enemy* bots[] = {Spawn<enemy>("enemy0", {5, 0, 0}), Spawn<enemy>("enemy1", {-5, 0, 0}),
                     Spawn<enemy>("enemy2", {0, 0, 5})};
    LevelBadge::Attach(me->gameObject());
    for (enemy* b : bots) LevelBadge::Attach(b->gameObject());
    using R = LevelBadge::Relation;
    struct Case {
        int player;
        int bots[3];
        R expected[3];
    };
    const Case cases[] = {
        {1, {0, 1, 2}, {R::Edible, R::Equal, R::Dangerous}},
        {3, {0, 1, 2}, {R::Edible, R::Edible, R::Edible}},  // the player grew past them all
        {0, {0, 1, 2}, {R::Equal, R::Dangerous, R::Dangerous}},
        {0, {2, 0, 0}, {R::Dangerous, R::Equal, R::Equal}},  // a bot grew
    };
    for (const Case& c : cases) {
        me->scoreLevel = c.player;
        for (int i = 0; i < 3; ++i) bots[i]->scoreLevel = c.bots[i];
        Step();
        for (int i = 0; i < 3; ++i) {
            const auto* text =
                bots[i]->transform()->Find("LevelBadge")->gameObject()->GetComponent<WorldText>();
            const LevelBadge::Style style = LevelBadge::StyleOf(c.expected[i]);
            EXPECT_EQ(text->text, "Lv " + std::to_string(c.bots[i] + 1))
                << "player " << c.player << " bot " << i;
            EXPECT_EQ(text->plateColor, style.plate) << "player " << c.player << " bot " << i;
            EXPECT_EQ(text->mark, style.mark) << "player " << c.player << " bot " << i;
        }
        // The player's own level, shown the same way, as the equal of itself.
        const auto* own = me->transform()->Find("LevelBadge")->gameObject()->GetComponent<WorldText>();
        EXPECT_EQ(own->text, "Lv " + std::to_string(c.player + 1));
        EXPECT_EQ(own->mark, LevelBadge::StyleOf(R::Equal).mark);
        EXPECT_EQ(own->plateColor, LevelBadge::StyleOf(R::Equal).plate);
    }
}

TEST(LevelBadgeSchemeTest, EachRelationHasItsOwnMarkAndAColourThatDiffersInLightness) {
    const auto edible = LevelBadge::StyleOf(LevelBadge::Relation::Edible);
    const auto equal = LevelBadge::StyleOf(LevelBadge::Relation::Equal);
    const auto danger = LevelBadge::StyleOf(LevelBadge::Relation::Dangerous);
    EXPECT_NE(edible.mark, equal.mark);
    EXPECT_NE(edible.mark, danger.mark);
    EXPECT_NE(equal.mark, danger.mark);
    // Told apart without hue: the two that matter most differ in lightness.
    EXPECT_GT(std::abs(Luminance(edible.plate) - Luminance(danger.plate)), 0.2f);
    EXPECT_GE(LevelBadge::kMinPixels, 16.0f) << "readable at 800x600";
}
