// The looks: every prop, hero and scenery piece has its model, dressing an
// object changes how it looks and nothing the game reads, and nothing is
// dressed while the looks are off (headless).
#include "app/looks/Looks.h"

#include <gtest/gtest.h>

#include <set>

#include "app/looks/HeroLooks.h"
#include "app/looks/HeroMotion.h"
#include "app/looks/HudLooks.h"
#include "app/looks/PropLooks.h"
#include "app/looks/SceneryLooks.h"
#include "game/EnumValues.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelCatalog.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "progression/heroes/CharacterInGame.h"
#include "progression/heroes/HeroTemplates.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
// A HUD text named as the HUD builder names it, with no layout yet.
GameObject* label(const char* name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<Text>()->text = name;
    return go;
}

constexpr Map kMaps[] = {Map::City, Map::SciFi, Map::Pirate, Map::Town};
constexpr ObjectType kKinds[] = {ObjectType::People, ObjectType::Car, ObjectType::Building,
                                 ObjectType::CityProp};

class LooksTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Looks::Install();
        Looks::Enable(true);
    }
    void TearDown() override {
        Looks::Enable(false);
        EngineFixture::TearDown();
    }

    // A prop as a map scene builds it: a scaled unit box with a collider.
    GameObject* Prop(const char* mesh, Vec3 size) {
        GameObject* go = GameObject::Create("Prop");
        go->setTag("obj");
        go->setLayer(9);
        go->transform()->setLocalScale(size);
        go->AddComponent<BoxCollider>();
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetMesh(mesh);
        r->material.setColor({0.5f, 0.5f, 0.5f, 0.2f});
        return go;
    }
};

// First in the file: ctest runs each case in a process of its own, and no
// earlier case may have enabled the looks.
class LooksSprites : public EngineFixture {};

TEST_F(LooksSprites, AreDrawnOnlyOnceAWindowWantsThem) {
    const std::vector<std::string> sprites{"coin", "lock", "sound_on", "loading0", "arrow", "Rat_skin0"};
    Looks::Install();  // what a headless start runs
    for (const auto& name : sprites) EXPECT_EQ(Resources::LoadTexture(name), nullptr) << name;
    Looks::Enable(true);
    for (const auto& name : sprites) EXPECT_NE(Resources::LoadTexture(name), nullptr) << name;
    Looks::Enable(false);
}

std::string Signature(const std::vector<ModelPart>& parts) {
    std::string s;
    for (const ModelPart& p : parts) s += p.mesh + ",";
    const auto b = ModelCatalog::BoundsOf(parts);
    return s + std::to_string(static_cast<int>(b.size.x * 100)) + "x" +
           std::to_string(static_cast<int>(b.size.y * 100));
}

// The levels the maps use for each kind: their silhouettes must differ.
const std::vector<int>& LevelsOf(ObjectType kind) {
    static const std::vector<int> people{0, 1}, cars{2, 3}, buildings{3, 4}, furniture{0, 1, 2};
    switch (kind) {
        case ObjectType::People:
            return people;
        case ObjectType::Car:
            return cars;
        case ObjectType::Building:
            return buildings;
        default:
            return furniture;
    }
}
}  // namespace

TEST_F(LooksTest, EveryPropKindAndLevelHasItsOwnSilhouetteOnEveryMap) {
    std::set<std::string> seen;
    for (Map map : kMaps)
        for (ObjectType kind : kKinds) {
            std::set<std::string> levels;
            for (int level : LevelsOf(kind)) {
                const auto* parts = ModelCatalog::Find(PropLooks::ModelName(map, kind, level));
                ASSERT_NE(parts, nullptr) << PropLooks::ModelName(map, kind, level);
                ASSERT_FALSE(parts->empty());
                levels.insert(Signature(*parts));
                seen.insert(Signature(*parts));
                // Drawn in the space of the shape it replaces: standing on its
                // floor and no taller than it, give or take a hat.
                const auto b = ModelCatalog::BoundsOf(*parts);
                const float half = kind == ObjectType::People || kind == ObjectType::CityProp ? 1.0f : 0.5f;
                EXPECT_LT(b.center.y - b.size.y / 2, -half + 0.06f) << PropLooks::ModelName(map, kind, level);
                EXPECT_LT(b.center.y + b.size.y / 2, half * 1.25f) << PropLooks::ModelName(map, kind, level);
            }
            EXPECT_EQ(levels.size(), LevelsOf(kind).size()) << ToString(map) << " " << ToString(kind);
        }
    // Four maps that read differently: no model is shared between two maps.
    EXPECT_EQ(seen.size(), 4u * (2 + 2 + 2 + 3));
    // Levels past the designed ones borrow the nearest.
    EXPECT_EQ(PropLooks::ModelName(Map::City, ObjectType::Car, 9), "City/Car/4");
}

TEST_F(LooksTest, ElevenHeroesWithDistinctModelsAndFiveSkinsEach) {
    std::set<std::string> models;
    for (DinoType hero : EnumValues::heroes) {
        const auto* parts = ModelCatalog::Find(HeroLooks::ModelName(hero));
        ASSERT_NE(parts, nullptr);
        models.insert(Signature(*parts));
        const auto b = ModelCatalog::BoundsOf(*parts);
        // Feet on the ground of the body's space (y -1), about two units tall.
        EXPECT_NEAR(b.center.y - b.size.y / 2, -1.0f, 0.08f) << ToString(hero);
        EXPECT_LT(b.size.y, 2.4f) << ToString(hero);
        // The skin shows: most of the body takes the skin colour.
        int tinted = 0;
        for (const ModelPart& p : *parts) tinted += p.tinted;
        EXPECT_GE(tinted, 1) << ToString(hero);
        std::set<std::tuple<float, float, float>> skins;
        for (const Material& m : HeroLooks::Skins(hero))
            skins.insert({m.color().r, m.color().g, m.color().b});
        EXPECT_EQ(skins.size(), 5u) << ToString(hero);
    }
    EXPECT_EQ(models.size(), 11u);
}

TEST_F(LooksTest, DressingAPropChangesItsLookAndNothingTheGameReads) {
    GameObject* car = Prop("box", {1.8f, 1.6f, 3.9f});
    const Vec3 bounds = car->GetComponent<MeshRenderer>()->LocalBoundsSize();
    Looks::DressProp(car, ObjectType::Car, 2, Map::Town);
    auto* r = car->GetComponent<MeshRenderer>();
    EXPECT_EQ(r->mesh(), "Town/Car/2");
    EXPECT_EQ(r->LocalBoundsSize(), bounds);       // what the cameras see of it is the same size
    EXPECT_FLOAT_EQ(r->material.color().a, 0.2f);  // a faded prop stays faded
    EXPECT_EQ(car->tag(), "obj");
    EXPECT_EQ(car->layer(), 9);
    EXPECT_EQ(car->transform()->localScale(), Vec3(1.8f, 1.6f, 3.9f));
    EXPECT_TRUE(car->GetComponent<BoxCollider>()->enabled());
    // The same prop gets the same paint every time.
    EXPECT_EQ(PropLooks::Paint(Map::Town, ObjectType::Car, car->slot()), r->material.color().WithAlpha(1));
}

TEST_F(LooksTest, NothingIsDressedWhileTheLooksAreOff) {
    Looks::Enable(false);
    GameObject* prop = Prop("capsule", {0.4f, 0.3f, 0.4f});
    Looks::DressProp(prop, ObjectType::People, 0, Map::City);
    EXPECT_EQ(prop->GetComponent<MeshRenderer>()->mesh(), "capsule");
    GameObject* bot = GameObject::Create("enemy3");
    GameObject* model = GameObject::Create("Model", bot->transform());
    model->AddComponent<MeshRenderer>()->SetMesh("capsule");
    Looks::DressBot(bot, 3);
    EXPECT_EQ(model->GetComponent<MeshRenderer>()->mesh(), "capsule");
    EXPECT_EQ(model->GetComponent<HeroMotion>(), nullptr);
    // The hero templates build the stand-in's shape headless.
    GameObject* hero = Resources::Instantiate(HeroTemplates::GameName(DinoType::Rat));
    ASSERT_NE(hero, nullptr);
    auto* body = hero->transform()->Find("Body")->gameObject()->GetComponent<MeshRenderer>();
    EXPECT_EQ(body->mesh(), "capsule");
    EXPECT_EQ(body->LocalBoundsSize(), Vec3(1, 2, 1));
}

TEST_F(LooksTest, HeroTemplatesWearTheHeroModelAndItsSkins) {
    GameObject* hero = Resources::Instantiate(HeroTemplates::GameName(DinoType::Chicken));
    ASSERT_NE(hero, nullptr);
    auto* model = hero->GetComponent<CharacterInGame>();
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->skins.size(), 5u);
    MeshRenderer* body = model->renderer.get();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->mesh(), "Hero/Chicken");
    model->SetSkin(3);
    EXPECT_EQ(body->material.color(), HeroLooks::SkinColor(DinoType::Chicken, 3));
    EXPECT_NE(body->gameObject()->GetComponent<HeroMotion>(), nullptr);
}

TEST_F(LooksTest, ABiteLungesTheBodyOnceAndUsesUpTheTrigger) {
    GameObject* root = GameObject::Create("Bot");
    auto* animator = root->AddComponent<Animator>();
    GameObject* body = GameObject::Create("Model", root->transform());
    body->transform()->setLocalPosition({0, 1, 0});
    body->AddComponent<HeroMotion>();
    Step(2);
    ASSERT_NE(animator->controller(), nullptr);
    animator->SetTrigger("Attack");
    float furthest = 0;
    for (int i = 0; i < 12; ++i) {
        Step();
        furthest = std::max(furthest, body->transform()->localPosition().z);
    }
    EXPECT_GT(furthest, HeroMotion::kLunge * 0.6f);
    EXPECT_FALSE(animator->IsTriggerSet("Attack"));
    Step(30);
    EXPECT_NEAR(body->transform()->localPosition().z, 0.0f, 1e-4f);  // back where it stands
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(LooksTest, HudIsLaidOutWhereItHasNoLayoutAndKeepsOneItHas) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* timer = label("timeShowText", canvas->transform());
    GameObject* kills = label("scoreText", canvas->transform());
    GameObject* popup = label("scoreAddText", canvas->transform());
    auto* own = popup->AddComponent<UIRect>();
    own->sizeDelta = {11, 12};
    HudLooks::Dress(canvas);

    ASSERT_NE(timer->GetComponent<UIRect>(), nullptr);
    const Rect t = timer->GetComponent<UIRect>()->RectInCanvas(),
               k = kills->GetComponent<UIRect>()->RectInCanvas();
    const Vec2 size = canvas->GetComponent<Canvas>()->size();
    EXPECT_NEAR(t.center().x, size.x / 2, 1);  // the timer: top middle
    EXPECT_NEAR(t.max().y, size.y - 14, 1);
    EXPECT_LT(k.max().x, t.min().x);                           // "Kills: " to its left, not under it
    EXPECT_FALSE(timer->GetComponent<Text>()->raycastTarget);  // decorations let presses through
    EXPECT_EQ(popup->GetComponent<UIRect>()->sizeDelta, Vec2(11, 12));
    EXPECT_EQ(popup->GetComponent<Text>()->fontSize, 14);  // its style is left alone too
}

// The match goes on behind the game-over screen: where the screen lies over
// the timer, the kills or the ranking, none of their figures shows through.
TEST_F(LooksTest, TheGameOverScreenHidesTheLiveHudItLiesOver) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    std::vector<GameObject*> hud{label("timeShowText", canvas->transform()),
                                 label("scoreText", canvas->transform())};
    GameObject* board = GameObject::Create("LeaderBoard", canvas->transform());
    for (const char* line : {"firstPlayer", "secondPlayer", "thirdPlayer", "humanPlayer"}) {
        GameObject* back = GameObject::Create(std::string(line) + "Back", board->transform());
        back->AddComponent<Image>();
        hud.push_back(label(line, back->transform()));
    }
    GameObject* warning = GameObject::Create("timeLastUI", canvas->transform());
    hud.push_back(label("timeLastText", warning->transform()));
    GameObject* over = GameObject::Create("gameOverUI", canvas->transform());  // drawn after the HUD
    label("titleLabel", over->transform());
    HudLooks::Dress(canvas);

    const Rect screen = over->GetComponent<UIRect>()->ScreenRect();
    int covered = 0;
    for (GameObject* go : hud) {
        const Rect r = go->GetComponent<UIRect>()->ScreenRect();
        const bool overlaps =
            r.x < screen.max().x && screen.x < r.max().x && r.y < screen.max().y && screen.y < r.max().y;
        if (!overlaps) continue;
        ++covered;
        // What of the HUD element still shows through every image of the screen over it.
        float through = 1;
        std::vector<Transform*> stack{over->transform()};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            for (Transform* child : t->children()) stack.push_back(child);
            const auto* image = t->gameObject()->GetComponent<Image>();
            const auto* rect = t->gameObject()->GetComponent<UIRect>();
            if (!image || !rect) continue;
            const Rect c = rect->ScreenRect();
            if (c.x <= r.x && c.y <= r.y && c.max().x >= r.max().x && c.max().y >= r.max().y)
                through *= 1 - image->color.a;
        }
        EXPECT_LT(through, 0.01f) << go->name() << " shows through the game-over screen";
    }
    EXPECT_GE(covered, 6) << "the screen lies over the whole HUD";
}

TEST_F(LooksTest, SceneryIsLookOnlyAndDressesTheHidingPieces) {
    GameObject* pillar = Prop("box", {2, 8, 2});
    pillar->setTag("hideEnv");
    int collidersBefore = static_cast<int>(FindObjectsOfType<Collider>(true).size());
    SceneryLooks::Build(Map::Pirate, 40);
    EXPECT_EQ(pillar->GetComponent<MeshRenderer>()->mesh(), "Pirate/Palm");
    EXPECT_EQ(static_cast<int>(FindObjectsOfType<Collider>(true).size()), collidersBefore);
    for (GameObject* go : Engine::Get().objects()) {
        if (go == pillar) continue;
        EXPECT_EQ(go->tag(), "Untagged") << go->name();
        EXPECT_EQ(go->layer(), 0) << go->name();
        // Beyond the walls only past where the match camera can stand.
        const Vec3 p = go->transform()->position();
        const float r = std::hypot(p.x, p.z);
        if (r > 42) {
            EXPECT_GT(r, SceneryLooks::kSkylineFrom) << go->name();
        }
    }
}
