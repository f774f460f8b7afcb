/*
 * Checks the two-stage review request: ask the store for permission, then launch the review flow
 * with the ticket it returned. Both stages are operations that finish later, so the tests step
 * frames to let the manager notice. The caller's callback hears about a failed request, by error
 * name, and nothing about success. The manager itself lives in the first scene and disappears with
 * it.
 */
#include "framework/core/review/InAppReviewManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "platform/sdk/ReviewService.h"
#include "support/EngineFixture.h"
#include "support/InstallBackEnd.h"

using namespace platform;

using Halvorn::Core::InAppReview::InAppReviewManager;

namespace {
// A store that answers when the test says so.
class FakeStore : public ReviewService {
public:
    // Both operations exist from the beginning and are handed out as they are, so a test can
    // complete them before or after Rate is called and thereby choose the timing.
    std::shared_ptr<ReviewOperation> request = std::make_shared<ReviewOperation>();
    std::shared_ptr<ReviewOperation> flow = std::make_shared<ReviewOperation>();
    std::vector<std::string> launchedWith;

    std::shared_ptr<ReviewOperation> RequestReviewFlow() override { return request; }
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override {
        launchedWith.push_back(info.token);
        return flow;
    }
};

class InAppReviewTest : public EngineFixture {
protected:
    // A scene is loaded before Init, so the manager exists at once without a frame being stepped.
    void SetUp() override {
        EngineFixture::SetUp();
        SceneManager::Register("review_first", -1, [] {});
        SceneManager::Register("review_second", -1, [] {});
        SceneManager::LoadSceneImmediate("review_first");
        InAppReviewManager::Init();
    }
    // A FakeStore is local to its test and already destroyed by now, so the pointer to it is
    // cleared before the engine shuts down.
    void TearDown() override {
        InstallBackEnd<ReviewService>(&Services::review, nullptr);
        EngineFixture::TearDown();
    }
    InAppReviewManager::Callback Record() {
        return [this](const std::string& name) { answers.push_back(name); };
    }
    std::vector<std::string> answers;
};
}  // namespace

TEST_F(InAppReviewTest, OnTheDesktopTheRequestFailsWithTheErrorName) {
    ASSERT_NE(InAppReviewManager::Instance(), nullptr);
    EXPECT_EQ(InAppReviewManager::Instance()->gameObject()->name(), "RateManager");
    InAppReviewManager::Rate(Record());
    Step(2);
    // Comparing the whole list also proves that the callback ran once.
    EXPECT_EQ(answers, std::vector<std::string>{"StoreNotFound"});
}

TEST_F(InAppReviewTest, AGrantedRequestLaunchesTheFlowAndTellsTheCallerNothing) {
    FakeStore store;
    InstallBackEnd<ReviewService>(&Services::review, &store);
    InAppReviewManager::Rate(Record());
    Step(3);
    EXPECT_TRUE(store.launchedWith.empty());  // still waiting for the store
    store.request->Complete(ReviewErrorCode::NoError, ReviewInfo{"ticket"});
    Step(2);
    EXPECT_EQ(store.launchedWith, std::vector<std::string>{"ticket"});
    // Even the end of the flow is not reported, so a caller cannot use the callback to detect
    // completion.
    store.flow->Complete(ReviewErrorCode::NoError);
    Step(2);
    EXPECT_TRUE(answers.empty());
}

TEST_F(InAppReviewTest, AFailedRequestIsReportedAndNoFlowIsLaunched) {
    FakeStore store;
    InstallBackEnd<ReviewService>(&Services::review, &store);
    // The request has already failed when Rate is called, so the manager must also cope with an
    // operation that is finished from the outset.
    store.request->Complete(ReviewErrorCode::ServiceUnavailable);
    InAppReviewManager::Rate(Record());
    InAppReviewManager::Rate();  // no callback: nothing to tell
    Step(2);
    EXPECT_EQ(answers, std::vector<std::string>{"ServiceUnavailable"});
    EXPECT_TRUE(store.launchedWith.empty());
}

TEST_F(InAppReviewTest, TheManagerGoesWithTheFirstSceneAndRateThenDoesNothing) {
    SceneManager::LoadSceneImmediate("review_second");
    EXPECT_EQ(InAppReviewManager::Instance(), nullptr);
    // With no manager alive the call is dropped: the callback is not run, not even with an error.
    InAppReviewManager::Rate(Record());
    Step(3);
    EXPECT_TRUE(answers.empty());
}

TEST_F(InAppReviewTest, BeforeAnySceneTheManagerWaitsForTheFirstOne) {
    Engine::Get().Shutdown();  // no active scene now
    // Init finds no active scene and defers the work, so the instance appears with the next scene
    // load.
    InAppReviewManager::Init();
    EXPECT_EQ(InAppReviewManager::Instance(), nullptr);
    SceneManager::LoadSceneImmediate("review_first");
    ASSERT_NE(InAppReviewManager::Instance(), nullptr);
    SceneManager::LoadSceneImmediate("review_second");
    EXPECT_EQ(InAppReviewManager::Instance(), nullptr);  // made once, not again for later scenes
}
