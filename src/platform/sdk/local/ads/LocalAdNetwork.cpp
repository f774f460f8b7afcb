/*
 * Imitates an ad network whose answers arrive later and on another thread. Public calls change the
 * ad slots under mutex_ and queue answers with a due time; the presenter's update calls Tick,
 * which passes the due ones to a worker thread and waits until it has run them. Events are raised
 * with mutex_ released, so a handler may call straight back into the network. Outcomes such as
 * fill and show failure come from one seeded generator, so the order of the rolls decides which
 * call gets which result.
 */
#include "platform/sdk/local/ads/LocalAdNetwork.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/sdk/local/ads/HouseAdPresenter.h"
#include "platform/system/Log.h"

namespace platform {

namespace {
constexpr const char* kPlacement = "DefaultRewardedVideo";
const char* YesNo(bool b) { return b ? "true" : "false"; }
}  // namespace

// options_ has to be declared before settings_ and random_, since both read the member after the
// parameter has been moved from. Settings passed in the options win over those loaded from the
// data folder.
LocalAdNetwork::LocalAdNetwork(Options options)
    : options_(std::move(options)),
      settings_(options_.settings ? *options_.settings : LocalAdNetworkSettings::Load(options_.dataDir)),
      random_(options_.seed ^ 0x5eed'ad5'0000'0001ULL) {
    if (!options_.dataDir.empty()) {
        logFile_.open(options_.dataDir / kLogFileName, std::ios::trunc);
        if (!logFile_)
            Log::Warning("[Ads] cannot write {}; the ad network logs in memory only", kLogFileName);
    }
    // Started last, when everything the thread uses has been set up.
    worker_ = std::thread(&LocalAdNetwork::WorkerLoop, this);
}

// The worker finishes work it already holds, then stops; answers still waiting for their time are
// dropped. It is joined before the members go, as its loop uses them.
LocalAdNetwork::~LocalAdNetwork() {
    {
        std::lock_guard lock(workerMutex_);
        stop_ = true;
    }
    workerWake_.notify_all();
    worker_.join();
    if (HouseAdPresenter* p = presenter_.get()) {
        // Cleared so that the presenter cannot tick or notify a network that is gone.
        p->network = nullptr;
        GameObject::Destroy(p->gameObject());
    }
}

double LocalAdNetwork::Now() const { return Time::realtimeSinceStartup(); }

// A draw in [0, 1) from the top 53 bits: the same on every standard library,
// unlike the standard distributions.
bool LocalAdNetwork::Roll(double chance) {
    // The largest draw is just under 1, so a chance of 1 always succeeds and a chance of 0 never
    // does. Either way one number is used up, so an added or removed roll shifts the later ones
    // for the same seed.
    const double draw = static_cast<double>(random_() >> 11) * 0x1.0p-53;
    return draw < chance;
}

// Callers hold mutex_, which guards the log. The file is flushed line by line so that it is
// current even if the game dies.
void LocalAdNetwork::Write(const std::string& line) {
    std::string text = fmt::format("{:.3f} {}", Now(), line);
    if (logFile_) logFile_ << text << '\n' << std::flush;
    // Kept in memory for tests and the console only: a long run must not
    // grow with every ad call, so the oldest line makes room.
    if (log_.size() < kKeptLines) {
        log_.push_back(std::move(text));
    } else {
        // The full log is a ring: with room for three lines a, b, c, the line d replaces a and
        // logOldest_ moves to b.
        log_[logOldest_] = std::move(text);
        logOldest_ = (logOldest_ + 1) % kKeptLines;
    }
}

// Callers hold mutex_. The running order number separates answers that fall due at the same
// moment.
void LocalAdNetwork::Schedule(double delay, std::function<void()> deliver) {
    answers_.push_back({Now() + delay, nextOrder_++, std::move(deliver)});
}

// Even with no delay the event waits for a Tick, so the game never gets it inside the call that
// caused it. The text is kept as a bare pointer, so pass a string literal.
void LocalAdNetwork::Callback(const char* what, std::function<void()> raise) {
    Schedule(0, [this, what, raise = std::move(raise)] {
        {
            std::lock_guard lock(mutex_);
            Write(std::string("callback ") + what);
        }
        raise();
    });
}

// Makes the presenter on first need and keeps it across scene changes, because its update is what
// drives Tick.
HouseAdPresenter* LocalAdNetwork::Presenter() {
    if (HouseAdPresenter* p = presenter_.get()) return p;
    GameObject* go = GameObject::Create("HouseAds");
    GameObject::DontDestroyOnLoad(go);
    auto* p = go->AddComponent<HouseAdPresenter>();
    p->network = this;
    presenter_ = p;
    return p;
}

void LocalAdNetwork::SetConsent(bool consent) {
    std::lock_guard lock(mutex_);
    consent_ = consent;
    Write(fmt::format("set_consent {}", YesNo(consent)));
}

void LocalAdNetwork::SetMetaData(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    metaData_[key] = value;
    Write(fmt::format("set_metadata {}={}", key, value));
}

void LocalAdNetwork::Init(const std::string& appKey, const std::vector<AdUnit>& units) {
    // Without a presenter nothing would call Tick and the answers queued below would never be
    // delivered.
    Presenter();
    std::lock_guard lock(mutex_);
    std::string list;
    for (AdUnit u : units) list += (list.empty() ? "" : ",") + std::string(ToString(u));
    Write(fmt::format("init app_key={} units={}", appKey, list));
    // A repeated call is logged but changes nothing; the first app key stays.
    if (initialised_) return;
    initialised_ = true;
    appKey_ = appKey;
    // Rewarded videos load by themselves from here on, while interstitials and banners wait for
    // their load calls.
    if (std::find(units.begin(), units.end(), AdUnit::REWARDED_VIDEO) != units.end())
        ScheduleVideoLoad(settings_.load_delay);
}

void LocalAdNetwork::OnApplicationPause(bool paused) {
    std::lock_guard lock(mutex_);
    Write(fmt::format("application_pause {}", YesNo(paused)));
}

// Callers hold mutex_. Without a fill the load queues itself again and the slot stays Loading, so
// it goes on until a video is ready.
void LocalAdNetwork::ScheduleVideoLoad(double delay) {
    video_ = Slot::Loading;
    Schedule(delay, [this] {
        bool filled;
        {
            std::lock_guard lock(mutex_);
            filled = Roll(settings_.fill_rate);
            if (filled) {
                video_ = Slot::Ready;
                Write("callback rewarded_video_availability_changed true");
            } else {
                Write("rewarded video load found no fill; retrying");
                ScheduleVideoLoad(settings_.rewarded_retry_seconds);
            }
        }
        // Raised after the lock is released and the slot is Ready, so a handler can show the video
        // at once.
        if (filled) rewardedVideoAvailabilityChanged.Raise(true);
    });
}

void LocalAdNetwork::LoadInterstitial() {
    std::lock_guard lock(mutex_);
    Write("load_interstitial");
    if (!initialised_) {
        Callback("interstitial_load_failed", [this] {
            interstitialLoadFailed.Raise(AdError{kNotInitialised, "the network is not initialised"});
        });
        return;
    }
    if (interstitial_ != Slot::Empty) return;  // one is loading, waiting or on screen already
    interstitial_ = Slot::Loading;
    Schedule(settings_.load_delay, [this] {
        bool filled;
        {
            std::lock_guard lock(mutex_);
            filled = Roll(settings_.fill_rate);
            // Set before the event: a handler of the ready event finds the ad ready, and a handler
            // of the failure finds the slot empty and may load again.
            interstitial_ = filled ? Slot::Ready : Slot::Empty;
            Write(filled ? "callback interstitial_ready" : "callback interstitial_load_failed");
        }
        if (filled)
            interstitialReady.Raise();
        else
            interstitialLoadFailed.Raise(AdError{kNoFill, "no fill"});
    });
}

bool LocalAdNetwork::IsInterstitialReady() {
    std::lock_guard lock(mutex_);
    const bool ready = interstitial_ == Slot::Ready;
    Write(fmt::format("is_interstitial_ready -> {}", YesNo(ready)));
    return ready;
}

void LocalAdNetwork::ShowInterstitial() {
    HouseAdPresenter* presenter = Presenter();
    int turn = 0;
    {
        std::lock_guard lock(mutex_);
        Write("show_interstitial");
        // Refused also while another ad is on screen; an interstitial that is already loaded then
        // stays Ready for a later call.
        if (interstitial_ != Slot::Ready || shown_ != Shown::None) {
            Callback("interstitial_show_failed", [this] {
                interstitialShowFailed.Raise(AdError{kNotLoaded, "no interstitial loaded"});
            });
            return;
        }
        // A failed show uses up the loaded ad, so the game has to load another.
        if (Roll(settings_.show_failure_rate)) {
            interstitial_ = Slot::Empty;
            Callback("interstitial_show_failed", [this] {
                interstitialShowFailed.Raise(AdError{kShowFailed, "the house ad could not be shown"});
            });
            return;
        }
        interstitial_ = Slot::Showing;
        shown_ = Shown::Interstitial;
        // Counts only ads that are really shown, from the counter's value before the increment, so
        // the cards take turns without gaps.
        turn = houseAdTurn_++;
        Callback("interstitial_opened", [this] { interstitialOpened.Raise(); });
        Callback("interstitial_show_succeeded", [this] { interstitialShowSucceeded.Raise(); });
    }
    presenter->PresentInterstitial(turn, settings_.interstitial_seconds, options_.autoClose);
}

bool LocalAdNetwork::IsRewardedVideoAvailable() {
    std::lock_guard lock(mutex_);
    const bool ready = video_ == Slot::Ready;
    Write(fmt::format("is_rewarded_video_available -> {}", YesNo(ready)));
    return ready;
}

void LocalAdNetwork::ShowRewardedVideo() {
    HouseAdPresenter* presenter = Presenter();
    {
        std::lock_guard lock(mutex_);
        Write("show_rewarded_video");
        if (video_ != Slot::Ready || shown_ != Shown::None) {
            Callback("rewarded_video_show_failed", [this] {
                rewardedVideoShowFailed.Raise(AdError{kNotLoaded, "no rewarded video loaded"});
            });
            return;
        }
        // Queued before the failure roll, so the game hears that the video is gone ahead of either
        // the failure or the opened event.
        Callback("rewarded_video_availability_changed false",
                 [this] { rewardedVideoAvailabilityChanged.Raise(false); });
        if (Roll(settings_.show_failure_rate)) {
            Callback("rewarded_video_show_failed", [this] {
                rewardedVideoShowFailed.Raise(AdError{kShowFailed, "the house ad could not be shown"});
            });
            // The next video has to be queued here because a show that failed never reaches
            // OnShownAdClosed, which does it otherwise.
            ScheduleVideoLoad(settings_.load_delay);
            return;
        }
        video_ = Slot::Showing;
        shown_ = Shown::Video;
        videoFinished_ = false;
        Callback("rewarded_video_opened", [this] { rewardedVideoOpened.Raise(); });
        Callback("rewarded_video_started", [this] { rewardedVideoStarted.Raise(); });
    }
    presenter->PresentVideo(settings_.rewarded_seconds, options_.autoClose);
}

// videoFinished_ keeps the reward to one per video and tells OnShownAdClosed that it has been
// granted.
void LocalAdNetwork::OnShownAdFinished() {
    std::lock_guard lock(mutex_);
    if (shown_ != Shown::Video || videoFinished_) return;
    videoFinished_ = true;
    Callback("rewarded_video_ended", [this] { rewardedVideoEnded.Raise(); });
    Callback("rewarded_video_rewarded", [this] { rewardedVideoRewarded.Raise(kPlacement); });
}

void LocalAdNetwork::OnShownAdClosed() {
    {
        std::lock_guard lock(mutex_);
        if (shown_ == Shown::Interstitial) {
            interstitial_ = Slot::Empty;
            Callback("interstitial_closed", [this] { interstitialClosed.Raise(); });
        } else if (shown_ == Shown::Video) {
            // A video closed at second 3 of 10 is rewarded only if the setting allows it. The
            // reward is queued before the close, the same order as for a video watched to its end.
            if (!videoFinished_ && settings_.reward_on_early_close)
                Callback("rewarded_video_rewarded", [this] { rewardedVideoRewarded.Raise(kPlacement); });
            Callback("rewarded_video_closed", [this] { rewardedVideoClosed.Raise(); });
            ScheduleVideoLoad(settings_.load_delay);
        }
        shown_ = Shown::None;
    }
    // The overlay is taken down even if no ad was recorded as shown.
    if (HouseAdPresenter* p = presenter_.get()) p->Dismiss();
}

void LocalAdNetwork::LoadBanner(const AdBannerSize& size, std::int32_t position) {
    Presenter();
    std::lock_guard lock(mutex_);
    Write(fmt::format("load_banner size={} {}x{} position={}", size.description, size.width, size.height,
                      position == 1 ? "top" : "bottom"));
    // Remembered for DisplayBanner, which takes no position of its own.
    bannerPosition_ = position;
    if (!initialised_) {
        Callback("banner_load_failed", [this] {
            bannerLoadFailed.Raise(AdError{kNotInitialised, "the network is not initialised"});
        });
        return;
    }
    banner_ = Slot::Loading;
    Schedule(settings_.load_delay, [this] {
        bool filled;
        {
            std::lock_guard lock(mutex_);
            filled = Roll(settings_.banner_fill_rate);
            banner_ = filled ? Slot::Ready : Slot::Empty;
            Write(filled ? "callback banner_loaded" : "callback banner_load_failed");
        }
        if (filled)
            bannerLoaded.Raise();
        else
            bannerLoadFailed.Raise(AdError{kNoFill, "no fill"});
    });
}

void LocalAdNetwork::DisplayBanner() {
    HouseAdPresenter* presenter = Presenter();
    std::int32_t position;
    {
        std::lock_guard lock(mutex_);
        Write("display_banner");
        // A request made before the banner has loaded is logged and forgotten, so the game must
        // ask again after the loaded event. The slot stays Ready once displayed, so a hidden
        // banner can return without a new load.
        if (banner_ != Slot::Ready) return;
        position = bannerPosition_;
    }
    presenter->ShowBanner(position);
}

void LocalAdNetwork::HideBanner() {
    {
        std::lock_guard lock(mutex_);
        Write("hide_banner");
    }
    // Uses the existing presenter only; hiding is no reason to create one.
    if (HouseAdPresenter* p = presenter_.get()) p->HideBanner();
}

// Must not be called from an event handler: with answers due, the worker would wait for itself.
void LocalAdNetwork::Tick() {
    std::vector<Answer> due;
    {
        std::lock_guard lock(mutex_);
        const double now = Now();
        // Moves the due answers to the back and takes them out. What a handler queues while they
        // run goes into answers_ and waits for a later Tick, even with no delay.
        auto split = std::stable_partition(answers_.begin(), answers_.end(),
                                           [now](const Answer& a) { return a.due > now; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(answers_.end()));
        answers_.erase(split, answers_.end());
    }
    if (due.empty()) return;
    // Answers are stored in the order they were queued, not the order they fall due: one queued
    // first with a 2 s delay can come after one queued later with none.
    std::sort(due.begin(), due.end(), [](const Answer& a, const Answer& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    std::unique_lock lock(workerMutex_);
    for (auto& a : due) work_.push_back(std::move(a.deliver));
    working_ = true;
    workerWake_.notify_all();
    // Holds the calling thread until the handlers are done, so they do not run alongside the
    // frame. mutex_ was released above, since the answers lock it themselves.
    workerWake_.wait(lock, [this] { return !working_; });
}

void LocalAdNetwork::WorkerLoop() {
    std::unique_lock lock(workerMutex_);
    for (;;) {
        // With stop_ set and work still queued the loop runs that work first; it leaves only once
        // the queue is empty.
        workerWake_.wait(lock, [this] { return stop_ || !work_.empty(); });
        if (work_.empty()) return;  // stopping
        while (!work_.empty()) {
            auto deliver = std::move(work_.front());
            work_.pop_front();
            // Unlocked while a handler runs, so that workerMutex_ is not held during game code.
            lock.unlock();
            deliver();
            lock.lock();
        }
        working_ = false;
        // One condition variable serves both directions, the worker's wait for work and Tick's
        // wait for its end, hence the separate flags and notify_all.
        workerWake_.notify_all();
    }
}

std::optional<bool> LocalAdNetwork::consent() const {
    std::lock_guard lock(mutex_);
    return consent_;
}

// Returns a copy, so the caller can read it after the lock is gone while SetMetaData goes on
// changing the map.
std::map<std::string, std::string> LocalAdNetwork::metaData() const {
    std::lock_guard lock(mutex_);
    return metaData_;
}

std::string LocalAdNetwork::appKey() const {
    std::lock_guard lock(mutex_);
    return appKey_;
}

// Unrolls the ring, oldest line first: with four slots and logOldest_ at 1 the order is 1, 2, 3,
// 0. While logOldest_ is 0 the second copy adds nothing.
std::vector<std::string> LocalAdNetwork::LogLines() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> lines(log_.begin() + static_cast<std::ptrdiff_t>(logOldest_), log_.end());
    lines.insert(lines.end(), log_.begin(), log_.begin() + static_cast<std::ptrdiff_t>(logOldest_));
    return lines;
}

}  // namespace platform
