// Scene-wide look-ups keep their answer between changes of the scene: after
// any mix of creations, destructions, activations and components coming and
// going they must answer as a fresh walk over the objects does.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "support/EngineFixture.h"

using namespace platform;

namespace {
class Marker : public Component {};
class SpecialMarker : public Marker {};  // found as a Marker too
class Other : public Component {};
struct Listening {  // an interface beside Component
    virtual ~Listening() = default;
};
class ListeningMarker : public Marker, public Listening {};

template <typename T>
std::vector<T*> Walk(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* go : Engine::Get().objects()) {
        if (go->destroyRequested() || (!includeInactive && !go->activeInHierarchy())) continue;
        for (const auto& c : go->components())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

class FindObjectOfTypeTest : public EngineFixture {};

TEST_F(FindObjectOfTypeTest, AnswersAsAFreshWalkAfterEveryKindOfChange) {
    std::mt19937 rng(3);
    std::vector<Ref<GameObject>> objects;
    auto pick = [&]() -> GameObject* {
        if (objects.empty()) return nullptr;
        GameObject* go = objects[rng() % objects.size()].get();
        return go && !go->destroyRequested() ? go : nullptr;
    };
    for (int round = 0; round < 400; ++round) {
        GameObject* go = pick();
        switch (rng() % 8) {
            case 0:
            case 1:
                objects.push_back(GameObject::Create("o", go && rng() % 2 ? go->transform() : nullptr));
                break;
            case 2:
                if (go) go->AddComponent<Marker>();
                break;
            case 3:
                if (go) go->AddComponent<SpecialMarker>();
                break;
            case 4:
                if (go) go->AddComponent<Other>();
                break;
            case 5:
                if (go) go->SetActive(!go->activeSelf());
                break;
            case 6:
                if (go)
                    if (auto* m = go->GetComponent<Marker>()) GameObject::Destroy(m);
                break;
            default:
                if (go) GameObject::Destroy(go);
                break;
        }
        for (const bool inactive : {false, true}) {
            const std::vector<Marker*> want = Walk<Marker>(inactive);
            ASSERT_EQ(FindObjectOfType<Marker>(inactive), want.empty() ? nullptr : want.front()) << round;
            ASSERT_EQ(FindObjectsOfType<Marker>(inactive), want) << round;
            ASSERT_EQ(FindObjectsOfType<Other>(inactive), Walk<Other>(inactive)) << round;
        }
        if (rng() % 4 == 0) {
            Step();  // destructions happen at the end of the frame
            std::erase_if(objects, [](const Ref<GameObject>& o) { return !o; });
        }
    }
}
TEST_F(FindObjectOfTypeTest, ComponentLookUpsAnswerAsDynamicCastForEveryClass) {
    GameObject* go = GameObject::Create("o");
    auto* other = go->AddComponent<Other>();
    auto* special = go->AddComponent<SpecialMarker>();
    auto* listening = go->AddComponent<ListeningMarker>();
    // Asked twice: the second answer comes from what the first one learned.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(go->GetComponent<Other>(), other);
        EXPECT_EQ(go->GetComponent<Marker>(), special);
        EXPECT_EQ(go->GetComponent<SpecialMarker>(), special);
        EXPECT_EQ(go->GetComponent<ListeningMarker>(), listening);
        EXPECT_EQ(go->GetComponent<Listening>(), static_cast<Listening*>(listening));
        EXPECT_EQ(go->GetComponents<Marker>(), (std::vector<Marker*>{special, listening}));
        EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
    }
    GameObject* bare = GameObject::Create("bare");
    EXPECT_EQ(bare->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(bare->GetComponent<Listening>(), nullptr);
}
}  // namespace
