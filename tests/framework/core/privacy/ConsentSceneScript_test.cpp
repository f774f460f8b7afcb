/*
 * Plays the first-run consent flow in the engine: the scene at build index 0 asks for agreement,
 * and the one at index 1 follows once an answer is stored. The answer lives in PlayerPrefs, so
 * Start can shut the engine down and load the first scene again to imitate a restart. Further
 * tests cover the answer inherited from an older screen, the iOS tracking answer, and the older
 * screen itself. Opened addresses are caught by a fake opener and kept in the fixture.
 */
#include "framework/core/privacy/ConsentSceneScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/privacy/ConsentScene.h"
#include "framework/core/privacy/ConsentSceneBuilder.h"
#include "framework/core/privacy/Prefs.h"
#include "framework/core/privacy/iOSATT.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

using namespace platform;

using namespace Halvorn::Core::Privacy;

namespace {
const std::string kAgreement =
    "Your agreement to Terms of Service and our Privacy Policy is required to play Gobble Arena";

class ConsentTest : public EngineFixture {
protected:
    // The registry is emptied before the consent scene registers, because the tests rely on that
    // scene having index 0 and its successor index 1.
    void SetUp() override {
        EngineFixture::SetUp();
        SceneManager::ClearRegistry();
        ConsentSceneBuilder::Register();
        SceneManager::Register("after_consent", 1, [] { GameObject::Create("AfterConsent"); });
        Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The opener captures this fixture, so it is removed before the fixture goes away.
    void TearDown() override {
        Application::SetUrlOpener({});
        EngineFixture::TearDown();
    }

    // One start of the game: the first scene loads and runs its first frame.
    void Start() {
        Engine::Get().Shutdown();
        SceneManager::LoadSceneImmediate(SceneManager::ByIndex(0)->name);
        Step();
    }
    // Matches on the name alone, so whether the window is visible plays no part; callers check
    // activeSelf themselves. Null means that no such object exists.
    static GameObject* Window() {
        for (GameObject* go : Engine::Get().objects())
            if (go->name() == "ConsentWindow") return go;
        return nullptr;
    }
    // Null covers both a missing object and an object without a Button.
    static Button* FindButton(const char* name) {
        GameObject* go = GameObject::Find(name);
        return go ? go->GetComponent<Button>() : nullptr;
    }

    std::vector<std::string> opened;
};
}  // namespace

TEST_F(ConsentTest, AFreshInstallShowsTheWindowAndAcceptingMovesOn) {
    // Old log lines are dropped so that the agreement text found below must come from this start.
    Log::ClearRecent();
    Start();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "consent");
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->activeSelf());
    EXPECT_EQ(GameObject::Find("ConsentInfoLabel")->GetComponent<Text>()->text, kAgreement);
    bool logged = false;
    for (const auto& line : Log::RecentLines()) logged |= line.message.find(kAgreement) != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_EQ(Prefs::GetUserPrivacyConsentStatus(), UserPrivacyConsentStatus::NOT_DETERMINED);

    Step(5);  // no way on but accepting
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);

    Button* accept = FindButton("AcceptButton");
    ASSERT_NE(accept, nullptr);
    ASSERT_TRUE(accept->Click());
    // Accepting stores two things: the status that later decides on tracking, and the mark that
    // lets the next start pass the screen.
    EXPECT_EQ(PlayerPrefs::GetInt(Prefs::kUserPrivacyConsentStatusKey), 3);
    EXPECT_EQ(PlayerPrefs::GetInt(Prefs::kIsConsentSceneShowedKey), 1);
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

TEST_F(ConsentTest, ASecondStartSkipsTheScreen) {
    Start();
    FindButton("AcceptButton")->Click();
    Step();
    Start();
    // A window that is absent and one that exists but is hidden both count as skipped.
    EXPECT_FALSE(Window() && Window()->activeSelf());
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

// An accepted older answer becomes status 3 and skips the window; a refusal or no answer leaves
// status 0 and asks again. The last case has an acceptance stored too, but the migration mark is
// already set, so the acceptance is ignored.
TEST_F(ConsentTest, AnAnswerOnTheOlderScreenIsCarriedOverOnce) {
    struct Case {
        const char* name;
        int termsAccepted;  // -1: absent
        bool alreadyMigrated;
        bool expectShown;
        int expectStatus;
    };
    const Case cases[] = {
        {"accepted on the older screen", 1, false, false, 3},
        {"declined there", 0, false, true, 0},
        {"never saw it", -1, false, true, 0},
        {"already carried over before", 1, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteAll();
        if (c.termsAccepted >= 0) PlayerPrefs::SetInt(Prefs::kTermsAcceptedKey, c.termsAccepted);
        if (c.alreadyMigrated) Prefs::SetChanges_26_02_2021_Implemented(true);
        Start();
        // The mark is set whatever the older answer was, which is what limits the carry-over to
        // one start.
        EXPECT_EQ(PlayerPrefs::GetInt(Prefs::kChanges_26_02_2021_ImplementedKey), 1);
        EXPECT_EQ(static_cast<int>(Prefs::GetUserPrivacyConsentStatus()), c.expectStatus);
        // The flag is still false while the window is up: it stands for an answered screen, not a
        // displayed one.
        EXPECT_EQ(Prefs::IsConsentSceneShowed(), !c.expectShown);
        EXPECT_EQ(Window() && Window()->activeSelf(), c.expectShown);
        Step();
        EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, c.expectShown ? 0 : 1);
    }
}

TEST_F(ConsentTest, OnlyAnAuthorisedStatusAllowsTracking) {
    // Tracking begins at 3, the value the accept button stores. 7 has no meaning of its own in
    // these tests but still allows tracking, and it is read back without being clamped.
    const std::pair<int, bool> cases[] = {{0, false}, {1, false}, {2, false}, {3, true}, {7, true}};
    for (const auto& [stored, can] : cases) {
        PlayerPrefs::SetInt(Prefs::kUserPrivacyConsentStatusKey, stored);
        EXPECT_EQ(Prefs::CanTrackUser(), can) << stored;
        EXPECT_EQ(static_cast<int>(Prefs::GetUserPrivacyConsentStatus()), stored);  // read back as stored
    }
}

TEST_F(ConsentTest, ThePolicyButtonOpensTheConfiguredAddress) {
    Start();
    ASSERT_TRUE(FindButton("PrivacyPolicyButton")->Click());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].starts_with("https://"));
}

TEST_F(ConsentTest, TheIosAnswerIsStoredAsGiven) {
    Engine::Get().Shutdown();
    // No frame is stepped after loading, so the script is still in its scene when IosStart is
    // called directly.
    SceneManager::LoadSceneImmediate("consent");
    auto* script = FindObjectOfType<ConsentSceneScript>();
    ASSERT_NE(script, nullptr);
    script->IosStart();
    ASSERT_NE(iOSATT::Instance(), nullptr);
    EXPECT_TRUE(iOSATT::Instance()->isSetupComplete);

    // An ignored value must not mark the screen as answered, or the player would move on without a
    // choice.
    iOSATT::AuthorizationStatusChanged(9);  // not a status: ignored
    EXPECT_FALSE(Prefs::IsConsentSceneShowed());
    iOSATT::AuthorizationStatusChanged(2);
    EXPECT_EQ(Prefs::GetUserPrivacyConsentStatus(), UserPrivacyConsentStatus::DENIED);
    EXPECT_TRUE(Prefs::IsConsentSceneShowed());
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    // The consent script is gone with its scene and no longer listens.
    EXPECT_TRUE(iOSATT::OnAuthorizationStatusChange.Empty());
}

TEST_F(ConsentTest, TheOlderScreenStoresItsAcceptance) {
    GameObject* go = GameObject::Create("OldConsent");
    // The object stays inactive until its label is assigned, because activation is the moment the
    // text is written; the text is checked right after it without a frame in between.
    go->SetActive(false);
    auto* label = GameObject::Create("Label")->AddComponent<Text>();
    auto* old = go->AddComponent<ConsentScene>();
    old->consentInfoLabel = label;
    go->SetActive(true);
    EXPECT_EQ(label->text, kAgreement);
    old->ReadMore();
    EXPECT_EQ(opened.size(), 1u);
    old->Accept();
    // This is the same key the carry-over test fills by hand.
    EXPECT_EQ(PlayerPrefs::GetInt(Prefs::kTermsAcceptedKey), 1);
}
