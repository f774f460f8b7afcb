#include "progression/ProgressionServices.h"

#include "platform/engine/GameObject.h"
#include "progression/heroes/CharacterSelector.h"
#include "progression/quests/DailyQuestsManager.h"
#include "progression/stats/GamePlayDataCollector.h"
#include "progression/wallet/CurrencyController.h"

using namespace platform;

GameObject* ProgressionServices::CreatePersistent() {
    if (CharacterSelector::Instance()) return nullptr;
    Engine::ConstructionScope scope;
    GameObject* go = GameObject::Create("Progression");
    go->AddComponent<GamePlayDataCollector>();
    go->AddComponent<CharacterSelector>();
    go->AddComponent<CurrencyController>();
    go->AddComponent<DailyQuestsManager>();
    GameObject::DontDestroyOnLoad(go);
    return go;
}
