// The ad network of this game: a mediation SDK that runs on this machine and
// serves the game's own house ads (a full-screen card, a rewarded "video"
// panel with a countdown, a banner strip), so that every ad path, ready or
// not, failing or paying, happens for real without a network.
//
// It keeps the contract of a real SDK: calls return at once, answers come
// later as callbacks on the network's worker thread, failures carry a code and
// a description. The answers are due in real time (the engine's real clock,
// which the headless runner simulates) and are handed to the worker at a
// frame's update, which waits until they have been delivered: a real SDK
// answers whenever it likes, ours answers on its own thread but on a known
// frame, so that a seed replays byte for byte.
//
// Fill and show failures are drawn from the network's own generator, seeded
// from the run's seed: the game's generator is left alone, so ads never change
// how a match plays.
//
// Every call the game makes, and every callback, is a line in ad_network.log
// in the data folder (real seconds, then what was said).
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/sdk/ads/AdMediation.h"
#include "platform/sdk/local/ads/LocalAdNetworkSettings.h"

namespace platform {

class HouseAdPresenter;

class LocalAdNetwork : public AdMediation {
public:
    static constexpr std::string_view kLogFileName = "ad_network.log";
    // Codes of the network's failures.
    static constexpr std::int32_t kNoFill = 1001;
    static constexpr std::int32_t kShowFailed = 1002;
    static constexpr std::int32_t kNotLoaded = 1003;
    static constexpr std::int32_t kNotInitialised = 1004;

    struct Options {
        std::filesystem::path dataDir;  // settings file and log; empty: neither
        std::uint64_t seed = 0;
        // A shown ad closes by itself when it has run its time (headless runs,
        // where nobody presses its close button).
        bool autoClose = true;
        std::optional<LocalAdNetworkSettings> settings;  // instead of the file
    };

    explicit LocalAdNetwork(Options options);
    ~LocalAdNetwork() override;
    LocalAdNetwork(const LocalAdNetwork&) = delete;
    LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

    void SetConsent(bool consent) override;
    void SetMetaData(const std::string& key, const std::string& value) override;
    void Init(const std::string& appKey, const std::vector<AdUnit>& units) override;
    void OnApplicationPause(bool paused) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo() override;
    void LoadBanner(const AdBannerSize& size, std::int32_t position) override;
    void DisplayBanner() override;
    void HideBanner() override;

    // Main thread, once per frame (the presenter calls it): delivers the
    // answers that are due, on the worker thread, and returns when they have
    // all been delivered.
    void Tick();

    // From the house ad on screen (main thread): the video ran to its end; the
    // ad was closed.
    void OnShownAdFinished();
    void OnShownAdClosed();

    const LocalAdNetworkSettings& settings() const { return settings_; }
    const Options& options() const { return options_; }
    // What the game told the network, as given.
    std::optional<bool> consent() const;
    std::map<std::string, std::string> metaData() const;
    std::string appKey() const;
    // The last kKeptLines lines of the log, oldest first (the file, when there
    // is a data folder, has them all).
    static constexpr std::size_t kKeptLines = 1000;
    std::vector<std::string> LogLines() const;

private:
    enum class Slot { Empty, Loading, Ready, Showing };
    struct Answer {
        double due;
        std::uint64_t order;
        std::function<void()> deliver;  // runs on the worker
    };

    double Now() const;
    bool Roll(double chance);                                      // under lock
    void Write(const std::string& line);                           // under lock
    void Schedule(double delay, std::function<void()> deliver);    // under lock
    void Callback(const char* what, std::function<void()> raise);  // under lock: an answer due now
    void ScheduleVideoLoad(double delay);                          // under lock
    HouseAdPresenter* Presenter();                                 // main thread
    void WorkerLoop();

    Options options_;
    LocalAdNetworkSettings settings_;

    mutable std::mutex mutex_;  // everything below until the worker's part
    std::mt19937_64 random_;
    std::ofstream logFile_;
    std::vector<std::string> log_;  // a ring of kKeptLines once full
    std::size_t logOldest_ = 0;     // where the ring starts
    std::vector<Answer> answers_;
    std::uint64_t nextOrder_ = 0;
    bool initialised_ = false;
    std::optional<bool> consent_;
    std::map<std::string, std::string> metaData_;
    std::string appKey_;
    Slot interstitial_ = Slot::Empty;
    Slot video_ = Slot::Empty;
    Slot banner_ = Slot::Empty;
    std::int32_t bannerPosition_ = 2;
    bool videoFinished_ = false;
    enum class Shown { None, Interstitial, Video } shown_ = Shown::None;
    int houseAdTurn_ = 0;

    Ref<HouseAdPresenter> presenter_;

    std::mutex workerMutex_;
    std::condition_variable workerWake_;
    std::deque<std::function<void()>> work_;
    bool working_ = false;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace platform
