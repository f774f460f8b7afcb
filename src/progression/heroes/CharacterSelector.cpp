#include "progression/heroes/CharacterSelector.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/system/Log.h"
#include "progression/heroes/HeroNames.h"

using namespace platform;

namespace {
using SceneChanged = Delegate<const Scene&, const Scene&>;

DinoType StoredHero(bool logErrors) {
    const std::string name = PlayerPrefs::GetString(CharacterSelector::kSelectedKey, "Drinker");
    const auto hero = HeroNames::ParseDinoType(name);
    if (hero) return *hero == DinoType::None ? DinoType::Drinker : *hero;  // None selects the first hero
    if (logErrors)
        Log::Error("CharacterSelector: stored hero \"{}\" is not a hero; Drinker is selected", name);
    return DinoType::Drinker;
}
}  // namespace

std::vector<Dinosaur> CharacterSelector::BuildRoster() {
    std::vector<Dinosaur> roster{
        {DinoType::Drinker, 0},      {DinoType::Fat_Zombie, 500}, {DinoType::Gunner, 2500},
        {DinoType::Mask, 5000},      {DinoType::Medic, 20000},    {DinoType::Monster, 40000},
        {DinoType::Rat, 60000},      {DinoType::Soldier, 80000},  {DinoType::Thak, 100000},
        {DinoType::Chicken, 125000}, {DinoType::Boy, 200000},
    };
    for (const Dinosaur& d : roster)
        if (d.price <= 0) PlayerPrefs::SetString(d.name(), "true");
    return roster;
}

DinoType CharacterSelector::CurrentHero() {
    if (CharacterSelector* s = Instance()) return s->selectedDinosaur();
    return StoredHero(false);
}

void CharacterSelector::setSelectedDinosaur(DinoType hero) {
    selectedDinosaur_ = static_cast<int>(hero) < 0 ? DinoType::Drinker : hero;
}

void CharacterSelector::Awake() {
    if (instance_ && instance_.get() != this) {
        GameObject::Destroy(this);
        return;
    }
    instance_ = this;
    GameObject::DontDestroyOnLoad(gameObject());
    SceneManager::activeSceneChanged.Add(SceneChanged::Bind<&CharacterSelector::OnActiveSceneChanged>(this));
    subscribed_ = true;
    dinosaurs = BuildRoster();
    setSelectedDinosaur(StoredHero(true));
}

void CharacterSelector::OnDestroy() {
    if (subscribed_)
        SceneManager::activeSceneChanged.Remove(
            SceneChanged::Bind<&CharacterSelector::OnActiveSceneChanged>(this));
    subscribed_ = false;
}

void CharacterSelector::OnActiveSceneChanged(const Scene&, const Scene&) {
    modelHolder = GameObject::FindWithTag("dinoHolder");
    if (modelHolder) SpawnDinosaur();
}

GameObject* CharacterSelector::InstantiateDinosaur(Transform* parent, bool menu) {
    return SpawnHero(CurrentHero(), parent, menu);
}

GameObject* CharacterSelector::SpawnHero(DinoType type, Transform* parent, bool menu) {
    const std::string hero = ToString(type);
    const std::string resource = menu ? "Menu/" + hero + "Menu" : "Game/" + hero;
    if (!Resources::HasTemplate(resource)) {
        Log::Error("CharacterSelector: no template \"{}\" to spawn", resource);
        return nullptr;
    }
    const Vec3 position = parent ? parent->position() : Vec3{};
    const Quat rotation = parent ? parent->rotation() : math::Identity();
    return Resources::Instantiate(resource, position, rotation, parent);
}

void CharacterSelector::SpawnDinosaur() {
    GameObject* holder = modelHolder.get();
    if (!holder) return;
    if (holder->transform()->childCount() > 0)
        GameObject::Destroy(holder->transform()->GetChild(0)->gameObject());
    selectedModel = SpawnHero(selectedDinosaur_, holder->transform(), true);
}

void CharacterSelector::NextDinosaur() {
    int next = static_cast<int>(selectedDinosaur_) + 1;
    if (next > static_cast<int>(DinoType::Boy)) next = static_cast<int>(DinoType::Drinker);
    setSelectedDinosaur(static_cast<DinoType>(next));
    InstantiateSelectedDinosaur();
    OnCharacterChange.Raise();
}

void CharacterSelector::PreviousDinosaur() {
    const DinoType before = selectedDinosaur_;
    setSelectedDinosaur(static_cast<DinoType>(static_cast<int>(selectedDinosaur_) - 1));
    if (selectedDinosaur_ == before) return;
    InstantiateSelectedDinosaur();
    OnCharacterChange.Raise();
}

void CharacterSelector::InstantiateSelectedDinosaur() {
    PlayerPrefs::SetString(kSelectedKey, ToString(selectedDinosaur_));
    if (GameObject* old = selectedModel.get()) GameObject::Destroy(old);
    GameObject* holder = modelHolder.get();
    selectedModel = SpawnHero(selectedDinosaur_, holder ? holder->transform() : nullptr, true);
}

Dinosaur* CharacterSelector::SelectedDinosaur() {
    for (Dinosaur& d : dinosaurs)
        if (d.type == selectedDinosaur_) return &d;
    return nullptr;
}

const Dinosaur* CharacterSelector::Find(DinoType hero) const {
    for (const Dinosaur& d : dinosaurs)
        if (d.type == hero) return &d;
    return nullptr;
}
