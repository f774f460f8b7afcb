// The change lists that let per-frame passes visit only what moved.
#include "platform/engine/TransformChanges.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Transform.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class Watcher : public Component {};

class TransformChangesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = Node("root", nullptr);
        arm = Node("arm", root);
        hand = Node("hand", arm);
        other = Node("other", nullptr);
        Taken();  // starting to watch lists each once
    }

    GameObject* Node(const std::string& name, GameObject* parent) {
        GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
        TransformChanges::Watch(go->AddComponent<Watcher>(), channel());
        return go;
    }

    // One channel for the whole program, as a consumer keeps its own.
    static int channel() {
        static const int c = TransformChanges::Open();
        return c;
    }

    // Names of the objects whose watchers were listed, sorted.
    std::vector<std::string> Taken() {
        std::vector<Component*> list;
        TransformChanges::Take(channel(), list);
        std::vector<std::string> names;
        for (Component* c : list) names.push_back(c->gameObject()->name());
        std::sort(names.begin(), names.end());
        return names;
    }

    GameObject *root = nullptr, *arm = nullptr, *hand = nullptr, *other = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(TransformChangesTest, AChangeListsTheTransformAndEverythingBelowItOnce) {
    struct Case {
        const char* what;
        void (*change)(GameObject* root, GameObject* arm, GameObject* hand, GameObject* other);
        Names listed;
    };
    const Case cases[] = {
        {"nothing", [](GameObject*, GameObject*, GameObject*, GameObject*) {}, {}},
        {"root moves",
         [](GameObject* r, GameObject*, GameObject*, GameObject*) {
             r->transform()->setPosition({1, 0, 0});
         },
         {"arm", "hand", "root"}},
        {"arm turns",
         [](GameObject*, GameObject* a, GameObject*, GameObject*) {
             a->transform()->setEulerAngles({0, 30, 0});
         },
         {"arm", "hand"}},
        {"hand scales",
         [](GameObject*, GameObject*, GameObject* h, GameObject*) {
             h->transform()->setLocalScale({2, 2, 2});
         },
         {"hand"}},
        {"arm twice, then root",
         [](GameObject* r, GameObject* a, GameObject*, GameObject*) {
             a->transform()->setPosition({0, 1, 0});
             a->transform()->setPosition({0, 2, 0});
             r->transform()->setPosition({0, 0, 3});
         },
         {"arm", "hand", "root"}},
        {"layer of arm only",
         [](GameObject*, GameObject* a, GameObject*, GameObject*) { a->setLayer(4); },
         {"arm"}},
        {"hand moves to other",
         [](GameObject*, GameObject*, GameObject* h, GameObject* o) {
             h->transform()->SetParent(o->transform());
         },
         {"hand"}},
    };
    for (const Case& c : cases) {
        c.change(root, arm, hand, other);
        EXPECT_EQ(Taken(), c.listed) << c.what;
        EXPECT_EQ(Taken(), Names{}) << c.what << ": listed again without a change";
    }
    // After the last case the hand hangs under `other`: moving it lists the hand.
    other->transform()->Translate({1, 0, 0});
    EXPECT_EQ(Taken(), (Names{"hand", "other"}));
}

TEST_F(TransformChangesTest, ChangesAfterATakeAreListedAgainBelowATransformNotedBefore) {
    // A root noted once stops the walk the second time within a list; once the
    // list is taken, the next change must walk down again.
    root->transform()->setPosition({1, 0, 0});
    root->transform()->setPosition({2, 0, 0});
    EXPECT_EQ(Taken(), (Names{"arm", "hand", "root"}));
    root->transform()->setPosition({3, 0, 0});
    EXPECT_EQ(Taken(), (Names{"arm", "hand", "root"}));
    // A watcher added under a noted root, in the same list, is listed too.
    root->transform()->setPosition({4, 0, 0});
    Node("late", hand);
    EXPECT_EQ(Taken(), (Names{"arm", "hand", "late", "root"}));
}

TEST_F(TransformChangesTest, GoneWatchersLeaveTheList) {
    root->transform()->setPosition({1, 0, 0});
    auto* w = hand->GetComponent<Watcher>();
    TransformChanges::Unwatch(w);
    GameObject::Destroy(arm);  // takes the hand along
    EXPECT_EQ(TransformChanges::pending(channel()), 2u);
    Step();  // the destruction happens at the end of the frame
    EXPECT_EQ(Taken(), Names{"root"});
    root->transform()->setPosition({2, 0, 0});
    EXPECT_EQ(Taken(), Names{"root"});
}

}  // namespace
