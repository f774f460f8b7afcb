// The hero roster and the player's choice. One selector lives for the whole
// run (a later copy removes itself) and is reached through Instance(). It also
// keeps the hero model shown in the menu's holder (the object tagged
// "dinoHolder") in step with the choice.
//
// The player character builds its in-match body with
//   CharacterSelector::InstantiateDinosaur(playerObject->transform(), false)
// which spawns "Game/<Hero>" for the selected hero.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "progression/heroes/Dinosaur.h"

namespace platform {
struct Scene;
}  // namespace platform

class CharacterSelector : public platform::Component {
public:
    using Dinosaur = ::Dinosaur;
    static constexpr std::string_view kSelectedKey = "Dinosaur";

    static CharacterSelector* Instance() { return instance_.get(); }
    // Raised after the player steps to another hero.
    static inline platform::CallbackList<> OnCharacterChange;

    // The hero the player is playing: the selector's choice, or the stored
    // choice when no selector exists (a match scene started on its own).
    static DinoType CurrentHero();

    DinoType selectedDinosaur() const { return selectedDinosaur_; }
    // None (or any negative value) becomes Drinker.
    void setSelectedDinosaur(DinoType hero);

    platform::Ref<platform::GameObject> modelHolder;
    platform::Ref<platform::GameObject> selectedModel;
    std::vector<Dinosaur> dinosaurs;

    // Spawns the selected hero's model under parent: "Menu/<Name>Menu" for the
    // menu, "Game/<Name>" for a match. Null, with a log line, when the
    // template does not exist.
    static platform::GameObject* InstantiateDinosaur(platform::Transform* parent, bool menu);

    // Replaces the holder's first child with the selected hero's menu model.
    void SpawnDinosaur();
    // Steps forward, wrapping from the last hero to the first.
    void NextDinosaur();
    // Steps back; on the first hero nothing happens (no wrap, no event).
    void PreviousDinosaur();
    // Stores the choice and swaps the menu model. Locked heroes are shown too.
    void InstantiateSelectedDinosaur();
    // The roster entry of the selected hero, or null.
    Dinosaur* SelectedDinosaur();
    const Dinosaur* Find(DinoType hero) const;

    // The roster with its prices, in order; free heroes are unlocked on the spot.
    static std::vector<Dinosaur> BuildRoster();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnActiveSceneChanged(const platform::Scene& from, const platform::Scene& to);
    static platform::GameObject* SpawnHero(DinoType hero, platform::Transform* parent, bool menu);

    static inline platform::Ref<CharacterSelector> instance_;
    DinoType selectedDinosaur_ = DinoType::Drinker;
    bool subscribed_ = false;
};
