/*
 * Feeds scripted pointer and touch input to a view with a box collider and checks, frame by frame,
 * which notifications it sends. The fixture sets up a camera, an application with a Recorder
 * controller, and a target in view whose notification prefix is "banner". A test first queues its
 * whole script, with Wait marking the step to a later frame, and then calls Frame once for each
 * frame it wants to check.
 */
#include "framework/core/mvc/RaycastView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/mvc/BaseApplication.h"
#include "framework/core/mvc/Controller.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Screen.h"
#include "support/EngineFixture.h"

using namespace platform;

using namespace Halvorn::Core::MVC;

namespace {
struct Recorder : Controller {
    std::vector<std::string> events;
    void OnNotification(std::string_view e, Element*, const NotificationData& data) override {
        // The view's own events must come without data. The check is limited to their prefix
        // because the application's scene notifications do carry some.
        if (e.starts_with("banner")) {
            EXPECT_TRUE(data.empty()) << e;
        }
        events.emplace_back(e);
    }
};

class RaycastViewTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Input::Reset();
        BaseApplication::m_first_scene = false;
        GameObject* cam = GameObject::Create("Main Camera");
        cam->setTag("MainCamera");
        cam->AddComponent<Camera>();

        GameObject* app = GameObject::Create("App");
        app->AddComponent<BaseApplication>();
        recorder = app->AddComponent<Recorder>();
        GameObject* target = GameObject::Create("Target", app->transform());
        target->transform()->setPosition({0, 0, 10});
        target->AddComponent<BoxCollider>();
        view = target->AddComponent<RaycastView>();
        view->notification = "banner";
        Step();  // first frame: the application's own start notifications
        recorder->events.clear();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Input::Reset();
        BaseApplication::m_first_scene = true;
    }
    // Runs one frame and returns what it sent.
    std::vector<std::string> Frame() {
        // Clearing first limits the result to this frame, and returning a copy keeps it intact
        // when the next call clears the list.
        recorder->events.clear();
        Step();
        return recorder->events;
    }
    using Events = std::vector<std::string>;

    // The middle of the screen falls on the target and the corner point does not. It is worked out
    // when the fixture is constructed, before SetUp, so a later change of screen size would not
    // move it.
    const Vec2 onTarget{Screen::width() / 2.0f, Screen::height() / 2.0f};
    const Vec2 offTarget{10, 10};
    Recorder* recorder = nullptr;
    RaycastView* view = nullptr;
};
}  // namespace

TEST_F(RaycastViewTest, HoverPressHoldAndClick) {
    ScriptedInput script;
    // The move fills frame 1 and the press starts in frame 2. Wait(3) keeps it down for frames 2,
    // 3 and 4, and the release lands in frame 5.
    script.PointerMove(onTarget).Wait().PointerDown(onTarget).Wait(3).PointerUp(onTarget);
    EXPECT_EQ(Frame(), Events{"banner@over"});
    EXPECT_EQ(Frame(), (Events{"banner@down", "banner@hold"}));
    EXPECT_EQ(Frame(), Events{"banner@hold"});
    EXPECT_EQ(Frame(), Events{"banner@hold"});
    // The frame of the press counts too, so three held frames add up to 3 * kFrame. The release
    // sets hold back to 0.
    EXPECT_NEAR(view->hold, 3 * kFrame, 1e-5);
    EXPECT_EQ(Frame(), (Events{"banner@up", "banner@click"}));
    EXPECT_FALSE(view->down);
    EXPECT_EQ(view->hold, 0);
    EXPECT_EQ(Frame(), Events{});  // resting over it sends nothing
}

TEST_F(RaycastViewTest, ReleasingAfterMovingOffIsNoClick) {
    ScriptedInput script;
    script.PointerDown(onTarget).Wait().PointerMove(offTarget).Wait().PointerUp(offTarget);
    EXPECT_EQ(Frame(), (Events{"banner@over", "banner@down", "banner@hold"}));
    // Leaving the view ends the press at once, although the pointer is released a frame later.
    // There is an up without a click, no further hold, and the real release sends nothing.
    EXPECT_EQ(Frame(), (Events{"banner@out", "banner@up"}));
    EXPECT_EQ(Frame(), Events{});
}

TEST_F(RaycastViewTest, OneFingerPressesAndTwoDoNot) {
    ScriptedInput script;
    // The script lifts no finger: the up and click in the second frame come purely from the number
    // of touches going from one to two, even though the second lands off the target.
    script.TouchDown(0, onTarget).Wait().TouchDown(1, offTarget);
    EXPECT_EQ(Frame(), (Events{"banner@over", "banner@down", "banner@hold"}));
    // A second finger is not a press: the first one's press ends over the view.
    EXPECT_EQ(Frame(), (Events{"banner@up", "banner@click"}));
}

TEST_F(RaycastViewTest, WithoutACameraNothingIsHit) {
    GameObject::Destroy(GameObject::Find("Main Camera"));
    // Gives the destroyed camera a frame to disappear before any input is played.
    Step();
    ScriptedInput script;
    script.PointerDown(onTarget);
    EXPECT_EQ(Frame(), Events{});
}
