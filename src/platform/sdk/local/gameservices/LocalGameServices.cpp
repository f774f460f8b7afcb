/*
 * Plays a game service on this machine: requests become jobs in a queue, and one worker thread
 * runs each after a set latency and then calls its answer. Authenticate, ReportProgress and
 * ReportScore only post, so book writes and answers happen on the worker's thread, in posting
 * order. Time is the steady clock or, when paced, a clock that moves only through AdvanceClock,
 * which waits for the due answers. The flag set by a sign-in job decides whether later reports are
 * accepted. The destructor lets remaining work finish unanswered and joins the thread.
 */
#include "platform/sdk/local/gameservices/LocalGameServices.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/sdk/local/gameservices/AchievementsScreen.h"
#include "platform/sdk/local/gameservices/GameServicesBook.h"
#include "platform/sdk/local/gameservices/LeaderboardsScreen.h"
#include "platform/sdk/local/gameservices/SignInPanel.h"
#include "platform/system/DateTime.h"
#include "platform/system/Log.h"

namespace platform {

namespace {
using Clock = std::chrono::steady_clock;

std::int64_t UnixNow() {
    return (DateTime::UtcNow().Ticks() - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond;
}
}  // namespace

// The service's side: books, sign-in state and the thread that answers. It is
// shared with the sign-in prompt's handler, which may outlive the back end.
struct LocalGameServices::Worker {
    struct Job {
        double due;                  // seconds on the worker's clock
        std::function<bool()> work;  // runs on the worker; its result is the answer
        Answer answer;
    };

    LocalServiceSettings settings;
    std::unique_ptr<GameServicesBook> book;
    std::atomic<bool> signedIn{false};
    std::atomic<int> pending{0};
    bool paced = false;

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable caughtUp;  // paced: the due answers have been given
    std::deque<Job> jobs;
    double pacedClock = 0;
    // True while a job is off the queue and running unlocked; without it Advance would take an
    // empty queue for finished work.
    bool working = false;
    bool stopping = false;
    std::thread thread;

    static double WallClock() {
        return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    }
    double Now() const { return paced ? pacedClock : WallClock(); }  // under the lock when paced
    bool DueNow() const { return !jobs.empty() && jobs.front().due <= Now(); }

    void Post(std::function<bool()> work, Answer answer) {
        // Counted before the job is queued, so the worker cannot lower the count first and let it
        // show -1.
        ++pending;
        {
            std::lock_guard lock(mutex);
            // With a latency of 250 ms, a job posted at 10.0 is due at 10.25.
            jobs.push_back({Now() + settings.latencyMs / 1000.0, std::move(work), std::move(answer)});
        }
        wake.notify_one();
    }

    // Must not be called from an answer: working stays true until the answer returns, so the
    // worker would wait for itself. The clock never moves back. A job that an answer posts and
    // that is already due is waited for as well.
    void Advance(double seconds) {
        std::unique_lock lock(mutex);
        pacedClock = std::max(pacedClock, seconds);
        wake.notify_one();
        caughtUp.wait(lock, [this] { return stopping || (!working && !DueNow()); });
    }

    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            // An empty queue can only mean stopping here, so jobs still queued are run before the
            // thread ends.
            if (jobs.empty()) return;
            // Jobs share one latency, so the oldest is always the next due.
            if (!stopping && !DueNow()) {
                // A paced clock moves only in Advance, which notifies; otherwise the thread sleeps
                // until the due time. Either wait may end early, so the loop starts over and
                // checks again.
                if (paced)
                    wake.wait(lock);
                else
                    wake.wait_until(lock, Clock::time_point(std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(jobs.front().due))));
                continue;
            }
            Job job = std::move(jobs.front());
            jobs.pop_front();
            // Read under the lock. During shutdown the work is still done, so posted reports reach
            // the book, but the callback is skipped.
            const bool answer = !stopping;
            working = true;
            // Work and answers run unlocked so that they can post further jobs, and so that other
            // threads can post meanwhile.
            lock.unlock();
            const bool success = job.work();
            if (answer && job.answer) job.answer(success);
            --pending;
            lock.lock();
            working = false;
            caughtUp.notify_all();
        }
    }

    // Runs inside a job. A refusal writes nothing and leaves signedIn as it was.
    bool SignIn(std::int64_t now) {
        if (settings.rejectSignIn) return false;
        book->SignIn(settings.playerName, now);
        signedIn = true;
        return true;
    }
};

LocalGameServices::LocalGameServices(Options options)
    : worker_(std::make_shared<Worker>()),
      console_(std::move(options.console)),
      interactive_(options.interactive) {
    worker_->settings = std::move(options.settings);
    worker_->paced = options.paced;
    worker_->book = GameServicesBook::Open(options.bookFile);
    // Started last, because Run uses the settings, the pacing and the book set above. A raw
    // pointer is enough: the destructor joins the thread before it lets go of the worker.
    worker_->thread = std::thread([w = worker_.get()] { w->Run(); });
}

LocalGameServices::~LocalGameServices() {
    {
        std::lock_guard lock(worker_->mutex);
        // Set under the lock, so the worker cannot miss it between checking its condition and
        // going to sleep.
        worker_->stopping = true;
    }
    worker_->wake.notify_one();
    worker_->caughtUp.notify_all();
    worker_->thread.join();
}

std::unique_ptr<LocalGameServices> LocalGameServices::ForDataFolder(const std::filesystem::path& dataDir,
                                                                    bool interactive, bool paced) {
    Options o;
    o.settings = LocalServiceSettings::Load(dataDir);
    // Without a data folder bookFile stays empty, and the books live in memory.
    if (!dataDir.empty()) o.bookFile = dataDir / GameServicesBook::kFileName;
    o.interactive = interactive;
    o.paced = paced;
    o.console = ServiceConsole::LoadDefault();
    return std::make_unique<LocalGameServices>(std::move(o));
}

// The worker has been running since the constructor; nothing is started here.
void LocalGameServices::Initialize(const ClientConfiguration&) {
    if (DebugLogEnabled)
        Log::Info("game services: local service up ({} ms latency{}{})", worker_->settings.latencyMs,
                  worker_->settings.rejectSignIn ? ", refusing sign-ins" : "",
                  worker_->settings.rejectReports ? ", refusing reports" : "");
}

void LocalGameServices::Authenticate(bool silent, Answer answer) {
    Worker* w = worker_.get();
    if (silent) {
        // Succeeds only when the book already holds an account, so a fresh install is refused
        // until a sign-in that is not silent. The time is taken at the call, not when the job
        // runs.
        w->Post([w, now = UnixNow()] { return w->book->account() && w->SignIn(now); }, std::move(answer));
        return;
    }
    if (!interactive_) {
        w->Post([w, now = UnixNow()] { return w->SignIn(now); }, std::move(answer));
        return;
    }
    // The prompt may outlive this back end (a test tearing it down); then
    // the choice has nowhere to go.
    std::weak_ptr<Worker> weak = worker_;
    SignInPanel::Show(w->settings.playerName, [weak, answer = std::move(answer)](bool accepted) {
        auto worker = weak.lock();
        if (!worker) return;
        Worker* raw = worker.get();
        // Declining is posted too, so it is answered on the worker after the same latency as
        // accepting.
        if (accepted)
            raw->Post([raw, now = UnixNow()] { return raw->SignIn(now); }, answer);
        else
            raw->Post([] { return false; }, answer);
    });
}

bool LocalGameServices::IsAuthenticated() const { return worker_->signedIn; }

// Reads the book on the calling thread; the book's own mutex keeps that apart from the worker's
// writes.
void LocalGameServices::ShowAchievementsUI() { AchievementsScreen::Show(*worker_->book, console_); }

void LocalGameServices::ShowLeaderboardUI() { LeaderboardsScreen::Show(*worker_->book, console_); }

// The sign-in is checked when the job runs, so a report posted while a sign-in job is still queued
// ahead of it counts if that sign-in succeeds. The time is taken at the call, so the latency does
// not shift it.
void LocalGameServices::ReportProgress(const std::string& achievementId, double progress, Answer answer) {
    Worker* w = worker_.get();
    const std::int64_t now = UnixNow();
    w->Post(
        [w, achievementId, progress, now] {
            if (!w->signedIn || w->settings.rejectReports) return false;
            w->book->RecordProgress(achievementId, progress, now);
            return true;
        },
        std::move(answer));
}

// Follows the same rules as ReportProgress. Each accepted score becomes a new row, even one below
// the best.
void LocalGameServices::ReportScore(const std::string& leaderboardId, std::int64_t score, Answer answer) {
    Worker* w = worker_.get();
    const std::int64_t now = UnixNow();
    w->Post(
        [w, leaderboardId, score, now] {
            if (!w->signedIn || w->settings.rejectReports) return false;
            w->book->RecordScore(leaderboardId, score, now);
            return true;
        },
        std::move(answer));
}

void LocalGameServices::AdvanceClock(double seconds) {
    if (worker_->paced) worker_->Advance(seconds);
}

double LocalGameServices::clock() const {
    // Advance changes the paced clock, possibly on another thread, so even this read needs the
    // lock.
    std::lock_guard lock(worker_->mutex);
    return worker_->Now();
}

bool LocalGameServices::paced() const { return worker_->paced; }

// Counts posted jobs whose answer has not yet returned. An open sign-in prompt is not included
// until a choice is made.
int LocalGameServices::pendingAnswers() const { return worker_->pending; }

const GameServicesBook& LocalGameServices::book() const { return *worker_->book; }

}  // namespace platform
