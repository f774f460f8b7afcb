// The menu's start flow and hero panel, driven by taps on the real buttons.
#include "progression/menu/MenuButtons.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "app/looks/HeroLooks.h"
#include "app/menu/MenuFixture.h"
#include "game/EnumValues.h"
#include "game/FakeLobbyLoading.h"
#include "game/GameState.h"
#include "platform/render/Camera.h"
#include "platform/render/ModelCatalog.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIRect.h"
#include "progression/heroes/CharacterSelector.h"
#include "support/ParamName.h"

using namespace platform;

namespace {
// Prices on screen group their thousands with a no-break space, so 2500 reads as "2", this
// character and "500". An ordinary space in an expected text would not compare equal.
constexpr const char* kNbsp = "\u00a0";

// One row holds the balance the menu opens with, the mode, and whether the extra minute must be
// offered in place of going straight to loading.
struct OfferCase {
    int points;
    GameMode mode;
    bool offered;
};
// GoogleTest finds this by argument-dependent lookup and prints a row as, say, "500 points battle"
// instead of its raw bytes.
inline void PrintTo(const OfferCase& c, std::ostream* os) {
    *os << c.points << " points " << (c.mode == GameMode::battle ? "battle" : "classic");
}

class MenuOfferTest : public MenuFixture, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(MenuOfferTest, TheExtraMinuteIsOfferedFrom500PointsInClassicOnly) {
    const OfferCase c = GetParam();
    PlayerPrefs::SetInt("AdditionalMinute", 1);  // left from an earlier match
    GameState::setCurrentMode(c.mode);
    OpenMenu(c.points);
    ASSERT_TRUE(Press("Main/PlayButton", 1));
    EXPECT_EQ(Shown("AdditionalTime"), c.offered);
    EXPECT_EQ(Shown("LoadingPanel"), !c.offered);
    if (!c.offered) {
        // The 1 stored before the menu opened must have been overwritten, so a match started
        // without the offer cannot inherit a minute. The default of -1 tells a missing key from a
        // written 0.
        EXPECT_EQ(PlayerPrefs::GetInt("AdditionalMinute", -1), 0);
    }
}

// 499 and 500 sit on either side of the limit. The battle row has enough points, so only its mode
// can withhold the offer.
INSTANTIATE_TEST_SUITE_P(Balances, MenuOfferTest,
                         ::testing::Values(OfferCase{499, GameMode::normal, false},
                                           OfferCase{500, GameMode::normal, true},
                                           OfferCase{500, GameMode::battle, false}),
                         ReadableParamName());

TEST_F(MenuFixture, BuyingTheExtraMinuteSpends500AndDecliningKeepsThePoints) {
    OpenMenu(800);
    Press("Main/PlayButton", 1);
    ASSERT_TRUE(Press("AdditionalTime/Buy", 1));
    // 800 less the 500 the minute costs leaves 300.
    EXPECT_EQ(Points(), 300);
    EXPECT_EQ(PlayerPrefs::GetInt("AdditionalMinute", -1), 1);
    EXPECT_FALSE(Shown("AdditionalTime"));
    EXPECT_TRUE(Shown("LoadingPanel"));
}

TEST_F(MenuFixture, AcceptingWithTooFewPointsStartsWithoutTheMinute) {
    PlayerPrefs::SetInt("AdditionalMinute", 1);
    OpenMenu(500);
    Press("Main/PlayButton", 1);
    // 500 points were enough to bring the offer up, but 499 remain when Buy is tapped, so the
    // price has to be checked again at the tap.
    CurrencyController::Instance()->SpendPoints(1);  // the balance drops while the offer is up
    ASSERT_TRUE(Press("AdditionalTime/Buy", 1));
    // Nothing is taken from a balance that is too small: it stays at 499, the stale 1 goes back to
    // 0, and the match still starts loading.
    EXPECT_EQ(Points(), 499);
    EXPECT_EQ(PlayerPrefs::GetInt("AdditionalMinute", -1), 0);
    EXPECT_TRUE(Shown("LoadingPanel"));
}

TEST_F(MenuFixture, ALockedHeroShowsItsPriceAndCannotBeBoughtShortOfIt) {
    // The balance is one point below the price, the tightest case in which the buy button is shown
    // but takes no press.
    OpenMenu(2499);
    Press("Main/NextHero");
    Press("Main/NextHero");  // Gunner, 2 500 points
    EXPECT_EQ(TextAt("Main/HeroName"), "Gunner");
    EXPECT_TRUE(Shown("Main/HeroLocked"));
    EXPECT_TRUE(Shown("Main/HeroLocked/BuyButton"));
    EXPECT_FALSE(At("Main/HeroLocked/BuyButton")->GetComponent<Button>()->IsInteractable());
    EXPECT_EQ(TextAt("Main/HeroLocked/BuyButton/Price"), std::string("2") + kNbsp + "500");
    EXPECT_FALSE(Press("Main/HeroLocked/BuyButton"));
    EXPECT_EQ(Points(), 2499);
    EXPECT_TRUE(Shown("Main/HeroLocked"));
}

// The lock panel keeps clear of what a player looks at on every screen: the
// locked hero's whole model and the menu's other controls (PLAY, which it
// stands in for, aside).
TEST_F(MenuFixture, TheLockPanelCoversNeitherTheHeroNorTheOtherControls) {
    HeroLooks::RegisterModels();
    OpenMenu();
    // The comparisons are strict, so rectangles that only share an edge do not overlap: with a
    // ending at x 100 and b starting there, 100 < 100 is false.
    auto overlap = [](const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    const char* others[] = {
        "Balance",  "QuestsButton", "YourName", "SettingsButton", "PrivacyButton", "GameServicesButtons",
        "HeroName", "PrevHero",     "NextHero", "Skins",          "ModeButton",    "MapButton"};
    // 800x600 is a 4:3 screen and the other two are 16:9, so the layout is tried in two
    // proportions.
    for (const auto& [w, h] : {std::pair{800, 600}, {1280, 720}, {1920, 1080}}) {
        Screen::SetSize(w, h);
        // Counting starts at 1 because the first hero is the one already on display and is not
        // locked. Each press moves one hero on, so k keeps naming the hero shown.
        for (std::size_t k = 1; k < EnumValues::heroes.size(); ++k) {
            Press("Main/NextHero", 2);
            const DinoType hero = EnumValues::heroes[k];
            const std::string where = ToString(hero) + " at " + std::to_string(w) + "x" + std::to_string(h);
            ASSERT_TRUE(Shown("Main/HeroLocked")) << where;
            GameObject* holder = GameObject::FindWithTag("dinoHolder");
            Transform* body = holder ? holder->transform()->Find(ToString(hero) + "Menu/Body") : nullptr;
            const auto* parts = ModelCatalog::Find(HeroLooks::ModelName(hero));
            ASSERT_TRUE(body && parts) << where;
            const ModelCatalog::Bounds b = ModelCatalog::BoundsOf(*parts);
            // Only the height is halved: adding this to the centre of the bounds gives the top of
            // the model, subtracting it gives the bottom. Both points are in the body's own space
            // and go through its transform before the camera projects them.
            const Vec3 half{0, b.size.y / 2, 0};
            const float head = Camera::main()->WorldToScreenPoint(body->TransformPoint(b.center + half)).y;
            const float feet = Camera::main()->WorldToScreenPoint(body->TransformPoint(b.center - half)).y;
            const Rect panel = At("Main/HeroLocked")->GetComponent<UIRect>()->ScreenRect();
            // Screen y grows upwards here. With the head at 400 and the feet at 100, a panel
            // starting at 20 and 60 high ends at 80, below the feet, and passes; one starting at
            // 90 fails.
            EXPECT_TRUE(panel.y > head || panel.y + panel.height < feet) << where;
            for (const char* other : others)
                EXPECT_FALSE(
                    overlap(panel, At(std::string("Main/") + other)->GetComponent<UIRect>()->ScreenRect()))
                    << other << ", " << where;
        }
        // Goes back as many heroes as the loop above went forward, so the next screen size starts
        // from the first hero again.
        for (std::size_t k = 1; k < EnumValues::heroes.size(); ++k) Press("Main/PrevHero", 2);
    }
    // The screen size is shared by the whole process, so it is put back for the tests that follow.
    Screen::ResetToHeadless();
}

struct LockedCase {
    int points;
    int steps;  // Next presses from Drinker
    // The exact text of the panel, empty when the balance already covers the price.
    std::string missing;
};

class LockedHeroTest : public MenuFixture, public ::testing::WithParamInterface<LockedCase> {};

// A locked hero is bought, never played: PLAY takes no press, and the panel
// says what the balance lacks.
TEST_P(LockedHeroTest, PlayTakesNoPressAndThePanelSaysWhatIsMissing) {
    const LockedCase c = GetParam();
    OpenMenu(c.points);
    for (int i = 0; i < c.steps; ++i) Press("Main/NextHero");
    EXPECT_TRUE(Shown("Main/HeroLocked"));
    EXPECT_EQ(TextAt("Main/HeroLocked/PointsMissing"), c.missing);
    EXPECT_FALSE(Press("Main/PlayButton", 1));
    EXPECT_FALSE(Shown("LoadingPanel"));
    EXPECT_FALSE(Shown("AdditionalTime"));
    // A start that slipped through would change the scene only after some loading time, so three
    // seconds pass before the scene is checked.
    StepSeconds(3);
    EXPECT_EQ(Scene(), "main");

    Press("Main/PrevHero");  // one step back, still locked unless it is Drinker
    // One step back from the first locked hero is Drinker, which can be played. From three steps
    // it is the second locked hero, so PLAY must still refuse.
    EXPECT_EQ(At("Main/PlayButton")->GetComponent<Button>()->IsInteractable(), c.steps == 1);
}

// The hero one step away costs 500: 499 points leave 1 missing, which also checks the singular
// "point", and 600 leave nothing to report.
INSTANTIATE_TEST_SUITE_P(
    Balances, LockedHeroTest,
    ::testing::Values(LockedCase{0, 3, std::string("5") + kNbsp + "000 more points to unlock"},  // Mask
                      LockedCase{499, 1, "1 more point to unlock"},                              // Fat_Zombie
                      LockedCase{600, 1, ""}));  // affordable: the buy button is the way on

// Keeps each purchase announced, in order, so that the size of the list shows whether the event
// fired exactly once.
struct Bought {
    std::vector<std::pair<std::string, int>> seen;
    void On(const std::string& hero, int price) { seen.emplace_back(hero, price); }
};

TEST_F(MenuFixture, BuyingBoyWithExactlyItsPriceLeavesNothingAndUnlocksIt) {
    // The stored choice is read when the menu opens, so it is set first and Boy is on display
    // without any Next presses.
    PlayerPrefs::SetString("Dinosaur", "Boy");
    Bought bought;
    // Kept in a variable so that the same delegate can be handed to Remove once the purchase is
    // made.
    const auto listener = Delegate<const std::string&, int>::Bind<&Bought::On>(&bought);
    MenuButtons::OnHeroBought.Add(listener);
    OpenMenu(200000);
    EXPECT_EQ(TextAt("Main/HeroName"), "Boy");
    EXPECT_EQ(TextAt("Main/HeroLocked/BuyButton/Price"), std::string("200") + kNbsp + "000");
    ASSERT_TRUE(Press("Main/HeroLocked/BuyButton"));
    MenuButtons::OnHeroBought.Remove(listener);
    EXPECT_EQ(Points(), 0);
    EXPECT_FALSE(Shown("Main/HeroLocked"));
    EXPECT_TRUE(At("Main/PlayButton")->GetComponent<Button>()->IsInteractable());
    // The unlock is saved under the hero's own name as the text "true", not as a number.
    EXPECT_EQ(PlayerPrefs::GetString("Boy", ""), "true");
    ASSERT_EQ(bought.seen.size(), 1u);
    EXPECT_EQ(bought.seen[0], std::make_pair(std::string("Boy"), 200000));
}

TEST_F(MenuFixture, TheFakeLobbyCountsItsDotsThenLoadsTheChosenMap) {
    GameState::setCurrentMap(static_cast<int>(Map::Pirate));
    OpenMenu();
    Press("Main/PlayButton", 0);
    std::vector<std::string> texts;
    // The limit of 400 steps ends the test if the lobby never does.
    for (int i = 0; i < 400 && Scene() == "main"; ++i) {
        Step();
        // Once the map has loaded, the menu's label is no longer there to be read.
        if (Scene() != "main") break;
        const std::string t = TextAt("LoadingPanel/LoadingText");
        // A text is noted only when it differs from the last one, so the list holds the changes of
        // the label and not one entry for each frame.
        if (texts.empty() || texts.back() != t) texts.push_back(t);
    }
    EXPECT_EQ(Scene(), "Pirate");
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Creating Lobby ");
    EXPECT_EQ(texts[1], "Creating Lobby .");
    // rfind with position 0 can match only at the start, which makes it a "starts with" check that
    // ignores the dots.
    EXPECT_EQ(texts.back().rfind("Connecting", 0), 0u);
}

TEST_F(MenuFixture, WithNoFakeLoadingTimeOnlyTheConnectingPhaseRuns) {
    GameSettings::instance->GameFakeLoadingTime = 0;
    OpenMenu();
    Press("Main/PlayButton", 0);
    bool sawLobby = false, sawConnecting = false;
    for (int i = 0; i < 200 && Scene() == "main"; ++i) {
        Step();
        const std::string t = TextAt("LoadingPanel/LoadingText");
        // The flags gather over the frames, so a lobby text seen in even a single frame fails the
        // test.
        sawLobby |= t.rfind("Creating Lobby ", 0) == 0;
        sawConnecting |= t.rfind("Connecting ", 0) == 0;
    }
    EXPECT_FALSE(sawLobby);
    EXPECT_TRUE(sawConnecting);
    EXPECT_NE(Scene(), "main");
}

// A loading time so long that the lobby would never end keeps the default.
class EndlessLoadingTest : public MenuFixture, public ::testing::WithParamInterface<float> {};

TEST_P(EndlessLoadingTest, KeepsTheDefault) {
    GameSettings::instance->GameFakeLoadingTime = GetParam();
    OpenMenu();
    Press("Main/PlayButton", 0);
    // The limit is the real check: a lobby that took the given time at its word would still be in
    // "main" after 300 steps.
    for (int i = 0; i < 300 && Scene() == "main"; ++i) Step();
    EXPECT_NE(Scene(), "main");
}
// Two of the rows are huge but ordinary numbers, so refusing infinity alone would not be enough.
INSTANTIATE_TEST_SUITE_P(Times, EndlessLoadingTest,
                         ::testing::Values(1e30f, std::numeric_limits<float>::max(),
                                           std::numeric_limits<float>::infinity(), 1e9f));

TEST_F(MenuFixture, RandomMapsHideTheMapButtonAndPlayAnotherMap) {
    TestSettings::instance->RandomMapOnEachPlay = true;
    // Town is made the current map so that the checks below can tell a newly drawn map from the
    // one already chosen.
    GameState::setCurrentMap(static_cast<int>(Map::Town));
    OpenMenu();
    EXPECT_FALSE(Shown("Main/MapButton"));
    Press("Main/PlayButton", 0);
    StepSeconds(4);
    EXPECT_NE(Scene(), "main");
    EXPECT_NE(Scene(), "Town");
    EXPECT_EQ(Scene(), GameState::GetMapName());  // the drawn map is the current one now
}
}  // namespace
