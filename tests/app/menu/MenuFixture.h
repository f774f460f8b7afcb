// The real menu scene "main", built as the game builds it, with the
// long-lived progression objects and empty stand-in map scenes. Tests press
// its buttons by their object paths, as a player's taps would.
#pragma once
#include <string>

#include "app/content/GameSettingsAssets.h"
#include "app/menu/MenuScene.h"
#include "framework/fire/SettingsAssets.h"
#include "framework/fire/settings/GameSettings.h"
#include "framework/fire/settings/TestSettings.h"
#include "game/GameStateManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/ScriptedInput.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "progression/ProgressionServices.h"
#include "progression/heroes/HeroTemplates.h"
#include "progression/wallet/CurrencyController.h"
#include "support/EngineFixture.h"

class MenuFixture : public EngineFixture {
protected:
    using GameSettings = Halvorn::Fire::Settings::GameSettings;
    using TestSettings = Halvorn::Fire::Settings::TestSettings;

    void SetUp() override {
        EngineFixture::SetUp();
        RegisterGameSettingsAssets();
        Halvorn::Fire::SettingsAssets::LoadAll();
        savedLoading_ = GameSettings::instance->GameFakeLoadingTime;
        savedRandomMaps_ = TestSettings::instance->RandomMapOnEachPlay;
        HeroTemplates::RegisterAll();
        platform::SceneManager::ClearRegistry();
        platform::SceneManager::Register(MenuScene::kName, MenuScene::kBuildIndex, &MenuScene::Build);
        for (const char* map : {"City", "SciFi", "Pirate", "Town"})
            platform::SceneManager::Register(map, 3, [] {});
        platform::Time::setTimeScale(1);
    }
    void TearDown() override {
        GameSettings::instance->GameFakeLoadingTime = savedLoading_;
        TestSettings::instance->RandomMapOnEachPlay = savedRandomMaps_;
        platform::SceneManager::Reset();
        EngineFixture::TearDown();
    }

    // Starts the run's objects and opens the menu with this balance.
    void OpenMenu(int points = 0) {
        platform::PlayerPrefs::SetInt("points", points);
        platform::GameObject::Create("GameStateManager")->AddComponent<GameStateManager>();
        ProgressionServices::CreatePersistent();
        platform::SceneManager::LoadSceneImmediate(MenuScene::kName);
        Step(12);  // the skin row's first refresh comes 0.1 s in
    }

    // A tap on the button, then the frames a fade takes.
    bool Press(const std::string& path, int framesAfter = 20) {
        const bool pressed = platform::ScriptedInput::PressNow("MenuCanvas/" + path);
        Step(framesAfter);
        return pressed;
    }
    static platform::GameObject* At(const std::string& path) {
        return platform::GameObject::Find("MenuCanvas/" + path);
    }
    static bool Shown(const std::string& path) {
        platform::GameObject* go = At(path);
        return go && go->activeInHierarchy();
    }
    static std::string TextAt(const std::string& path);
    static int Points() { return CurrencyController::Instance()->playerPoints(); }
    std::string Scene() const { return platform::SceneManager::GetActiveScene().name; }

private:
    float savedLoading_ = 3;
    bool savedRandomMaps_ = false;
};

inline std::string MenuFixture::TextAt(const std::string& path) {
    platform::GameObject* go = At(path);
    platform::Text* t = go ? go->GetComponent<platform::Text>() : nullptr;
    if (!t && go) t = go->GetComponentInChildren<platform::Text>(true);
    return t ? t->text : std::string("<no text>");
}
