#include "progression/achievements/GpgController.h"

#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "progression/achievements/AchievementsFixture.h"
#include "progression/achievements/GameServicesButtons.h"

using namespace platform;

namespace {
class GpgControllerTest : public AchievementsFixture {
protected:
    Button* MenuButton(const char* name) { return GameObject::Find(name)->GetComponent<Button>(); }
};

TEST_F(GpgControllerTest, OneControllerLivesAndSubscribesOnce) {
    auto* first = MakeController();
    auto* second = GameObject::Create("Gpg2")->AddComponent<GpgController>();
    Step(2);
    EXPECT_EQ(GpgController::Instance(), first);
    EXPECT_EQ(FindObjectsOfType<GpgController>().size(), 1u);
    EXPECT_EQ(GameServices::OnFirstLoginSuccess.Count(), 1u);
    EXPECT_TRUE(first->gameObject()->persistent());
    (void)second;
}

TEST_F(GpgControllerTest, FirstSignInResendsOnlyWhatWasMarked) {
    MakeController({{"a", "ios.a"}, {"b", "ios.b"}, {"c", "ios.c"}});
    PlayerPrefs::SetString("b", "Earned before sign-in");
    GameServices::OpenAchievements();
    fake->AnswerNext(true);
    AnswerFor(4.0);
    EXPECT_EQ(PlayerPrefs::GetString("FirstLogin"), "true");
    EXPECT_EQ(fake->Reports(), (Strings{"progress b 100"}));
    EXPECT_EQ(PlayerPrefs::GetString("UnlockOnce_b"), "b");
}

TEST_F(GpgControllerTest, ResentUnlocksAreASecondApart) {
    MakeController({{"a", ""}, {"b", ""}, {"c", ""}});
    PlayerPrefs::SetString("a", "A");
    PlayerPrefs::SetString("c", "C");
    GameServices::OpenAchievements();
    fake->AnswerNext(true);
    Step();  // first login: the re-send starts
    EXPECT_EQ(fake->Reports(), (Strings{"progress a 100"}));
    AnswerFor(0.9);
    EXPECT_EQ(fake->Reports().size(), 1u);
    AnswerFor(0.2);
    EXPECT_EQ(fake->Reports(), (Strings{"progress a 100", "progress c 100"}));
}

TEST_F(GpgControllerTest, AnUnlockWhileSignedOutIsMarkedAndSentAtTheFirstSignIn) {
    auto* gpg = MakeController({{"eat_rats", ""}});
    gpg->UnlockGpgAchievement("eat_rats", "Eat 5 Rats");
    EXPECT_TRUE(fake->Reports().empty());
    EXPECT_EQ(PlayerPrefs::GetString("eat_rats"), "Eat 5 Rats");

    gpg->OpenAchievements();
    fake->AnswerNext(true);
    AnswerFor(1.0);
    EXPECT_EQ(fake->Reports(), (Strings{"progress eat_rats 100"}));
}

TEST_F(GpgControllerTest, WhatWasSentOrIsNoBetterSendsNothing) {
    auto* gpg = MakeController();
    fake->signedIn = true;
    PlayerPrefs::SetString("UnlockOnce_eat_rats", "eat_rats");
    PlayerPrefs::SetInt("Halvorn.GPG_Leaderboard_games_Rat", 15);
    gpg->UnlockGpgAchievement("eat_rats", "Eat 5 Rats");
    gpg->UpdateLeaderboard("games_Rat", 12);
    EXPECT_TRUE(fake->Reports().empty());
    gpg->UpdateLeaderboard("games_Rat", 16);
    EXPECT_EQ(fake->Reports(), (Strings{"score games_Rat 16"}));
}

TEST_F(GpgControllerTest, MenuButtonsOpenTheScreensThroughTheController) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameServicesButtons::AddTo(canvas->transform(), {1, 1}, {-166, -145}, {292, 122});
    Step();
    MenuButton(GameServicesButtons::kAchievements)->Click();
    EXPECT_TRUE(fake->calls.empty()) << "no controller yet: nothing";

    MakeController();
    MenuButton(GameServicesButtons::kLeaderboards)->Click();
    EXPECT_EQ(fake->calls.back(), "sign-in");
    fake->AnswerNext(true);
    AnswerFor(0.7);
    EXPECT_EQ(fake->leaderboardsShown, 1);
    MenuButton(GameServicesButtons::kAchievements)->Click();
    EXPECT_EQ(fake->achievementsShown, 1) << "signed in: at once";
}
}  // namespace
