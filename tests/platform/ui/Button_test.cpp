#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
class ButtonTest : public EngineFixture {
public:
    // root (panel group) -> middle (group) -> button
    void SetUp() override {
        EngineFixture::SetUp();
        clicks = 0;
        root = GameObject::Create("Panel");
        outer = root->AddComponent<CanvasGroup>();
        middle = GameObject::Create("Row", root->transform());
        inner = middle->AddComponent<CanvasGroup>();
        GameObject* go = GameObject::Create("Button", middle->transform());
        button = go->AddComponent<Button>();
        button->onClick.Add(Delegate<>::Closure([this] { ++clicks; }));
    }

    GameObject* root = nullptr;
    GameObject* middle = nullptr;
    CanvasGroup* outer = nullptr;
    CanvasGroup* inner = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, ClickRunsHandlersOnlyWhenTheButtonCanTakeInput) {
    struct Case {
        const char* name;
        void (*setup)(ButtonTest&);
        bool clicks;
    };
    const Case cases[] = {
        {"plain", [](ButtonTest&) {}, true},
        {"not interactable", [](ButtonTest& t) { t.button->interactable = false; }, false},
        {"component disabled", [](ButtonTest& t) { t.button->setEnabled(false); }, false},
        {"own object inactive", [](ButtonTest& t) { t.button->gameObject()->SetActive(false); }, false},
        {"parent inactive", [](ButtonTest& t) { t.root->SetActive(false); }, false},
        {"outer group not interactable", [](ButtonTest& t) { t.outer->interactable = false; }, false},
        {"inner group not interactable", [](ButtonTest& t) { t.inner->interactable = false; }, false},
        {"disabled group has no say",
         [](ButtonTest& t) {
             t.outer->interactable = false;
             t.outer->setEnabled(false);
         },
         true},
        {"inner group ignores the outer one",
         [](ButtonTest& t) {
             t.outer->interactable = false;
             t.inner->ignoreParentGroups = true;
         },
         true},
        {"ignoring parents does not undo its own switch",
         [](ButtonTest& t) {
             t.inner->ignoreParentGroups = true;
             t.inner->interactable = false;
         },
         false},
        {"transparent but interactable group", [](ButtonTest& t) { t.outer->alpha = 0; }, true},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        c.setup(*this);
        EXPECT_EQ(button->Click(), c.clicks) << c.name;
        EXPECT_EQ(clicks, c.clicks ? 1 : 0) << c.name;
        EXPECT_EQ(button->CurrentTint(false), c.clicks ? button->normalColor : button->disabledColor)
            << c.name;
    }
}

struct Counter {
    int hits = 0;
    void Hit() { ++hits; }
};

TEST_F(ButtonTest, HandlersAreRemovedByAnEqualDelegateAndRunInOrder) {
    Counter a, b;
    button->onClick.Clear();
    button->onClick.Add(Delegate<>::Bind<&Counter::Hit>(&a));
    button->onClick.Add(Delegate<>::Bind<&Counter::Hit>(&b));
    button->onClick.Add(Delegate<>::Bind<&Counter::Hit>(&a));
    EXPECT_TRUE(button->onClick.Remove(Delegate<>::Bind<&Counter::Hit>(&a)));
    button->Click();
    EXPECT_EQ(a.hits, 1);
    EXPECT_EQ(b.hits, 1);

    // Replacing every handler, as a widget re-pointing its tap does.
    button->onClick.Clear();
    button->onClick.Add(Delegate<>::Bind<&Counter::Hit>(&b));
    button->Click();
    EXPECT_EQ(a.hits, 1);
    EXPECT_EQ(b.hits, 2);
}

TEST_F(ButtonTest, GroupsCombineOpacityDownTheTree) {
    outer->alpha = 0.5f;
    inner->alpha = 0.5f;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(button->gameObject()), 0.25f);
    inner->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(button->gameObject()), 0.5f);
    outer->blocksRaycasts = false;
    EXPECT_TRUE(CanvasGroup::BlocksRaycasts(button->gameObject()));
    inner->ignoreParentGroups = false;
    EXPECT_FALSE(CanvasGroup::BlocksRaycasts(button->gameObject()));
}
}  // namespace
