/*
 * Turns each presentation request into one log line. The pop-up functions build their data text
 * and hand it to PageLine, which puts the page name in front; tips, money and sounds just get a
 * fixed prefix.
 */
#include "rules/PresentationText.h"

#include "rules/NumberText.h"

namespace mg::presentation_text {

namespace {
// The page names as the page configuration spells them (the members of PageName).
constexpr std::string_view kCommonRewardPop = "CommonRewardPop";
constexpr std::string_view kFightResultPop = "FightResultPop";
constexpr std::string_view kHangupPop = "HangupPop";

std::string PageLine(std::string_view page, std::string_view data) {
    return "打开页面 " + std::string(page) + ": " + std::string(data);
}

// Prints the id rather than a name, so no item table is needed to write the log.
std::string Item(const ItemBase& item) { return std::to_string(item.id) + "×" + NumberText(item.num); }
}  // namespace

std::string RewardPop(const std::vector<ItemBase>& items) {
    std::string data;
    for (const ItemBase& item : items) {
        // The separator goes in only once there is text before it, so one item gets no comma and
        // an empty list leaves nothing after the colon.
        if (!data.empty()) data += ", ";
        data += Item(item);
    }
    return PageLine(kCommonRewardPop, data);
}

std::string FightResultPop(bool win, FightType type, int32_t id) {
    // A type other than these two prints "?", so the line is still written.
    const char* kind = type == FightType::Main ? "Main" : type == FightType::Offer ? "Offer" : "?";
    return PageLine(kFightResultPop, std::string(win ? "胜利" : "失败") + " " + kind + " " + std::to_string(id));
}

std::string HangupPop(int64_t minutes, const ItemBase& money) {
    return PageLine(kHangupPop, std::to_string(minutes) + "分钟 " + Item(money));
}

std::string Tip(std::string_view text) { return "提示 " + std::string(text); }
std::string TipL10N(int32_t id) { return "提示 L10N " + std::to_string(id); }
std::string Money(std::string_view text) { return "金钱提示 " + std::string(text); }
std::string Effect(std::string_view address) { return "播放音效 " + std::string(address); }

}  // namespace mg::presentation_text
