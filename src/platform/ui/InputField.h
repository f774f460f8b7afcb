// A one-line text entry (the player's name). Texts are UTF-8; the character
// limit and the caret count characters, not bytes, so a limit never cuts a
// letter in half.
//
// The window back end focuses the field on a press, feeds it typed text and
// editing keys, and ends the edit on Return or a press elsewhere. Game code
// reads and writes `text` directly; SetText() applies the limit and notifies.
#pragma once
#include <string>
#include <string_view>

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace platform {

class Text;

class InputField : public Component {
public:
    std::string text;
    std::string placeholder;  // shown while text is empty
    int characterLimit = 0;   // 0: no limit
    bool interactable = true;
    Ref<Text> textComponent;  // where the back end shows the text, optional
    // Optional: shows "12/16" while there is a limit, so that a name that
    // stops growing at the limit says why.
    Ref<Text> limitLabel;

    CallbackList<const std::string&> onValueChanged;
    CallbackList<const std::string&> onEndEdit;

    // Applies the limit; raises onValueChanged when the text changed.
    void SetText(std::string_view value);

    bool isFocused() const { return focused_; }
    void ActivateInputField();    // focus, caret at the end
    void DeactivateInputField();  // raises onEndEdit when it was focused

    // Editing while focused. The caret counts characters from the start.
    int caretPosition() const { return caret_; }
    void setCaretPosition(int p);
    void Insert(std::string_view typed);  // drops what goes beyond the limit
    void Backspace();
    void Delete();
    void MoveCaret(int delta) { setCaretPosition(caret_ + delta); }
    // Ctrl+A: the whole text is selected; typing replaces it, Backspace and
    // Delete clear it, moving the caret ends the selection.
    void SelectAll();
    bool allSelected() const { return allSelected_ && !text.empty(); }

    bool IsInteractable() const;
    // Characters (code points) in a UTF-8 text; broken bytes count one each.
    static int CharacterCount(std::string_view utf8);

protected:
    void LateUpdate() override { ShowLimit(); }

private:
    void Changed(const std::string& before);
    bool DropSelection();  // removes the selected text, unreported; whether there was any
    void ShowLimit();

    bool focused_ = false;
    bool allSelected_ = false;
    int caret_ = 0;
};

}  // namespace platform
