// The rule pop-up: the rules of one screen as a title and a scrolling text, opened by the "?"
// button of the screen. The text comes from the localization table, so a designer words it.
#pragma once

#include "framework/PageClass.h"
#include "host/Event.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace host {
class Node;
class Text;
}  // namespace host

namespace mg {

struct ScreenContext;

class GeneralRulePop final : public PageClass<GeneralRulePop> {
public:
    static constexpr std::string_view kTypeName = "GeneralRulePop";

    struct Info {
        std::string title;
        std::string text;
    };

    // Finds "Window/titleText", the list "Window/Scroll" with its "Content/Text", and
    // "Window/closeBtn".
    void Init() override;
    void ApplyInfo(const Info& info);
    // Opens the pop-up with `title` and the localization text `textId`.
    static GeneralRulePop* Show(ScreenContext& context, const std::string& title, int32_t textId);
    // The height the text needs at `fontSize` in a box `width` wide: lines broken at the width
    // (a Chinese character is one font size wide, a Latin letter or digit half of it) and at
    // every line break.
    static float TextHeight(std::string_view text, float width, float fontSize, float lineSpacing);

private:
    host::Text* title_ = nullptr;
    host::Text* text_ = nullptr;
    host::Node* content_ = nullptr;
    host::Node* scroll_ = nullptr;
    host::Subscription close_;
};

}  // namespace mg
