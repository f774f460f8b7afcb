#include "app/content/MapProps.h"

#include <nlohmann/json.hpp>

#include "app/balance/MatchWatch.h"
#include "app/balance/PropWitness.h"
#include "app/content/ClassicTables.h"
#include "app/content/Templates.h"
#include "game/GameEnums.h"
#include "match/objScore.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/system/Log.h"

using namespace platform;

namespace {
struct Kind {
    const char* name;
    ObjectType type;
    const char* mesh;
    float meshHeight;  // the generated mesh's own height
};
constexpr Kind kKinds[] = {
    {"People", ObjectType::People, "capsule", 2.0f},
    {"Car", ObjectType::Car, "box", 1.0f},
    {"Building", ObjectType::Building, "box", 1.0f},
    {"CityProp", ObjectType::CityProp, "cylinder", 2.0f},
};

const Kind* KindNamed(const std::string& n) {
    for (const Kind& k : kKinds)
        if (n == k.name) return &k;
    return nullptr;
}

Vec3 Size(const nlohmann::json& j) {
    return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()};
}

Color ColorFor(ObjectType type, int level) {
    const float l = 0.12f * static_cast<float>(level);
    switch (type) {
        case ObjectType::People:
            return {0.85f - l, 0.65f, 0.55f + l};
        case ObjectType::Car:
            return {0.2f + l, 0.35f, 0.8f - l};
        case ObjectType::Building:
            return {0.75f, 0.7f - l, 0.6f};
        default:
            return {0.4f + l, 0.6f, 0.35f};
    }
}
}  // namespace

void BuildProps(const nlohmann::json& props) {
    int n = 0;
    for (const auto& p : props) {
        try {
            const Kind* kind = KindNamed(p.at("kind").get<std::string>());
            if (!kind) continue;
            const int level = p.at("level").get<int>();
            const Vec3 size = Size(p.at("size"));
            GameObject* go = GameObject::Create(std::string(kind->name) + "_" + std::to_string(n++));
            // The pivot is the middle of the prop, so it rests half its height up.
            go->transform()->setPosition({p.at("x").get<float>(), size.y / 2, p.at("z").get<float>()});
            go->transform()->setEulerAngles({0, p.value("rot", 0.0f), 0});
            go->transform()->setLocalScale({size.x, size.y / kind->meshHeight, size.z});
            // The solid body stands on the drawn prop's footprint; its height
            // says which characters pass over it into their mouths.
            const float body = CharacterShape::BodyHeight(level, ClassicTables::Get().scaleNum, size.y);
            const float local = body / size.y * kind->meshHeight;
            auto* box = go->AddComponent<BoxCollider>();
            box->setSize({1, local, 1});
            box->setCenter({0, (local - kind->meshHeight) / 2, 0});
            auto* r = go->AddComponent<MeshRenderer>();
            r->SetMesh(kind->mesh);
            r->material.setColor(ColorFor(kind->type, level));
            go->AddComponent<Rigidbody>();
            // Ahead of the prop's own component, so it sees a meal before it is paid.
            if (MatchWatch::witnessing()) go->AddComponent<PropWitness>();
            auto* prop = go->AddComponent<objScore>();
            prop->objLevel = level;
            prop->objectType = kind->type;
        } catch (const std::exception& e) {
            Log::Warning(std::string("a map prop is unreadable and left out: ") + e.what());
        }
    }
}

void BuildScenery(const nlohmann::json& scenery) {
    int n = 0;
    for (const auto& s : scenery) {
        try {
            const Vec3 size = Size(s.at("size"));
            GameObject* go = GameObject::Create("Scenery_" + std::to_string(n++));
            go->setTag("hideEnv");
            go->transform()->setPosition({s.at("x").get<float>(), size.y / 2, s.at("z").get<float>()});
            go->transform()->setLocalScale(size);
            go->AddComponent<BoxCollider>();
            auto* r = go->AddComponent<MeshRenderer>();
            r->SetMesh("box");
            r->material.setColor({0.35f, 0.5f, 0.3f});
        } catch (const std::exception& e) {
            Log::Warning(std::string("a map scenery piece is unreadable and left out: ") + e.what());
        }
    }
}
