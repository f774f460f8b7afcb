// Characters and props with real colliders, for the contact rules: a player
// and bots with body triggers and mouths, props with bodies, and the holder
// they live under.
#pragma once
#include "framework/fire/settings/TestSettings.h"
#include "match/MatchFixture.h"
#include "match/ObjHolder.h"
#include "match/objScore.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"

class CharacterFixture : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        Halvorn::Fire::Settings::TestSettings::instance->CurrentAiID = 0;
        for (int k = 0; k < 10; ++k)
            platform::Resources::RegisterTemplate("enemy" + std::to_string(k),
                                                  [] { return BuildCharacter<enemy>("enemy", "enemy"); });
        platform::Resources::RegisterTemplate(
            "Player", [] { return BuildCharacter<playerControl>("Player", "Player"); });
    }

    template <typename T>
    static platform::GameObject* BuildCharacter(const char* name, const char* tag) {
        auto* go = platform::GameObject::Create(name);
        go->setTag(tag);
        go->setLayer(8);
        auto* body = go->AddComponent<platform::SphereCollider>();
        body->setIsTrigger(true);
        body->setCenter({0, 0.5f, 0});
        auto* mouth = platform::GameObject::Create("mouth", go->transform());
        mouth->setTag("score");
        auto* m = mouth->AddComponent<platform::SphereCollider>();
        m->setIsTrigger(true);
        m->setRadius(0.3f);
        m->setCenter({0, 0.3f, 0});
        go->AddComponent<T>();
        return go;
    }

    platform::GameObject* Ground() {
        auto* g = platform::GameObject::Create("Ground");
        g->transform()->setPosition({0, -0.5f, 0});
        g->transform()->setLocalScale({200, 1, 200});
        g->AddComponent<platform::BoxCollider>();
        return g;
    }

    ObjHolder* Holder() {
        auto* go = platform::GameObject::Create("ObjHolder");
        return go->AddComponent<ObjHolder>();
    }

    template <typename T>
    T* Spawn(const char* name, platform::Vec3 at, int level = 0, float scale = 1) {
        // The first frame out of everyone's way, then into place.
        platform::GameObject* go = platform::Resources::Instantiate(name, at + platform::Vec3{1000, 0, 0});
        Step();
        go->transform()->setLocalScale({scale, scale, scale});
        go->transform()->setPosition(at);
        auto* c = go->GetComponent<T>();
        c->scoreLevel = level;
        c->scoreAddCount = {1, 3, 6};
        c->scoreLevelCount = {10, 30};
        c->scaleNum = {1, 2, 3};
        return c;
    }

    objScore* Prop(platform::Vec3 at, int level, ObjectType type = ObjectType::People,
                   platform::Vec3 size = {0.4f, 0.6f, 0.4f}, bool gravity = false) {
        auto* go = platform::GameObject::Create("prop");
        go->transform()->setPosition(at + platform::Vec3{0, size.y / 2, 0});
        go->transform()->setLocalScale(size);
        go->AddComponent<platform::BoxCollider>();
        go->AddComponent<platform::MeshRenderer>();
        auto* rb = go->AddComponent<platform::Rigidbody>();
        rb->setUseGravity(gravity);
        auto* p = go->AddComponent<objScore>();
        p->objLevel = level;
        p->objectType = type;
        return p;
    }

    // The match as if "GO!" had been shown: clock running at the match's pace.
    void SkipCountdown() {
        for (auto* cd : platform::FindObjectsOfType<Countdown_timer>()) cd->setEnabled(false);
        Countdown_timer::pause = true;
        platform::Time::setTimeScale(1);
    }

    // Time stands still: characters keep their places, physics and updates run.
    void Freeze() { platform::Time::setTimeScale(0); }
    // One physics step's worth of frame at time scale 1.
    void PhysicsStep() { Step(1, 0.02f); }
};
