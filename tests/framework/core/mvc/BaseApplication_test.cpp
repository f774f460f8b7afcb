/*
 * Builds small object trees and checks how MVC elements find their application and pass
 * notifications through it. A view's Notify goes to the application above it, which hands the
 * event to the controllers in its tree. Listener controllers write what they receive into one
 * shared vector, heard, which the tests compare in order. The static m_first_scene decides whether
 * a starting application also announces the scene load, so the fixture controls it; logging levels
 * and tree traversal are covered as well.
 */
#include "framework/core/mvc/BaseApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/mvc/BaseApplicationT.h"
#include "framework/core/mvc/ControllerT.h"
#include "framework/core/mvc/ModelT.h"
#include "framework/core/mvc/NotificationView.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/Log.h"
#include "support/EngineFixture.h"

using namespace platform;

using namespace Halvorn::Core::MVC;

namespace {
// Shared by all listeners so that the order across different objects can be compared. Tests with
// several phases clear it between them.
std::vector<std::string> heard;

// Writes a notification as one line: id, event, the target's object name and, when there are
// exactly two data items, both of them. A scene load thus reads
// "first:scene.load<First[mvc_scene,5]".
struct Listener : Controller {
    std::string id;
    void OnNotification(std::string_view e, Element* target, const NotificationData& data) override {
        std::string line = id + ":" + std::string(e);
        if (target) line += "<" + target->gameObject()->name();
        // any_cast needs the exact types: a std::string for the scene name and an int for its
        // number. Anything else throws std::bad_any_cast, so a sender using another two-item
        // payload would break this listener.
        if (data.size() == 2)
            line += "[" + std::any_cast<std::string>(data[0]) + "," +
                    std::to_string(std::any_cast<int>(data[1])) + "]";
        heard.push_back(line);
    }
};
// These types need names of their own because log lines begin with the type name, as in "GameView>
// hello" and "GameApp> evt".
struct GameModel : ModelT<BaseApplication> {};
struct GameView : NotificationView {};
struct GameController : ControllerT<BaseApplication> {};
struct GameApp : BaseApplicationT<GameModel, GameView, GameController> {};

Listener* AddListener(GameObject* go, std::string id) {
    auto* l = go->AddComponent<Listener>();
    l->id = std::move(id);
    return l;
}

class ViewBaseTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        heard.clear();
        BaseApplication::m_first_scene = false;  // most tests are not the first application
        Log::ClearRecent();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // The flag is static and outlives the test, so it is put back to true for later tests in
        // the same process.
        BaseApplication::m_first_scene = true;
    }
    // Compares the whole message, so a changed prefix or suffix counts as not logged.
    static bool Logged(const std::string& text) {
        for (const auto& line : Log::RecentLines())
            if (line.message == text) return true;
        return false;
    }
};
}  // namespace

TEST_F(ViewBaseTest, ANotificationReachesEveryControllerOfTheTreeOnceInTreeOrder) {
    GameObject* root = GameObject::Create("App");
    root->AddComponent<GameApp>();
    AddListener(root, "root");
    GameObject* a = GameObject::Create("A", root->transform());
    AddListener(a, "a1");
    AddListener(a, "a2");
    GameObject* deep = GameObject::Create("Deep", a->transform());
    AddListener(deep, "deep");
    GameObject* b = GameObject::Create("B", root->transform());
    AddListener(b, "b");
    b->SetActive(false);  // switched off, still part of the tree
    // Lies outside the application's tree, so its id must not appear in the result.
    AddListener(GameObject::Create("Elsewhere"), "outside");
    // The sender sits below A, yet root above it and b in another branch must hear it too. The
    // event therefore has to spread from the application and not just along the sender's own
    // branch.
    auto* view = GameObject::Create("Button", a->transform())->AddComponent<GameView>();

    view->Notify("cp@click");
    // Parents come before their children, siblings follow the order they were created in, and two
    // listeners on one object follow the order they were added in.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"root:cp@click<Button", "a1:cp@click<Button", "a2:cp@click<Button",
                                        "deep:cp@click<Button", "b:cp@click<Button"}));
}

TEST_F(ViewBaseTest, PartsAndApplicationAreFoundBelowAndCached) {
    GameObject* root = GameObject::Create("App");
    auto* app = root->AddComponent<GameApp>();
    auto* model = GameObject::Create("M", root->transform())->AddComponent<GameModel>();
    auto* view = GameObject::Create("V", root->transform())->AddComponent<GameView>();
    auto* controller = GameObject::Create("C", root->transform())->AddComponent<GameController>();
    // The lookup works in both directions: the application finds its parts among its descendants,
    // and the model and controller find the application above them.
    EXPECT_EQ(app->model(), model);
    EXPECT_EQ(app->view(), view);
    EXPECT_EQ(app->controller(), controller);
    EXPECT_EQ(model->app(), app);
    EXPECT_EQ(controller->app(), app);
}

TEST_F(ViewBaseTest, VerbosityDecidesWhatIsLogged) {
    GameObject* root = GameObject::Create("App");
    auto* app = root->AddComponent<GameApp>();
    auto* view = GameObject::Create("V", root->transform())->AddComponent<GameView>();
    // The two values lie on either side of the thresholds: a level 0 message is logged at both,
    // while the level 3 message and the trace of the notification itself appear at 6 and not at 0.
    for (int verbose : {0, 6}) {
        SCOPED_TRACE(verbose);
        Log::ClearRecent();
        app->verbose = verbose;
        view->Log("hello", 0);
        view->Log("detail", 3);
        view->Notify("evt");
        EXPECT_TRUE(Logged("GameView> hello"));
        EXPECT_EQ(Logged("GameView> detail"), verbose >= 3);
        EXPECT_EQ(Logged("GameApp> evt [V (GameView)]"), verbose >= 6);
    }
}

TEST_F(ViewBaseTest, TheFirstApplicationAnnouncesTheLoadThenEveryStart) {
    // Undoes the fixture's setting, as this test needs the first application of a process.
    BaseApplication::m_first_scene = true;
    SceneManager::Register("mvc_scene", 5, [] {});
    SceneManager::Register("mvc_next", 6, [] {});
    // The scene has to be loaded before the application exists, since the announcements carry its
    // name and number.
    SceneManager::LoadSceneImmediate("mvc_scene");

    GameObject* first = GameObject::Create("First");
    first->AddComponent<GameApp>();
    // Keeps the first application alive through the scene load at the end of the test, which it is
    // expected to hear.
    GameObject::DontDestroyOnLoad(first);
    // Adding the listener after the application is early enough, because the announcements are
    // sent during the next frame.
    AddListener(first, "first");
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"first:scene.load<First[mvc_scene,5]",
                                               "first:scene.start<First[mvc_scene,5]"}));

    heard.clear();
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<GameApp>();
    AddListener(second, "second");
    Step();
    // The first application has used up the one-time load announcement, so the second sends only
    // its start. The first listener hears nothing, as notifications stay within their own
    // application's tree.
    EXPECT_EQ(heard, std::vector<std::string>{"second:scene.start<Second[mvc_scene,5]"});

    // A later load reaches the application that stayed.
    heard.clear();
    // The load is announced during this call, without a frame being stepped, and no second start
    // follows. The second application was not kept across the load and is silent.
    SceneManager::LoadSceneImmediate("mvc_next");
    EXPECT_EQ(heard, std::vector<std::string>{"first:scene.load<First[mvc_next,6]"});
}

TEST_F(ViewBaseTest, ADelayedNotificationArrivesAfterItsGameTime) {
    GameObject* root = GameObject::Create("App");
    root->AddComponent<GameApp>();
    AddListener(root, "c");
    auto* view = GameObject::Create("V", root->transform())->AddComponent<GameView>();
    // Lets the application's start notification pass, so that clearing heard leaves just the
    // delayed one to come.
    Step();
    heard.clear();
    view->Notify(0.5f, "later");
    // 0.4 seconds is short of the 0.5 delay and 0.6 in total is past it. The margin of 0.1 on both
    // sides keeps frame rounding from deciding the result.
    StepSeconds(0.4);
    EXPECT_TRUE(heard.empty());
    StepSeconds(0.2);
    EXPECT_EQ(heard, std::vector<std::string>{"c:later<V"});
}

TEST_F(ViewBaseTest, TraverseSkipsTheChildrenOfObjectsAnsweredFalse) {
    GameObject* root = GameObject::Create("Root");
    auto* view = root->AddComponent<GameView>();
    GameObject* a = GameObject::Create("A", root->transform());
    GameObject::Create("A1", a->transform());
    GameObject* b = GameObject::Create("B", root->transform());
    GameObject::Create("B1", b->transform());
    std::vector<std::string> seen;
    // The callback's answer decides whether the walk goes on below an object. A itself is still
    // seen, A1 is skipped, and the walk carries on with B and B1.
    view->Traverse([&](Transform* t) {
        seen.push_back(t->gameObject()->name());
        return t->gameObject()->name() != "A";
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"Root", "A", "B", "B1"}));
}

TEST_F(ViewBaseTest, AnElementWithoutAnApplicationDropsItsNotifications) {
    auto* view = GameObject::Create("Lonely")->AddComponent<GameView>();
    EXPECT_EQ(view->app(), nullptr);
    // Neither the immediate nor the delayed form has an application to go to. Both must return
    // normally, with an error as the last line in the log.
    view->Notify("evt");
    view->Notify(0.1f, "evt");
    ASSERT_FALSE(Log::RecentLines().empty());
    EXPECT_EQ(Log::RecentLines().back().level, Log::Level::Error);
}
