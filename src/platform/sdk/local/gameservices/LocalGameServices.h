// The game-services back end of this desktop game: a service that runs on
// this machine and keeps its books in gameservices.sqlite3 in the data folder.
//
// It keeps the contract of a networked service: every sign-in and report is
// answered exactly once, from the service's worker thread, after the latency
// its settings give, so callers meet the same threads and timing as with a
// remote one. Silent sign-in succeeds for an account that signed in on this
// data folder before. An interactive sign-in shows the "Sign in as" prompt
// when the game has a window and, headless, answers as the settings say.
// Reports are refused while signed out, and when the settings say so.
//
// Paced (headless runs), its clock is the game's: the runner hands it the
// frame's time at the end of every frame, and the answers due by then are
// given before that call returns, still from the worker. A seed then gives
// the same answers on the same frames on any machine.
//
// Going away, it still writes what it was asked to write (a game that quits
// right after a report keeps it in the books) but answers nobody.
#pragma once
#include <filesystem>
#include <memory>

#include "platform/sdk/gameservices/GameServicesPlatform.h"
#include "platform/sdk/local/gameservices/LocalServiceSettings.h"
#include "platform/sdk/local/gameservices/ServiceConsole.h"

namespace platform {

class GameServicesBook;

class LocalGameServices : public GameServicesPlatform {
public:
    struct Options {
        LocalServiceSettings settings;
        std::filesystem::path bookFile;  // empty: books in memory
        bool interactive = false;        // a window to show the sign-in prompt in
        ServiceConsole console;
        bool paced = false;  // answers wait for AdvanceClock instead of the wall clock
    };

    explicit LocalGameServices(Options options);
    ~LocalGameServices() override;

    // The service for a data folder: its settings and books there, the
    // console from the assets. An empty folder keeps everything in memory.
    static std::unique_ptr<LocalGameServices> ForDataFolder(const std::filesystem::path& dataDir,
                                                            bool interactive, bool paced);

    void Initialize(const ClientConfiguration& config) override;
    void Authenticate(bool silent, Answer answer) override;
    bool IsAuthenticated() const override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;
    void ReportProgress(const std::string& achievementId, double progress, Answer answer) override;
    void ReportScore(const std::string& leaderboardId, std::int64_t score, Answer answer) override;

    // Paced only: the game's time is now `seconds`; returns once every answer
    // due by then has been given.
    void AdvanceClock(double seconds);
    double clock() const;
    bool paced() const;

    // Answers still to come.
    int pendingAnswers() const;
    const GameServicesBook& book() const;

private:
    struct Worker;
    std::shared_ptr<Worker> worker_;
    ServiceConsole console_;
    bool interactive_ = false;
};

}  // namespace platform
