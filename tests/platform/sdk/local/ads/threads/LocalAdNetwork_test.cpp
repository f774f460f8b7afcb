/*
 * Runs the local ad network on stepped frames and checks the order of its callbacks, the cards and
 * banner it draws, its log and its settings. Make builds a network with a fixed seed and adds
 * callbacks that append strings to seen; Init then starts it with three ad units. A typical test
 * loads an ad, steps past the load delay, shows it and compares seen with the expected list.
 */
#include "platform/sdk/local/ads/LocalAdNetwork.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "platform/engine/Transform.h"
#include "platform/sdk/local/ads/HouseAdPresenter.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
LocalAdNetworkSettings Settings(double fill, double showFailure = 0, bool earlyReward = false) {
    LocalAdNetworkSettings s;
    s.fill_rate = s.banner_fill_rate = fill;
    s.show_failure_rate = showFailure;
    s.reward_on_early_close = earlyReward;
    s.load_delay = 1;
    s.interstitial_seconds = 2;
    s.rewarded_seconds = 3;
    return s;
}
}  // namespace

class LocalAdNetworkTest : public EngineFixture {
protected:
    void Make(LocalAdNetworkSettings s, bool autoClose = true, std::filesystem::path dir = {}) {
        // Destroys the old network before the closures given to its lists are cleared and before
        // the next one is built.
        network.reset();
        LocalAdNetwork::Options o;
        o.settings = s;
        o.autoClose = autoClose;
        o.dataDir = std::move(dir);
        o.seed = 9;
        network = std::make_unique<LocalAdNetwork>(std::move(o));
        LocalAdNetwork& n = *network;
        // Every callback says what it was and whether it came on the main thread.
        auto note = [this](std::string what) {
            // The thread is compared when the callback runs, not when it is added. The expected
            // strings carry no " (main)", so a callback arriving on the test's own thread fails
            // the comparison.
            return [this, what] {
                seen.push_back(what + (std::this_thread::get_id() == mainThread ? " (main)" : ""));
            };
        };
        closures.clear();
        auto add = [&](CallbackList<>& list, const char* what) {
            closures.push_back(Delegate<>::Closure(note(what)));
            list.Add(closures.back());
        };
        add(n.interstitialReady, "interstitial ready");
        add(n.interstitialOpened, "interstitial opened");
        add(n.interstitialShowSucceeded, "interstitial show succeeded");
        add(n.interstitialClosed, "interstitial closed");
        add(n.rewardedVideoOpened, "video opened");
        add(n.rewardedVideoStarted, "video started");
        add(n.rewardedVideoEnded, "video ended");
        add(n.rewardedVideoClosed, "video closed");
        add(n.bannerLoaded, "banner loaded");
        // These four events carry an AdError and record only its code, so the strings do not tell
        // which of them fired.
        for (auto* list : {&n.interstitialLoadFailed, &n.interstitialShowFailed, &n.rewardedVideoShowFailed,
                           &n.bannerLoadFailed}) {
            errorClosures.push_back(Delegate<const AdError&>::Closure(
                [this](const AdError& e) { seen.push_back("failed " + std::to_string(e.code)); }));
            list->Add(errorClosures.back());
        }
        available =
            Delegate<bool>::Closure([this](bool a) { seen.push_back(a ? "available" : "unavailable"); });
        n.rewardedVideoAvailabilityChanged.Add(available);
        rewarded =
            Delegate<const std::string&>::Closure([this](const std::string&) { seen.push_back("rewarded"); });
        n.rewardedVideoRewarded.Add(rewarded);
        // A test may call Make several times; what the previous network reported must not count
        // for the new one.
        seen.clear();
    }
    void TearDown() override {
        // As the first member declared, network would be destroyed last, after seen and the
        // closures its callbacks use. Resetting it here ends it while they still exist.
        network.reset();
        EngineFixture::TearDown();
    }
    void Init() { network->Init("key", {AdUnit::INTERSTITIAL, AdUnit::REWARDED_VIDEO, AdUnit::BANNER}); }
    HouseAdPresenter* Presenter() { return FindObjectOfType<HouseAdPresenter>(); }

    std::unique_ptr<LocalAdNetwork> network;
    std::vector<std::string> seen;
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<Delegate<>> closures;
    std::vector<Delegate<const AdError&>> errorClosures;
    Delegate<bool> available;
    Delegate<const std::string&> rewarded;
};

TEST_F(LocalAdNetworkTest, AnswersComeLaterOnTheNetworksOwnThread) {
    Make(Settings(1));
    Init();
    network->LoadInterstitial();
    network->LoadBanner(AdBannerSize::Standard(), 2);
    Step();
    EXPECT_TRUE(seen.empty()) << "a load takes its delay";
    EXPECT_FALSE(network->IsInterstitialReady());
    StepSeconds(1.05);
    // No test line asks for a video: Init starts that load itself. It was therefore requested
    // first, and with the same delay for all three, its "available" leads the list.
    EXPECT_EQ(seen, (std::vector<std::string>{"available", "interstitial ready", "banner loaded"}));
    EXPECT_TRUE(network->IsInterstitialReady());
    EXPECT_TRUE(network->IsRewardedVideoAvailable());
}

TEST_F(LocalAdNetworkTest, WithoutFillLoadsFailAndTheVideoKeepsTrying) {
    Make(Settings(0));
    Init();
    network->LoadInterstitial();
    network->LoadBanner(AdBannerSize::Standard(), 2);
    StepSeconds(1.05);
    const auto noFill = "failed " + std::to_string(LocalAdNetwork::kNoFill);
    // Three loads miss but only two failures arrive, for the interstitial and the banner. The
    // video's miss raises no event; it shows up in the log as a retry.
    EXPECT_EQ(seen, (std::vector<std::string>{noFill, noFill}));
    network->ShowInterstitial();
    Step();
    EXPECT_EQ(seen.back(), "failed " + std::to_string(LocalAdNetwork::kNotLoaded));
    const auto lines = network->LogLines();
    EXPECT_NE(
        std::find_if(lines.begin(), lines.end(),
                     [](const std::string& l) { return l.find("no fill; retrying") != std::string::npos; }),
        lines.end());
}

// A long run keeps only the newest lines in memory, oldest first.
TEST_F(LocalAdNetworkTest, TheLogInMemoryKeepsTheNewestLines) {
    Make(Settings(1));
    // The calls are numbered from 0, so with K kept lines the last is 2K + 499 and the oldest one
    // kept is 2K + 500 - K = K + 500.
    const std::size_t calls = 2 * LocalAdNetwork::kKeptLines + 500;
    for (std::size_t i = 0; i < calls; ++i) network->SetMetaData("n", std::to_string(i));
    const auto lines = network->LogLines();
    ASSERT_EQ(lines.size(), LocalAdNetwork::kKeptLines);
    EXPECT_NE(lines.front().find("n=" + std::to_string(calls - LocalAdNetwork::kKeptLines)),
              std::string::npos)
        << lines.front();
    EXPECT_NE(lines.back().find("n=" + std::to_string(calls - 1)), std::string::npos) << lines.back();
}

TEST_F(LocalAdNetworkTest, InterstitialCardShowsAndClosesByItselfAfterItsTime) {
    Make(Settings(1));
    Init();
    network->LoadInterstitial();
    StepSeconds(1.05);
    seen.clear();
    network->ShowInterstitial();
    ASSERT_NE(Presenter(), nullptr);
    EXPECT_TRUE(Presenter()->showing());
    EXPECT_EQ(Presenter()->closeButton(), nullptr) << "the card can be closed only after its countdown";
    // No frame has run since the show, so the countdown still stands at the full 2 s.
    EXPECT_EQ(Presenter()->countdown()->text, "Close in 2 s");
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"interstitial opened", "interstitial show succeeded"}));
    // Make leaves autoClose on by default, so the card goes without a click once its time is over.
    StepSeconds(2.05);
    EXPECT_FALSE(Presenter()->showing());
    EXPECT_EQ(seen.back(), "interstitial closed");
    // Showing uses the ad up; another has to be loaded before the next show.
    EXPECT_FALSE(network->IsInterstitialReady());
}

TEST_F(LocalAdNetworkTest, VideoPaysWhenWatchedAndOnlyThen) {
    struct Case {
        bool watch, earlyReward, expectReward;
    };
    // Watching to the end pays whatever the setting. Skipping pays only with reward_on_early_close
    // set, which is the third case.
    for (const Case& c : {Case{true, false, true}, Case{false, false, false}, Case{false, true, true}}) {
        Make(Settings(1, 0, c.earlyReward), /*autoClose=*/false);
        Init();
        StepSeconds(1.05);
        ASSERT_TRUE(network->IsRewardedVideoAvailable());
        seen.clear();
        network->ShowRewardedVideo();
        Step();
        // The show takes the loaded video, so availability drops before the video opens.
        EXPECT_EQ(seen, (std::vector<std::string>{"unavailable", "video opened", "video started"}));
        ASSERT_NE(Presenter()->closeButton(), nullptr) << "a video can be skipped";
        // With autoClose off the video is still up after its 3 s, so the watched and the skipped
        // case both end with the same click.
        if (c.watch) StepSeconds(3.05);
        Presenter()->closeButton()->Click();
        Step();
        EXPECT_EQ(std::count(seen.begin(), seen.end(), "rewarded"), c.expectReward ? 1 : 0);
        EXPECT_EQ(seen.back(), "video closed");
        if (c.expectReward) {
            // Compares positions in the list: the reward must be recorded before the close.
            EXPECT_LT(std::find(seen.begin(), seen.end(), "rewarded"),
                      std::find(seen.begin(), seen.end(), "video closed"));
        }
        StepSeconds(1.05);
        EXPECT_EQ(seen.back(), "available") << "the next video loads after a close";
        Engine::Get().Shutdown();
    }
}

TEST_F(LocalAdNetworkTest, ShowFailuresCarryTheNetworksCode) {
    Make(Settings(1, 1));
    Init();
    network->LoadInterstitial();
    StepSeconds(1.05);
    seen.clear();
    network->ShowInterstitial();
    network->ShowRewardedVideo();
    Step();
    const auto failed = "failed " + std::to_string(LocalAdNetwork::kShowFailed);
    // Fill is 1, so both ads had loaded and the failures come from the show itself. The video is
    // taken even so, which puts "unavailable" ahead of its failure.
    EXPECT_EQ(seen, (std::vector<std::string>{failed, "unavailable", failed}));
    EXPECT_FALSE(Presenter()->showing());
}

TEST_F(LocalAdNetworkTest, BannerIsDrawnOnlyOnceLoadedAtItsPosition) {
    Make(Settings(1));
    Init();
    network->LoadBanner(AdBannerSize::Standard(), 1);
    network->DisplayBanner();
    Step();
    // Either no banner object or an inactive one will do: one step is far short of the 1 s load.
    EXPECT_FALSE(Presenter()->banner() && Presenter()->banner()->activeSelf());
    StepSeconds(1.05);
    // Asks again after the load, so the test does not depend on the early request being
    // remembered.
    network->DisplayBanner();
    ASSERT_TRUE(Presenter()->banner()->activeSelf());
    EXPECT_EQ(Presenter()->banner()->GetComponent<UIRect>()->anchorMin.y, 1) << "top";
    network->HideBanner();
    EXPECT_FALSE(Presenter()->banner()->activeSelf());
}

TEST_F(LocalAdNetworkTest, TheSameSeedFillsTheSameWay) {
    // Writes 1 for each load that filled and 0 for each that missed. Make uses the same seed both
    // times, so the second run must give the same twelve marks.
    auto fills = [this] {
        Make(Settings(0.5));
        Init();
        std::string pattern;
        for (int i = 0; i < 12; ++i) {
            network->LoadInterstitial();
            StepSeconds(1.05);
            pattern += network->IsInterstitialReady() ? '1' : '0';
            // A filled ad is shown and left to close, 2.1 s against its 2 s. Otherwise it would
            // still be ready next time round and be counted as a fill of the following load.
            if (network->IsInterstitialReady()) {
                network->ShowInterstitial();
                StepSeconds(2.1);
            }
        }
        Engine::Get().Shutdown();
        return pattern;
    };
    const std::string first = fills();
    EXPECT_EQ(first, fills());
    // Both marks must occur, or two runs that always fill would match without showing anything
    // about the seed.
    EXPECT_NE(first.find('0'), std::string::npos);
    EXPECT_NE(first.find('1'), std::string::npos);
}

TEST_F(LocalAdNetworkTest, LogsEveryCallAsGivenToItsFile) {
    const auto dir = std::filesystem::temp_directory_path() / "gobble_ad_network_test";
    // Starts from an empty folder, so lines left by an interrupted run cannot mix with these.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Make(Settings(1), true, dir);
    network->SetConsent(false);
    network->SetMetaData("do_not_sell", "true");
    Init();
    network->OnApplicationPause(true);
    // The network must be gone before its log file is read, so that nothing is still being
    // written.
    network.reset();
    std::ifstream in(dir / LocalAdNetwork::kLogFileName);
    std::vector<std::string> lines;
    // Cuts each line after its first space, leaving the leading field out of the comparison. A
    // line without a space stays whole, since npos + 1 wraps to 0.
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(line.find(' ') + 1));
    EXPECT_EQ(lines, (std::vector<std::string>{"set_consent false", "set_metadata do_not_sell=true",
                                               "init app_key=key units=interstitial,rewarded_video,banner",
                                               "application_pause true"}));
    std::filesystem::remove_all(dir);
}

TEST(LocalAdNetworkSettingsTest, ParsesKnownMembersAndBringsThemIntoRange) {
    // Valid JSON that is not an object is refused just like broken text.
    EXPECT_FALSE(LocalAdNetworkSettings::Parse("[1, 2]"));
    EXPECT_FALSE(LocalAdNetworkSettings::Parse("{ not json"));
    // Numbers out of range go to the nearer end, 1.7 to 1 and -1 to 0, while text in place of a
    // number leaves the default.
    const auto s = LocalAdNetworkSettings::Parse(
        R"({"fill_rate": 1.7, "show_failure_rate": -1, "load_delay": "slow", "reward_on_early_close": true,
            "rewarded_seconds": 4})");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->fill_rate, 1);
    EXPECT_EQ(s->show_failure_rate, 0);
    EXPECT_EQ(s->load_delay, LocalAdNetworkSettings{}.load_delay);
    EXPECT_TRUE(s->reward_on_early_close);
    EXPECT_EQ(s->rewarded_seconds, 4);
    // Unlike Parse, which returns nothing on bad text, Load falls back to the defaults when the
    // folder does not exist.
    EXPECT_EQ(LocalAdNetworkSettings::Load("/nonexistent/folder").fill_rate,
              LocalAdNetworkSettings{}.fill_rate);
}

namespace {
// JustPlayed takes no arguments, so the test hands it the topics through this variable.
std::vector<std::string> gJustPlayed;
std::vector<std::string> JustPlayed() { return gJustPlayed; }
}  // namespace

TEST_F(LocalAdNetworkTest, HouseAdsAdvertiseSomethingElseThanWhatWasJustPlayed) {
    HouseAdPresenter::justPlayed = &JustPlayed;
    for (const auto& played : {std::vector<std::string>{"battle", "Pirate"},
                               {"normal", "City"},
                               {"normal", "Town"},
                               {"battle", "SciFi"}}) {
        gJustPlayed = played;
        std::vector<std::string> banned;
        for (const auto& card : HouseAdPresenter::kCards)
            if (std::find(played.begin(), played.end(), card.topic) != played.end())
                banned.push_back(card.headline);
        // Each pair must match two cards; if a topic in the table were renamed, the checks below
        // would have less to look for and this stops the test.
        ASSERT_EQ(banned.size(), 2u);
        Make(Settings(1));
        Init();
        network->LoadBanner(AdBannerSize::Standard(), 2);
        StepSeconds(1.05);
        network->DisplayBanner();
        const std::string slogan =
            Presenter()->banner()->transform()->Find("BannerText")->gameObject()->GetComponent<Text>()->text;
        // One card after another, round the whole table.
        std::vector<std::string> headlines;
        for (std::size_t turn = 0; turn < std::size(HouseAdPresenter::kCards); ++turn) {
            network->LoadInterstitial();
            StepSeconds(1.05);
            network->ShowInterstitial();
            ASSERT_TRUE(Presenter()->showing());
            headlines.push_back(Presenter()->headline()->text);
            // Outlasts the 2 s card, so it has closed before the next turn shows another.
            StepSeconds(3.05);
        }
        for (const std::string& b : banned) {
            EXPECT_EQ(slogan.find(b), std::string::npos) << slogan;
            EXPECT_EQ(std::find(headlines.begin(), headlines.end(), b), headlines.end()) << b;
        }
        // Without this, a presenter stuck on one permitted card would pass.
        EXPECT_GE(std::set<std::string>(headlines.begin(), headlines.end()).size(), 3u)
            << "they still take turns";
    }
    // The hook is static and outlives the fixture, so it is cleared for the tests that follow.
    HouseAdPresenter::justPlayed = nullptr;
}
