// The widget, the confirmation window and the controller, as a player meets
// them: taps, OK and Cancel, and what reaches the URL opener.
#include <gtest/gtest.h>

#include <algorithm>

#include "CrossPromotionFixture.h"
#include "framework/core/utilities/MainThreadQueue.h"
#include "framework/crosspromotion/CPBuilder.h"
#include "framework/crosspromotion/CPConfirmationWindow.h"
#include "framework/crosspromotion/CPNotification.h"
#include "framework/crosspromotion/CPWidget.h"
#include "framework/fire/Analytics.h"
#include "framework/fire/RecordingAnalytics.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "platform/video/VideoPlayer.h"

namespace {
using namespace Halvorn::Core::CrossPromotion;

// Adds the widget and the window to the shared fixture. Both accessors go through app->view() on
// each call, so a test that builds the menu again gets the new objects and not pointers to the old
// ones.
class CPPresentationTest : public CrossPromotionFixture {
protected:
    CPWidget* widget() { return app->view()->widget.get(); }
    CPConfirmationWindow* window() { return app->view()->confirmationWindow.get(); }
    // Steps frames until the named game is current, the widget is active and its image shows that
    // game's own medium. A video game must show the video texture, any other the texture named
    // after its icon. False means the default 5 seconds ran out.
    bool WidgetShows(const std::string& name) {
        return StepUntil([&] {
            const Game* game = app->model()->currentGame;
            // The name comes first because Current() gives "" when there is no game: with a
            // non-empty name this returns before the game pointer is used below.
            if (Current() != name || !widget()->widget->activeSelf()) return false;
            const std::string& shown = widget()->image->texture;
            return game->IsVideoEnabled ? shown == CPWidget::kVideoTexture
                                        : game->Icon && shown == game->Icon->name;
        });
    }
    bool WindowOpen() { return window()->window->activeSelf(); }
    void Tap() { ASSERT_TRUE(widget()->button->Click()); }
    // Builds the expected link with the same GetDownloadUrl the game uses, so these tests check
    // which game was opened. The text of the link is checked in Records_test.cpp.
    static std::string StoreLink(const std::string& bundle) {
        Game game;
        game.PlayStoreBundle = bundle;
        return game.GetDownloadUrl();
    }
};

TEST_F(CPPresentationTest, WidgetShowsEachGamesMediumAndRefreshesOnItsTimer) {
    Serve("/games.json", ThreeGames());
    StartApp();
    EXPECT_FALSE(widget()->widget->activeSelf()) << "hidden until there is something to show";
    ASSERT_TRUE(WidgetShows("A"));
    EXPECT_EQ(widget()->image->texture, app->model()->currentGame->Icon->name);
    EXPECT_TRUE(widget()->image->enabled());
    EXPECT_TRUE(widget()->advertisngLabel->activeSelf());
    EXPECT_FALSE(widget()->videoPlayer->enabled());

    // The interval was taken when the widget woke (180 s, before the catalogue).
    widget()->setEnabled(false);
    // Switching the widget off and on makes it read the interval again; without this the wait for
    // B would still run on the 180 s.
    widget()->setEnabled(true);  // now it takes the catalogue's 30 s
    StepSeconds(29);
    EXPECT_EQ(Current(), "A");
    ASSERT_TRUE(WidgetShows("B"));  // the refresh comes at 30 s
    EXPECT_EQ(widget()->image->texture, CPWidget::kVideoTexture);
    EXPECT_TRUE(widget()->videoPlayer->enabled());
    // The texture can be in place before playback runs, so playing is waited for separately. The
    // width of 64 below is that of the 64 x 48 clip the fixture serves.
    ASSERT_TRUE(StepUntil([&] { return widget()->videoPlayer->isPlaying(); }));
    EXPECT_EQ(widget()->videoPlayer->width(), 64);
    EXPECT_TRUE(widget()->videoPlayer->isLooping);
}

TEST_F(CPPresentationTest, TapWithTheWindowThenCancelOrOk) {
    Serve("/games.json", ThreeGames());
    // The fixture has no route for the two full-size media and would answer 404, so they must be
    // in place before the window asks for them.
    Serve("/a/full.png", TestMedia::Png(1280, 720));
    Serve("/b/full.mp4", TestMedia::Mp4(128, 72, 6, 12));
    StartApp();
    ASSERT_TRUE(WidgetShows("A"));
    EXPECT_FALSE(WindowOpen());
    Tap();
    ASSERT_TRUE(WindowOpen());
    EXPECT_EQ(window()->title->text, "A");
    EXPECT_TRUE(window()->description->gameObject()->activeSelf());
    EXPECT_EQ(window()->description->text, "Race the tide.");
    EXPECT_EQ(window()->okButtonLabel->text, "OK");
    EXPECT_EQ(window()->cancelButtonLabel->text, "Cancel");
    // The full picture replaces the icon and fits its width: 1280 x 720 at 300 high.
    ASSERT_TRUE(StepUntil([&] { return Hits("/a/full.png") == 1 && window()->icon->texture != ""; }));
    // 300 * 1280 / 720 is 533.33, and the fraction is dropped.
    ASSERT_TRUE(StepUntil([&] { return window()->icon->GetComponent<UIRect>()->sizeDelta.x == 533; }));
    // The file is stored as a.png although the address it came from ends in full.png.
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "fullTexture" / "a.png"));

    ASSERT_TRUE(window()->cancelButton->Click());
    EXPECT_FALSE(WindowOpen());
    EXPECT_TRUE(opened.empty());
    // No frame has run since the click, so closing the window is immediate while the change to B
    // is not.
    EXPECT_EQ(Current(), "A") << "the model moves on a later frame";
    ASSERT_TRUE(WidgetShows("B"));

    // B has no description: the window shows without it; OK opens the current game's page.
    Tap();
    ASSERT_TRUE(WindowOpen());
    EXPECT_FALSE(window()->description->gameObject()->activeSelf());
    EXPECT_EQ(window()->icon->texture, CPConfirmationWindow::kVideoTexture);
    // The small 64 x 48 video sizes the icon first, then the full 128 x 72 one.
    auto width = [&] { return window()->icon->GetComponent<UIRect>()->sizeDelta.x; };
    // At 300 high, 64 x 48 gives 300 * 64 / 48 = 400 and 128 x 72 gives 533. The two waits must
    // stay in this order, since 400 can be seen only until the full video takes over.
    ASSERT_TRUE(StepUntil([&] { return width() == 400; }));
    ASSERT_TRUE(StepUntil([&] { return width() == 533; }));
    EXPECT_EQ(window()->videoPlayer->url, (dir / "data" / "fullVideo" / "B.mp4").string());
    EXPECT_TRUE(window()->videoPlayer->isPlaying());
    ASSERT_TRUE(window()->okButton->Click());
    EXPECT_FALSE(WindowOpen());
    // Comparing the whole list also proves that OK opened one page and that the earlier Cancel
    // added none.
    EXPECT_EQ(opened, std::vector<std::string>{StoreLink("com.maker.b")});
    ASSERT_TRUE(WidgetShows("C"));
}

TEST_F(CPPresentationTest, OkWhileTheRotationMovedOpensTheGameTheWindowShows) {
    Serve("/games.json", ThreeGames());
    StartApp();
    ASSERT_TRUE(WidgetShows("A"));
    Tap();
    ASSERT_TRUE(WindowOpen());
    // Moves the rotation on while the window is still open, so the widget shows B and the window
    // A. OK must follow the window's game, hence the link for com.maker.a below.
    widget()->CallRefresh();
    ASSERT_TRUE(WidgetShows("B"));
    EXPECT_EQ(window()->title->text, "A");
    ASSERT_TRUE(window()->okButton->Click());
    EXPECT_EQ(opened, std::vector<std::string>{StoreLink("com.maker.a")});
}

TEST_F(CPPresentationTest, TapGoesStraightToTheStoreWhenTheCatalogueSaysSo) {
    Serve("/games.json", ThreeGames(true));
    StartApp();
    ASSERT_TRUE(WidgetShows("A"));
    Tap();
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(opened, std::vector<std::string>{StoreLink("com.maker.a")});
    // The tap only queues the next advertisement. One frame then empties the queue, yet A is still
    // the current game right after it.
    EXPECT_EQ(app->controller()->queue.size(), 1u) << "the next advertisement is queued";
    Step();
    EXPECT_TRUE(app->controller()->queue.empty());
    EXPECT_EQ(Current(), "A");
}

TEST_F(CPPresentationTest, UnknownNotificationsAreLoggedOnce) {
    Serve("/games.json", ThreeGames());
    StartApp();
    ASSERT_TRUE(WidgetShows("A"));
    // Drops the lines logged during the start, so that the comparison below sees only what the two
    // notifications cause.
    Log::ClearRecent();
    widget()->Notify(CPNotification::AdvertiseGoToStore);
    widget()->Notify(CPNotification::AdvertiseWidgetIconImpression);
    // The first notification leaves one line and the second none; neither opens a page nor queues
    // anything.
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Unhandled event: crosspromition.advertise.go_to_store"});
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(app->controller()->queue.empty());
}

TEST_F(CPPresentationTest, TheMenuBuiltAgainGetsANewWidgetOverTheSameModel) {
    Serve("/games.json", ThreeGames());
    const auto menu = [this] {
        GameObject* canvas = GameObject::Create("MenuCanvas");
        canvas->AddComponent<Canvas>();
        GameObject* main = GameObject::Create("Main", canvas->transform());
        main->AddComponent<UIRect>();
        // The scene callback replaces app on each load, so the checks after the second load look
        // at what the second Build returned.
        app = CPBuilder::Build(main->transform(), Url("/games.json"));
    };
    SceneManager::Register("cp-menu", 90, menu);
    SceneManager::Register("cp-elsewhere", 91, [] { GameObject::Create("Nothing"); });
    SceneManager::LoadScene("cp-menu");
    Step();
    ASSERT_TRUE(WidgetShows("A"));
    CPModel* model = app->model();
    SceneManager::LoadScene("cp-elsewhere");
    Step(2);
    EXPECT_EQ(FindObjectOfType<CPWidget>(true), nullptr);
    // The application and its model outlive the scene that held the widget, which is why app can
    // still be used here.
    EXPECT_EQ(app->model(), model);
    SceneManager::LoadScene("cp-menu");
    Step();
    EXPECT_EQ(app->model(), model);
    ASSERT_NE(widget(), nullptr);
    EXPECT_TRUE(widget()->widget->activeSelf()) << "the current game shows at once";
    // One request across both builds: the second menu reuses the loaded catalogue and does not
    // fetch it again.
    EXPECT_EQ(Hits("/games.json"), 1);
    Tap();
    EXPECT_TRUE(WindowOpen());
}

TEST_F(CPPresentationTest, WidgetAndWindowReportWhatThePlayerSawAndAnswered) {
    Halvorn::Core::Utilities::MainThreadQueue::Init();
    Halvorn::Fire::Analytics::ResetForTests();
    // Analytics is reset, then enabled and marked ready before the application starts, so that the
    // first impression of A is already recorded.
    Halvorn::Fire::Analytics::isEnabled().SetValue(true);
    Halvorn::Fire::Analytics::AnalyticsReady = true;
    RecordingAnalytics analytics;
    Serve("/games.json", ThreeGames());
    StartApp();
    ASSERT_TRUE(WidgetShows("A"));
    Tap();
    ASSERT_TRUE(window()->cancelButton->Click());
    ASSERT_TRUE(WidgetShows("B"));
    Tap();
    ASSERT_TRUE(window()->okButton->Click());
    Step(10);  // the events go out through the main-thread queue
    const auto sent = [&](const std::string& line) {
        return std::count(analytics.events.begin(), analytics.events.end(), line);
    };
    // An impression may be reported more than once while A is shown, so only a minimum is asked
    // for. Clicks and answers must match the taps exactly.
    EXPECT_GE(sent("CrossPromotion(A_widget_impression=1)"), 1);
    EXPECT_EQ(sent("CrossPromotion(A_widget_click=1)"), 1);
    EXPECT_EQ(sent("CP_Names(clicked=A)"), 1);
    EXPECT_EQ(sent("CrossPromotion(A_window_cancel=1)"), 1);
    EXPECT_EQ(sent("CrossPromotion(B_window_confirm=1)"), 1);
    EXPECT_EQ(sent("CP_Names(confirm=B)"), 1);
    EXPECT_EQ(sent("CrossPromotion(A_window_confirm=1)"), 0);
    // The analytics state is static and would otherwise carry over into the next test.
    Halvorn::Fire::Analytics::ResetForTests();
}

TEST_F(CPPresentationTest, FittedWidthKeepsTheMediasAspect) {
    EXPECT_EQ(CPConfirmationWindow::FittedWidth(1280, 720, 300), 533);
    // 300 * 720 / 1280 is 168.75, so 168 shows that the width is cut and not rounded. A width of 0
    // gives 0.
    EXPECT_EQ(CPConfirmationWindow::FittedWidth(720, 1280, 300), 168);
    EXPECT_EQ(CPConfirmationWindow::FittedWidth(0, 720, 300), 0);
}

TEST_F(CPPresentationTest, NoCatalogueAddressBuildsNothing) {
    EXPECT_EQ(CPBuilder::Build(nullptr, ""), nullptr);
    // A few frames give a delayed build or request the chance to show up. MediaHits() leaves out
    // the catalogue, so adding its hits covers every path on the server.
    Step(3);
    EXPECT_EQ(FindObjectOfType<CPWidget>(true), nullptr);
    EXPECT_EQ(MediaHits() + Hits("/games.json"), 0);
}
}  // namespace
