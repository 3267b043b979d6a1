#include "host/ui/InputField.h"

#include "host/ui/Node.h"
#include "host/ui/Text.h"
#include "host/ui/Utf8.h"

namespace host {

std::unique_ptr<Component> InputField::Clone() const {
    auto copy = std::make_unique<InputField>();
    copy->interactable = interactable;
    copy->textComponent = textComponent;
    copy->placeholder = placeholder;
    copy->characterLimit = characterLimit;
    copy->contentType = contentType;
    copy->text_ = text_;
    return copy;
}

bool InputField::Accepts(char32_t cp) const {
    if (cp < 0x20 || cp == 0x7F) return false;
    switch (contentType) {
        case InputContentType::Standard: return true;
        case InputContentType::IntegerNumber: return cp >= '0' && cp <= '9';
        case InputContentType::Alphanumeric:
            return (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    }
    return false;
}

void InputField::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    ShowText();
    onValueChanged.Invoke(text_);
}

void InputField::Focus() {
    if (focused_ || !interactable) return;
    focused_ = true;
    ShowText();
}

void InputField::Blur() {
    if (!focused_) return;
    focused_ = false;
    ShowText();
    onEndEdit.Invoke(text_);
}

void InputField::Type(std::string_view utf8) {
    if (!interactable) return;
    std::string next = text_;
    size_t count = utf8::Count(next);
    for (size_t pos = 0; pos < utf8.size();) {
        char32_t cp = utf8::Next(utf8, pos);
        if (!Accepts(cp)) continue;
        if (characterLimit != 0 && count >= characterLimit) break;
        utf8::Append(next, cp);
        ++count;
    }
    SetText(std::move(next));
}

void InputField::Backspace() {
    std::string next = text_;
    if (utf8::PopBack(next)) SetText(std::move(next));
}

void InputField::ShowText() {
    if (!HasNode()) return;
    if (!textComponent.empty()) {
        Node* n = GetNode().Find(textComponent);
        if (Text* t = n ? n->GetComponent<Text>() : nullptr) t->text = focused_ ? text_ + "|" : text_;
    }
    if (!placeholder.empty()) {
        if (Node* p = GetNode().Find(placeholder)) p->SetActive(text_.empty() && !focused_);
    }
}

}  // namespace host
