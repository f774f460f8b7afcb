// The widget, the confirmation window and the controller, as a player meets
// them: taps, OK and Cancel, and what reaches the URL opener.
#include <gtest/gtest.h>

#include <algorithm>

#include "CrossPromotionFixture.h"
#include "framework/core/mvc/Controller.h"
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

using namespace platform;

namespace {
using namespace Halvorn::Core::CrossPromotion;

// Hears every notification of the application it sits in.
class HeardNotifications : public Halvorn::Core::MVC::Controller {
public:
    std::vector<std::string> heard;
    void OnNotification(std::string_view event, Halvorn::Core::MVC::Element*,
                        const Halvorn::Core::MVC::NotificationData&) override {
        // The event name arrives as a view, so it is copied into a string that can outlive the
        // call.
        heard.emplace_back(event);
    }
};

class CPPresentationTest : public CrossPromotionFixture {
protected:
    // Looked up through app on every call, so after another CPBuilder::Build the tests reach the
    // new view and not the old one.
    CPWidget* widget() { return app->view()->widget.get(); }
    CPConfirmationWindow* window() { return app->view()->confirmationWindow.get(); }
    // Waits until model and widget agree: the named game is current, the widget is visible, and
    // its texture is the video texture for a video game or the icon's own name otherwise. The game
    // pointer may be null early on, so it is used only after the name has matched.
    bool WidgetShows(const std::string& name) {
        return StepUntil([&] {
            const Game* game = app->model()->currentGame;
            if (Current() != name || !widget()->widget->activeSelf()) return false;
            const std::string& shown = widget()->image->texture;
            return game->IsVideoEnabled ? shown == CPWidget::kVideoTexture
                                        : game->Icon && shown == game->Icon->name;
        });
    }
    bool WindowOpen() { return window()->window->activeSelf(); }
    void Tap() { ASSERT_TRUE(widget()->button->Click()); }
    // Builds the expected link with the game's own GetDownloadUrl, so the tests check which game
    // was opened and not how a link is put together.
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
    widget()->setEnabled(true);  // now it takes the catalogue's 30 s
    // One second short of the 30 s interval, so A must still be showing.
    StepSeconds(29);
    EXPECT_EQ(Current(), "A");
    ASSERT_TRUE(WidgetShows("B"));  // the refresh comes at 30 s
    EXPECT_EQ(widget()->image->texture, CPWidget::kVideoTexture);
    EXPECT_TRUE(widget()->videoPlayer->enabled());
    ASSERT_TRUE(StepUntil([&] { return widget()->videoPlayer->isPlaying(); }));
    // The small test video is 64 pixels wide, which shows that the player really opened B's file.
    EXPECT_EQ(widget()->videoPlayer->width(), 64);
    EXPECT_TRUE(widget()->videoPlayer->isLooping);
}

TEST_F(CPPresentationTest, EachImpressionSaysWhetherTheWidgetShowedAPictureOrAVideo) {
    Serve("/games.json", ThreeGames());
    StartApp();
    // Put on the application's own object so that it hears the notifications the widget sends
    // there.
    auto* ears = app->gameObject()->AddComponent<HeardNotifications>();
    std::vector<std::string> impressions;
    const auto next = [&](const std::string& name) {
        // Cleared before the refresh, so only impressions of the coming game are put under its
        // name. Those of A, sent earlier, are dropped here as well.
        ears->heard.clear();
        widget()->CallRefresh();
        ASSERT_TRUE(WidgetShows(name));
        Step();
        for (const std::string& e : ears->heard)
            if (e.find("impression") != std::string::npos) impressions.push_back(name + " " + e);
    };
    ASSERT_TRUE(WidgetShows("A"));
    next("B");  // a video
    next("C");  // a picture
    ASSERT_FALSE(impressions.empty());
    // A game may send more than one impression. The first and last are compared exactly, and the
    // loop below checks that none between them names the wrong medium.
    EXPECT_EQ(impressions.front(), "B " + std::string(CPNotification::AdvertiseWidgetVideoImpression));
    EXPECT_EQ(impressions.back(), "C " + std::string(CPNotification::AdvertiseWidgetIconImpression));
    // Entries start with the game's name, so the first letter decides: B must never report an
    // icon, and C never a video.
    for (const std::string& i : impressions)
        EXPECT_EQ(i.find(i[0] == 'B' ? "icon" : "video"), std::string::npos) << i;
}

// The floor is ours only for a rate of 0 or less; a short positive rate stands.
TEST_F(CPPresentationTest, TheRefreshIntervalIsTheCataloguesAndFiveSecondsWithoutOne) {
    struct Case {
        const char* rate;
        double every;
    };
    for (const Case& c : {Case{"2", 2}, Case{"0.5", 0.5}, Case{"0", 5}, Case{"-3", 5}}) {
        std::string catalogue = ThreeGames();
        // 23 is the length of the text being replaced, from the opening quote to the end of 30; a
        // change to that text in the fixture has to be matched here.
        catalogue.replace(catalogue.find("\"WidgetRefreshRate\": 30"), 23,
                          std::string("\"WidgetRefreshRate\": ") + c.rate);
        Serve("/games.json", catalogue);
        Restart();
        ASSERT_TRUE(WidgetShows("A")) << c.rate;
        widget()->setEnabled(false);
        widget()->setEnabled(true);  // takes the catalogue's rate
        // Stops 0.2 s before the refresh and then goes 0.2 s past it. For a rate of 2 that is 1.8
        // s and 2.2 s; for 0 or -3 the floor of 5 gives 4.8 s and 5.2 s.
        StepSeconds(c.every - 0.2);
        EXPECT_EQ(Current(), "A") << c.rate;
        StepSeconds(0.4);
        EXPECT_EQ(Current(), "B") << c.rate;
    }
}

TEST_F(CPPresentationTest, TapWithTheWindowThenCancelOrOk) {
    Serve("/games.json", ThreeGames());
    // Larger versions of A's picture and B's video, which the window loads by itself after it has
    // opened.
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
    // 300 x 1280 / 720 = 533.3, cut to 533. The width changes only once the full picture is in
    // place, so the wait covers the loading too.
    ASSERT_TRUE(StepUntil([&] { return window()->icon->GetComponent<UIRect>()->sizeDelta.x == 533; }));
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "fullTexture" / "a.png"));

    ASSERT_TRUE(window()->cancelButton->Click());
    EXPECT_FALSE(WindowOpen());
    // Cancel closes the window without opening a page, yet the rotation still moves on to B.
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(Current(), "A") << "the model moves on a later frame";
    ASSERT_TRUE(WidgetShows("B"));

    // B has no description: the window shows without it; OK opens the current game's page.
    Tap();
    ASSERT_TRUE(WindowOpen());
    EXPECT_FALSE(window()->description->gameObject()->activeSelf());
    EXPECT_EQ(window()->icon->texture, CPConfirmationWindow::kVideoTexture);
    // The small 64 x 48 video sizes the icon first, then the full 128 x 72 one.
    auto width = [&] { return window()->icon->GetComponent<UIRect>()->sizeDelta.x; };
    // 300 x 64 / 48 = 400 for the small video, then 300 x 128 / 72 = 533.3, cut to 533, for the
    // full one. Seeing both widths in turn shows that the window starts with the small file and
    // swaps it.
    ASSERT_TRUE(StepUntil([&] { return width() == 400; }));
    ASSERT_TRUE(StepUntil([&] { return width() == 533; }));
    // The player is given the downloaded file, not the server's address.
    EXPECT_EQ(window()->videoPlayer->url, (dir / "data" / "fullVideo" / "B.mp4").string());
    EXPECT_TRUE(window()->videoPlayer->isPlaying());
    ASSERT_TRUE(window()->okButton->Click());
    EXPECT_FALSE(WindowOpen());
    // Comparing the whole list also shows that the page was opened just once.
    EXPECT_EQ(opened, std::vector<std::string>{StoreLink("com.maker.b")});
    ASSERT_TRUE(WidgetShows("C"));
}

TEST_F(CPPresentationTest, OkWhileTheRotationMovedOpensTheGameTheWindowShows) {
    Serve("/games.json", ThreeGames());
    StartApp();
    ASSERT_TRUE(WidgetShows("A"));
    Tap();
    ASSERT_TRUE(WindowOpen());
    // Moves the rotation on while the window is open. The window has to hold on to the game it was
    // opened for, or OK would lead to B's page.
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
    // The tap opens the store at once but leaves the model alone until the next frame, when the
    // queue is worked off.
    EXPECT_EQ(app->controller()->queue.size(), 1u) << "the next advertisement is queued";
    Step();
    EXPECT_TRUE(app->controller()->queue.empty());
    // Still A, because in this mode the rotation keeps to the first game.
    EXPECT_EQ(Current(), "A");
}

TEST_F(CPPresentationTest, UnknownNotificationsAreLoggedOnce) {
    Serve("/games.json", ThreeGames());
    StartApp();
    ASSERT_TRUE(WidgetShows("A"));
    Log::ClearRecent();
    // The controller has no case for the first event and logs it. The impression is one it knows,
    // so it adds no line. The expected text is the event's value exactly as spelled in the code.
    widget()->Notify(CPNotification::AdvertiseGoToStore);
    widget()->Notify(CPNotification::AdvertiseWidgetIconImpression);
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Unhandled event: crosspromition.advertise.go_to_store"});
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(app->controller()->queue.empty());
}

TEST_F(CPPresentationTest, TheMenuBuiltAgainGetsANewWidgetOverTheSameModel) {
    Serve("/games.json", ThreeGames());
    // Runs on every load of the menu scene, so Build is called a second time while the model from
    // the first call still exists.
    const auto menu = [this] {
        GameObject* canvas = GameObject::Create("MenuCanvas");
        canvas->AddComponent<Canvas>();
        GameObject* main = GameObject::Create("Main", canvas->transform());
        main->AddComponent<UIRect>();
        app = CPBuilder::Build(main->transform(), Url("/games.json"));
    };
    SceneManager::Register("cp-menu", 90, menu);
    SceneManager::Register("cp-elsewhere", 91, [] { GameObject::Create("Nothing"); });
    SceneManager::LoadScene("cp-menu");
    Step();
    ASSERT_TRUE(WidgetShows("A"));
    // Kept for comparing addresses: the model must survive both scene changes, while the widget
    // goes with the menu's canvas.
    CPModel* model = app->model();
    SceneManager::LoadScene("cp-elsewhere");
    Step(2);
    EXPECT_EQ(FindObjectOfType<CPWidget>(true), nullptr);
    EXPECT_EQ(app->model(), model);
    SceneManager::LoadScene("cp-menu");
    Step();
    EXPECT_EQ(app->model(), model);
    ASSERT_NE(widget(), nullptr);
    // Checked without waiting for media, because the surviving model already holds the current
    // game and its picture.
    EXPECT_TRUE(widget()->widget->activeSelf()) << "the current game shows at once";
    // A single catalogue request over both builds confirms that the second one did not start a new
    // model.
    EXPECT_EQ(Hits("/games.json"), 1);
    Tap();
    EXPECT_TRUE(WindowOpen());
}

// The cross-promotion analytics operations are offered to the game, not
// called by the widget or the window: a menu left open would send thousands.
TEST_F(CPPresentationTest, WidgetAndWindowSendNoAnalyticsEvents) {
    Halvorn::Core::Utilities::MainThreadQueue::Init();
    Halvorn::Fire::Analytics::ResetForTests();
    // Analytics are switched on and marked ready, so an empty list at the end means that nothing
    // was sent and not that sending was off.
    Halvorn::Fire::Analytics::isEnabled().SetValue(true);
    Halvorn::Fire::Analytics::AnalyticsReady = true;
    RecordingAnalytics analytics;
    Serve("/games.json", ThreeGames());
    StartApp();
    ASSERT_TRUE(WidgetShows("A"));
    // Goes through both ways out of the window, first Cancel on A and then OK on B.
    Tap();
    ASSERT_TRUE(window()->cancelButton->Click());
    ASSERT_TRUE(WidgetShows("B"));
    Tap();
    ASSERT_TRUE(window()->okButton->Click());
    // The queue runs one action per frame, so ten frames leave room for ten late events.
    Step(10);  // events would go out through the main-thread queue
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(analytics.events.empty()) << analytics.events.front();
    Halvorn::Fire::Analytics::ResetForTests();
}

TEST_F(CPPresentationTest, FittedWidthKeepsTheMediasAspect) {
    EXPECT_EQ(CPConfirmationWindow::FittedWidth(1280, 720, 300), 533);
    // 300 x 720 / 1280 = 168.75 gives 168: the fraction is cut off, not rounded.
    EXPECT_EQ(CPConfirmationWindow::FittedWidth(720, 1280, 300), 168);
    // A medium of zero width gets a width of zero.
    EXPECT_EQ(CPConfirmationWindow::FittedWidth(0, 720, 300), 0);
}

TEST_F(CPPresentationTest, NoCatalogueAddressBuildsNothing) {
    EXPECT_EQ(CPBuilder::Build(nullptr, ""), nullptr);
    // A few frames are stepped so that a widget or a request started late would still be noticed.
    Step(3);
    EXPECT_EQ(FindObjectOfType<CPWidget>(true), nullptr);
    EXPECT_EQ(MediaHits() + Hits("/games.json"), 0);
}
}  // namespace
