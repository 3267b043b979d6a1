// A one-line text entry (the gift code). Clicking it gives it the keyboard focus; typed text
// arrives through the scene's input. `textComponent` and `placeholder` name child nodes (paths
// from the field's node): the first shows the text, the second is shown while it is empty.
#pragma once

#include "host/ui/Component.h"
#include "host/Event.h"

#include <string>

namespace host {

enum class InputContentType { Standard, IntegerNumber, Alphanumeric };

class InputField final : public Component {
public:
    bool interactable = true;
    std::string textComponent;
    std::string placeholder;
    size_t characterLimit = 0;  // in characters; 0 for no limit
    InputContentType contentType = InputContentType::Standard;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    std::string_view TypeName() const override { return "InputField"; }
    std::unique_ptr<Component> Clone() const override;
    void Awake() override { ShowText(); }
    bool IsRaycastTarget() const override { return true; }
    bool HandlesClick() const override { return true; }
    bool Interactable() const override { return interactable; }

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    bool IsFocused() const { return focused_; }
    void Focus();
    // Ends editing: listeners of onEndEdit get the text.
    void Blur();
    // Typed text: characters the content type does not allow are skipped, and the limit holds.
    void Type(std::string_view utf8);
    void Backspace();

    void SetInitialText(std::string text) { text_ = std::move(text); }

private:
    bool Accepts(char32_t cp) const;
    void ShowText();
    std::string text_;
    bool focused_ = false;
};

}  // namespace host
