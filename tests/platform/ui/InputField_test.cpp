#include "platform/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
class InputFieldTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        field = GameObject::Create("Name")->AddComponent<InputField>();
        field->onValueChanged.Add(
            Delegate<const std::string&>::Closure([this](const std::string& t) { changes.push_back(t); }));
        field->onEndEdit.Add(
            Delegate<const std::string&>::Closure([this](const std::string& t) { ended.push_back(t); }));
    }
    InputField* field = nullptr;
    std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, LimitCountsCharactersAndNeverSplitsOne) {
    field->characterLimit = 4;
    field->SetText("Ёжик в тумане");  // Cyrillic letters are two bytes each
    EXPECT_EQ(field->text, "Ёжик");
    field->SetText(
        "ab\xF0\x9F\x98\x80"
        "cd");  // a four-byte emoji stays whole
    EXPECT_EQ(field->text,
              "ab\xF0\x9F\x98\x80"
              "c");
    EXPECT_EQ(InputField::CharacterCount(field->text), 4);

    field->SetText("");
    field->ActivateInputField();
    field->Insert("Жёлудь");
    EXPECT_EQ(field->text, "Жёлу");
    field->Insert("x");  // full: nothing more goes in
    EXPECT_EQ(field->text, "Жёлу");
    EXPECT_EQ(field->caretPosition(), 4);
}

TEST_F(InputFieldTest, EditingAtTheCaretWorksOnWholeCharacters) {
    field->ActivateInputField();
    field->Insert("Rex");
    field->MoveCaret(-1);
    field->Insert("ö");  // "Reöx"
    EXPECT_EQ(field->caretPosition(), 3);
    field->Backspace();  // removes both bytes of ö
    EXPECT_EQ(field->text, "Rex");
    field->setCaretPosition(0);
    field->Delete();
    EXPECT_EQ(field->text, "ex");
    field->Insert("line\nbreak\t");  // one line only
    EXPECT_EQ(field->text, "linebreakex");
    EXPECT_EQ(changes, (std::vector<std::string>{"Rex", "Reöx", "Rex", "ex", "linebreakex"}));
}

// Ctrl+A: the next key replaces or clears the whole text; moving the caret
// keeps the text and ends the selection.
TEST_F(InputFieldTest, SelectAllIsReplacedByTheNextEdit) {
    struct Case {
        void (*edit)(InputField&);
        std::string text;
    };
    const Case cases[] = {
        {[](InputField& f) { f.Insert("Ы"); }, "Ы"},
        {[](InputField& f) { f.Backspace(); }, ""},
        {[](InputField& f) { f.Delete(); }, ""},
        {[](InputField& f) {
             f.MoveCaret(-1);
             f.Insert("-");
         },
         "Dino-s"},
    };
    for (const Case& c : cases) {
        field->DeactivateInputField();
        field->SetText("Dinos");
        field->SelectAll();  // not focused: nothing to select
        EXPECT_FALSE(field->allSelected());
        field->ActivateInputField();
        field->SelectAll();
        EXPECT_TRUE(field->allSelected());
        changes.clear();
        c.edit(*field);
        EXPECT_EQ(field->text, c.text);
        EXPECT_FALSE(field->allSelected());
        EXPECT_EQ(changes, std::vector<std::string>{c.text}) << c.text;  // one change per edit
    }
}

TEST_F(InputFieldTest, TheLimitLabelShowsHowFullTheFieldIs) {
    field->limitLabel = GameObject::Create("Limit")->AddComponent<Text>();
    field->characterLimit = 16;
    field->text = "Ёжик";  // written directly, as the start button's name does
    Step();
    EXPECT_EQ(field->limitLabel->text, "4/16");
    field->ActivateInputField();
    field->Insert("abcdefghijklmnopqrstuvwxyz");
    Step();
    EXPECT_EQ(field->limitLabel->text, "16/16");
    field->characterLimit = 0;
    Step();
    EXPECT_EQ(field->limitLabel->text, "");
}

TEST_F(InputFieldTest, EndEditIsReportedOnceWhenFocusLeaves) {
    field->Insert("ignored");  // not focused
    EXPECT_TRUE(field->text.empty());
    field->ActivateInputField();
    field->Insert("Dino");
    field->DeactivateInputField();
    field->DeactivateInputField();
    EXPECT_EQ(ended, (std::vector<std::string>{"Dino"}));

    field->interactable = false;
    field->ActivateInputField();
    EXPECT_FALSE(field->isFocused());
}
}  // namespace
