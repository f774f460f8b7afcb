/*
 * Builds a small menu scene in code, plays matches in it, and checks what the player reads and
 * what the wallet receives. Matches go into the shared statistics, the quests manager turns them
 * into progress on its slots, and the dialog shows a claim button for each finished quest;
 * claiming credits the wallet and opens the window inside the dialog. The clock must be pinned
 * before the scene is built, and one frame must pass afterwards, because the manager sets its day
 * in that frame. The last tests use a second dialog to have something to replace or cover.
 */
#include "progression/quests/DailyQuestsDialog.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "progression/ProgressionFixture.h"
#include "progression/dialogs/DialogManager.h"
#include "progression/quests/DailyQuestsMultiplyWindow.h"
#include "progression/quests/DailyQuestsUIManager.h"
#include "progression/wallet/CurrencyController.h"

using namespace platform;

namespace {
using C = GamePlayDataCollector;
// The last score handed to the claim window's video hook. SetUp puts it back to -1, so a value
// left by an earlier test cannot pass for a new call.
int videoScore = -1;
void SetVideoScore(GameObject*, int score) { videoScore = score; }

// Dialogs are shown, found and closed by their type, so a type of its own is all this one needs.
class OtherDialog : public Dialog {};

// The menu as the quests need it: wallet, dialog manager, the quests dialog
// with its rows and the claim window inside it, all laid out inactive.
class DailyQuestsDialogTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        Input::Reset();
        PinClock(2024, 6, 1, 10, 0);
        videoScore = -1;
        // The hook is static and outlives the scene, so it is bound anew for each test and cleared
        // in TearDown.
        DailyQuestsMultiplyWindow::setRewardVideoScore = Delegate<GameObject*, int>::Bind<&SetVideoScore>();

        BuildMenu();
        Step();  // the quests manager sets the day
    }
    void BuildMenu() {
        Engine::ConstructionScope scene;  // fields first, then the components wake, as in a scene
        manager = GameObject::Create("DailyQuests")->AddComponent<DailyQuestsManager>();
        wallet = GameObject::Create("Wallet")->AddComponent<CurrencyController>();
        dialogs = GameObject::Create("Dialogs")->AddComponent<DialogManager>();
        GameObject* other = GameObject::Create("Other", dialogs->transform());
        // Lets a test see the back key being refused by the dialog on display.
        other->AddComponent<OtherDialog>()->closeWithEscape = false;
        other->SetActive(false);

        GameObject* d = GameObject::Create("QuestsDialog", dialogs->transform());
        dialog = d->AddComponent<DailyQuestsDialog>();
        // The same index in all three arrays stands for the same quest slot, so each row's text,
        // reward and button must be wired together.
        for (std::size_t i = 0; i < DailyQuestsManager::kSlots; ++i) {
            GameObject* row = GameObject::Create("Row", d->transform());
            dialog->questTexts[i] = row->AddComponent<Text>();
            dialog->rewardLabels[i] = GameObject::Create("Reward", row->transform())->AddComponent<Text>();
            dialog->claimButtons[i] = GameObject::Create("Claim", row->transform())->AddComponent<Button>();
        }
        GameObject* w = GameObject::Create("ClaimWindow", d->transform());
        window = w->AddComponent<DailyQuestsMultiplyWindow>();
        dialog->multiplyWindow = window;
        window->questLabel = GameObject::Create("Label", w->transform())->AddComponent<Text>();
        window->rewardLabel = GameObject::Create("Reward", w->transform())->AddComponent<Text>();
        window->rewardVideoButton = GameObject::Create("Video", w->transform())->AddComponent<Button>();
        // Starts disabled, so that a test can see the claim itself switch it on.
        window->rewardVideoButton->interactable = false;
        w->SetActive(false);
        d->SetActive(false);
    }
    void TearDown() override {
        DailyQuestsMultiplyWindow::setRewardVideoScore = {};
        ProgressionFixture::TearDown();
    }
    // The last 0 is the mode and counts as classic, so one call moves both the "Play 2 games" and
    // the "Play 1 classic game" quest forward.
    static void PlayMatch() { C::AddPlayedGameCounter(DinoType::Drinker, 0, 0); }
    // Reads the button's own flag, which does not depend on whether the dialog around it is
    // active.
    bool ClaimShown(std::size_t i) { return dialog->claimButtons[i]->gameObject()->activeSelf(); }

    DailyQuestsManager* manager = nullptr;
    CurrencyController* wallet = nullptr;
    DialogManager* dialogs = nullptr;
    DailyQuestsDialog* dialog = nullptr;
    DailyQuestsMultiplyWindow* window = nullptr;
};

TEST_F(DailyQuestsDialogTest, TheMenuCounterCountsQuestsNotYetClaimable) {
    PlayMatch();  // finishes the one-classic-match quest
    GameObject* button = GameObject::Create("QuestsButton");
    auto* label = GameObject::Create("Counter", button->transform())->AddComponent<Text>();
    // The button is switched off while the component is added and given its label, so the label is
    // already in place when the component is first enabled.
    button->SetActive(false);
    button->AddComponent<DailyQuestsUIManager>()->questsAvailable = label;
    button->SetActive(true);
    // Of the five quests only the classic one is finished; "Play 2 games" stands at 1 of 2 and
    // still counts.
    EXPECT_EQ(label->text, "4");
}

TEST_F(DailyQuestsDialogTest, ClaimingShowsTheWindowAndCreditsTheRewardOnce) {
    PlayMatch();
    PlayMatch();  // "Play 2 games" and "Play 1 classic game" are done
    GameObject::Create("QuestsButton")->AddComponent<DailyQuestsUIManager>()->Show();
    EXPECT_TRUE(dialog->isShown());
    Step();
    EXPECT_EQ(dialog->questTexts[0]->text, "Play 2/2 games");
    EXPECT_EQ(dialog->rewardLabels[0]->text, "150");
    // Slots 0 and 3 hold the two finished quests; the other three have had no progress that
    // completes them.
    const bool shown[] = {true, false, false, true, false};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(ClaimShown(i), shown[i]) << i;

    EXPECT_TRUE(dialog->claimButtons[0]->Click());
    EXPECT_TRUE(manager->todayQuests[0]->Claimed());
    EXPECT_FALSE(ClaimShown(0));
    EXPECT_FALSE(dialog->claimButtons[0]->Click());  // hidden now: no second reward
    // One reward of 150, although the button was clicked twice.
    EXPECT_EQ(wallet->playerPoints(), 150);
    EXPECT_TRUE(window->gameObject()->activeSelf());
    EXPECT_EQ(window->questLabel->text, "You completed quest: Play 2/2 games!");
    EXPECT_EQ(window->rewardLabel->text, "150");
    EXPECT_TRUE(window->rewardVideoButton->interactable);
    EXPECT_EQ(videoScore, 150);

    window->CloseMultiplyWindow();
    EXPECT_FALSE(window->gameObject()->activeSelf());
    // Claiming one quest and closing the window leaves the other finished quest ready to be
    // claimed.
    EXPECT_TRUE(ClaimShown(3));
}

TEST_F(DailyQuestsDialogTest, ShowingReplacesTheCurrentDialogAndEscapeClosesIt) {
    dialogs->Show<OtherDialog>();
    // The argument true makes the search include inactive objects, which matters further down,
    // where the same dialog is looked up after it has been hidden.
    ASSERT_EQ(dialogs->Current(), FindObjectOfType<OtherDialog>(true));
    EXPECT_FALSE(dialogs->HandleEscape());  // that one does not close with the back key
    EXPECT_FALSE(dialogs->AdsAllowed());

    dialogs->Show<DailyQuestsDialog>();
    EXPECT_FALSE(FindObjectOfType<OtherDialog>(true)->isShown());
    EXPECT_EQ(dialogs->Current(), dialog);
    EXPECT_TRUE(dialogs->AdsAllowed());

    ScriptedInput script;
    script.Tap(KeyCode::Escape);
    Step(2);
    EXPECT_FALSE(dialog->isShown());
    EXPECT_EQ(dialogs->Current(), nullptr);
}

TEST_F(DailyQuestsDialogTest, ADialogShownOverAnotherGivesItBackWhenClosed) {
    dialogs->Show<OtherDialog>();
    // In this mode the first dialog is hidden but remembered, whereas a plain Show replaces it and
    // leaves nothing to return to, as the previous test shows.
    dialogs->Show<DailyQuestsDialog>(DialogShowMode::OverCurrent);
    EXPECT_FALSE(FindObjectOfType<OtherDialog>(true)->isShown());
    dialog->Close();
    EXPECT_FALSE(dialog->isShown());
    EXPECT_TRUE(FindObjectOfType<OtherDialog>(true)->isShown());
    // The quests dialog is already closed, so closing it by type finds nothing to do and reports
    // false.
    EXPECT_FALSE(dialogs->Close<DailyQuestsDialog>());
}
}  // namespace
