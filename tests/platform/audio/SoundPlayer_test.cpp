#include "platform/audio/SoundPlayer.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioClips.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
class SoundPlayerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* go = GameObject::Create("gameManage");
        player = go->AddComponent<SoundPlayer>();
        player->sounds.push_back({"kill", "sfx/kill_crunch", 0.7f});
    }
    void TearDown() override {
        AudioClips::Clear();
        EngineFixture::TearDown();
    }
    SoundPlayer* player = nullptr;
};

TEST_F(SoundPlayerTest, PlaysNamedSoundsAndRemembersThem) {
    ASSERT_TRUE(player->Play("kill"));
    Step();
    ASSERT_TRUE(player->Play("kill"));  // overlaps the first on another voice
    EXPECT_TRUE(player->IsPlaying("kill"));
    EXPECT_FALSE(player->IsPlaying("levelup"));

    const auto plays = player->lastPlays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "sfx/kill_crunch");
    EXPECT_LT(plays[0].time, plays[1].time);
    EXPECT_EQ(player->playCount("kill"), 2u);

    int busy = 0;
    for (auto* s : player->gameObject()->GetComponents<AudioSource>()) {
        busy += s->isPlaying();
        EXPECT_FLOAT_EQ(s->volume, 0.7f);
    }
    EXPECT_EQ(busy, 2);

    player->Play("levelup");  // unmapped: the clip of that name
    EXPECT_EQ(player->lastPlays().back().clip, "levelup");
}

TEST_F(SoundPlayerTest, VoicesAreCappedAndHistoryKeepsTheLatest) {
    player->voices = 2;
    for (int i = 0; i < 20; ++i) player->Play("s" + std::to_string(i));
    EXPECT_EQ(player->gameObject()->GetComponents<AudioSource>().size(), 2u);
    const auto plays = player->lastPlays();
    ASSERT_EQ(plays.size(), SoundPlayer::kHistory);
    EXPECT_EQ(plays.front().name, "s4");
    EXPECT_EQ(plays.back().name, "s19");
    EXPECT_EQ(player->playCount(), 20u);
    EXPECT_EQ(player->playCount("s0"), 1u);

    player->gameObject()->SetActive(false);
    EXPECT_FALSE(player->Play("kill"));
    EXPECT_EQ(player->playCount("kill"), 0u);
}
}  // namespace
