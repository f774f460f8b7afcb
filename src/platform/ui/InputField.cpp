#include "platform/ui/InputField.h"

#include <algorithm>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset of the character with the given index (or the end).
std::size_t OffsetOf(std::string_view s, int index) {
    std::size_t i = 0;
    for (int n = 0; n < index && i < s.size(); ++n) {
        ++i;
        while (i < s.size() && IsContinuation(static_cast<unsigned char>(s[i]))) ++i;
    }
    return i;
}
}  // namespace

int InputField::CharacterCount(std::string_view s) {
    // The same steps as OffsetOf: a lead byte and its continuation bytes.
    int n = 0;
    for (std::size_t i = 0; i < s.size(); ++n) {
        ++i;
        while (i < s.size() && IsContinuation(static_cast<unsigned char>(s[i]))) ++i;
    }
    return n;
}

void InputField::Changed(const std::string& before) {
    caret_ = std::clamp(caret_, 0, CharacterCount(text));
    if (text != before) onValueChanged.Raise(text);
}

void InputField::SetText(std::string_view value) {
    const std::string before = text;
    if (characterLimit > 0) value = value.substr(0, OffsetOf(value, characterLimit));
    text.assign(value);
    Changed(before);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
    allSelected_ = false;
    caret_ = CharacterCount(text);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    allSelected_ = false;
    onEndEdit.Raise(text);
}

void InputField::setCaretPosition(int p) {
    allSelected_ = false;
    caret_ = std::clamp(p, 0, CharacterCount(text));
}

void InputField::SelectAll() {
    if (!focused_) return;
    allSelected_ = true;
    caret_ = CharacterCount(text);
}

bool InputField::DropSelection() {
    const bool had = allSelected();
    allSelected_ = false;
    if (had) {
        text.clear();
        caret_ = 0;
    }
    return had;
}

void InputField::Insert(std::string_view typed) {
    if (!focused_) return;
    // One line: pasted line breaks and other control characters are dropped.
    std::string clean;
    for (char c : typed)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) clean += c;
    if (clean.empty()) return;
    const std::string before = text;
    DropSelection();
    const int room = characterLimit > 0 ? characterLimit - CharacterCount(text) : CharacterCount(clean);
    if (room > 0) {
        clean.resize(OffsetOf(clean, room));
        const int added = CharacterCount(clean);
        text.insert(OffsetOf(text, caret_), clean);
        caret_ += added;
    }
    Changed(before);
}

void InputField::Backspace() {
    if (!focused_) return;
    const std::string before = text;
    if (!DropSelection() && caret_ > 0) {
        const std::size_t from = OffsetOf(text, caret_ - 1), to = OffsetOf(text, caret_);
        text.erase(from, to - from);
        --caret_;
    }
    Changed(before);
}

void InputField::Delete() {
    if (!focused_) return;
    const std::string before = text;
    if (!DropSelection()) {
        const std::size_t from = OffsetOf(text, caret_), to = OffsetOf(text, caret_ + 1);
        text.erase(from, to - from);
    }
    Changed(before);
}

bool InputField::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void InputField::ShowLimit() {
    Text* label = limitLabel.get();
    if (!label) return;
    if (characterLimit <= 0) {
        label->text.clear();
        return;
    }
    label->text = std::to_string(CharacterCount(text)) + "/" + std::to_string(characterLimit);
}

}  // namespace platform
