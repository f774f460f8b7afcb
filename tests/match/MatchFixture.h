// A tiny classic-match scene: spawn points, simple templates, the controller.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "app/content/GameSettingsAssets.h"
#include "framework/fire/SettingsAssets.h"
#include "framework/fire/settings/GameSettings.h"
#include "game/GameState.h"
#include "match/Countdown_timer.h"
#include "match/bestScore.h"
#include "match/enemy.h"
#include "match/gameManage.h"
#include "match/playerControl.h"
#include "platform/engine/Resources.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

class MatchFixture : public EngineFixture {
protected:
    std::filesystem::path assets;

    void SetUp() override {
        EngineFixture::SetUp();
        assets = std::filesystem::temp_directory_path() / ("gobble-match-" + std::to_string(::getpid()));
        std::filesystem::create_directories(assets);
        savedAssets_ = platform::Resources::AssetsDir();
        platform::Resources::SetAssetsDir(assets.string());
        WriteNicknames(40);
        RegisterGameSettingsAssets();
        Halvorn::Fire::SettingsAssets::LoadAll();
        platform::Resources::RegisterTemplate("Player", [] {
            auto* go = platform::GameObject::Create("Player");
            go->setTag("Player");
            go->AddComponent<playerControl>();
            return go;
        });
        for (int k = 0; k < 10; ++k)
            platform::Resources::RegisterTemplate("enemy" + std::to_string(k), [k] {
                auto* go = platform::GameObject::Create("enemy" + std::to_string(k));
                go->setTag("enemy");
                go->AddComponent<enemy>();
                return go;
            });
        platform::Resources::RegisterTemplate("dead_fx",
                                              [] { return platform::GameObject::Create("dead_fx"); });
        Countdown_timer::pause = false;
        platform::Time::setTimeScale(1);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        platform::Resources::SetAssetsDir(savedAssets_);
        std::filesystem::remove_all(assets);
    }

    void WriteNicknames(int n) {
        std::ofstream out(assets / "nicknames.txt", std::ios::trunc);
        for (int i = 0; i < n; ++i) out << "nick" << i << (i + 1 < n ? "\n" : "");
    }

    // Builds the scene objects a map scene has; returns the controller.
    gameManage* BuildMatch(int spawnPoints = 20, int bots = 8) {
        gameManage* gm = nullptr;
        platform::Engine::ConstructionScope scope;
        for (int i = 0; i < spawnPoints; ++i) {
            auto* p = platform::GameObject::Create("point" + std::to_string(i));
            p->setTag("enemyCreatPoint");
            p->transform()->setPosition({static_cast<float>(i), 0, 0});
        }
        auto* go = platform::GameObject::Create("gameManage");
        go->setTag("gameManage");
        gm = go->AddComponent<gameManage>();
        gm->enemyCount = bots;
        gm->createEnemyAgainCD = 5;
        gm->scoreAddCount = {1, 2};
        gm->scoreLevelCount = {10};
        gm->scaleNum = {1, 2};
        go->AddComponent<bestScore>();
        auto* timer = platform::GameObject::Create("timer")->AddComponent<platform::Text>();
        gm->timeShowText = timer;
        auto* warn = platform::GameObject::Create("timeLastUI");
        platform::GameObject::Create("timeLastText", warn->transform())->AddComponent<platform::Text>();
        warn->SetActive(false);
        gm->timeLastUI = warn;
        auto* cd = platform::GameObject::Create("countdown")->AddComponent<Countdown_timer>();
        cd->coutdownTime = 3;
        return gm;
    }

private:
    std::string savedAssets_;
};
