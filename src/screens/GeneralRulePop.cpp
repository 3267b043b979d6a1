/*
 * Fills one pop-up with a title and a text, and sizes its scroll content to fit. Show opens the
 * page and hands ApplyInfo the localized text; ApplyInfo writes through pointers that Init has
 * found, so Init must have run first. The height is an estimate from TextHeight, not a measurement
 * of the drawn text.
 */
#include "screens/GeneralRulePop.h"

#include "config/LocalizationManager.h"
#include "framework/PageManager.h"
#include "framework/ScreenContext.h"
#include "host/ui/Button.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "screens/ScreenParts.h"

#include <cmath>

namespace mg {

void GeneralRulePop::Init() {
    Page::Init();
    host::Node& root = GetNode();
    title_ = &PartAt<host::Text>(root, "Window/Title/titleText", "text");
    text_ = &PartAt<host::Text>(root, "Window/Scroll/Content/Text", "text");
    scroll_ = root.Find("Window/Scroll");
    content_ = root.Find("Window/Scroll/Content");
    close_ = PartAt<host::Button>(root, "Window/closeBtn", "button").onClick.Subscribe([this] { CloseSelf(); });
}

void GeneralRulePop::ApplyInfo(const Info& info) {
    title_->text = info.title;
    text_->text = info.text;
    // The list scrolls over the content's height: as tall as the text, at least the window.
    const float width = text_->GetNode().LocalRect().size.x;
    const float height = TextHeight(info.text, width, text_->fontSize, text_->lineSpacing) + 24.0f;
    // A short text still fills the window: an estimate of 74 in a window 300 high gives 300.
    content_->rect.sizeDelta.y = std::max(height, scroll_->LocalRect().size.y);
}

GeneralRulePop* GeneralRulePop::Show(ScreenContext& context, const std::string& title, int32_t textId) {
    auto* pop = context.pages.OpenPage<GeneralRulePop>(PageName::GeneralRulePop);
    if (pop) pop->ApplyInfo({title, cfg::LocalizationManager::TextOf(context.main.Tables(), textId)});
    return pop;
}

float GeneralRulePop::TextHeight(std::string_view text, float width, float fontSize, float lineSpacing) {
    if (width <= 0.0f || fontSize <= 0.0f) return 0.0f;
    int lines = 1;
    float x = 0.0f;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the UTF-8 sequence, so a multi-byte character is
        // measured once.
        const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        i += len;
        if (c == '\n') {
            ++lines;
            x = 0.0f;
            continue;
        }
        const float w = len == 1 ? fontSize * 0.5f : fontSize;
        // At font size 20 and width 100, five wide characters fill a line exactly and the sixth
        // starts the next. The test on x keeps a character wider than the box from leaving an
        // empty line before it.
        if (x + w > width && x > 0.0f) {
            ++lines;
            x = 0.0f;
        }
        x += w;
    }
    return float(lines) * fontSize * (lineSpacing > 0.0f ? lineSpacing : 1.0f) * 1.25f;
}

}  // namespace mg
