// The player bot's behaviours on the feature screens: the video page, industry details, the
// draws and their reveal, the mice and their competitions, the souvenirs, the goods market and
// the bounties. Each reads what its screen shows, as BotBehaviours.cpp does.
#include "app/BotActs.h"

#include <algorithm>

namespace mg::app::bot {

namespace {
// Market: buy in the lowest quarter of the prices seen, sell in the highest (and above what
// the goods cost).
constexpr double kTradeEdge = 0.25;
// A good's price is trusted as a band after this many looks.
constexpr int kPricesToKnow = 3;
// How stronger the team must look than when it lost a bounty to try it again.
constexpr double kRetryBounty = 1.25;

// The mouse's "升级需要 鼠粮 ×10（拥有 25）": whether what is held covers the cost.
bool CostCovered(const std::string& text) {
    const std::vector<double> n = ReadAmounts(text);
    return n.size() >= 2 && n[n.size() - 1] >= n[n.size() - 2];
}
}  // namespace

std::optional<BotAct> WatchVideo(const BotView& view, BotMemory& memory) {
    if (TopPopup(view, "RewardedVideoPop").empty()) return std::nullopt;
    memory.videoAt = memory.now;
    return Wait(1.0, true);
}

std::optional<BotAct> LevelIndustry(const BotView& view, BotMemory& memory) {
    const std::string top = TopPopup(view, "IndustryPop");
    if (top.empty()) return std::nullopt;
    if (auto level = TapNamed(view, memory, "levelBtn", top, true)) return level;
    return Finish(view, memory, top);
}

std::optional<BotAct> RevealDraws(const BotView& view, BotMemory& memory) {
    const std::string top = TopPopup(view, "DrawResultPop");
    if (top.empty()) return std::nullopt;
    if (auto skip = TapNamed(view, memory, "skipBtn", top)) return skip;
    if (auto close = TapNamed(view, memory, "closeBtn", top)) return Exit(close->path);
    return Wait(0.5, true);
}

std::optional<BotAct> LevelMouse(const BotView& view, BotMemory& memory) {
    const std::string top = TopPopup(view, "MouseDetailPop");
    if (top.empty()) return std::nullopt;
    if (CostCovered(view.TextsUnder(top + "/Window/Body/Cost"))) {
        if (auto level = TapNamed(view, memory, "levelBtn", top)) return level;
    }
    if (auto out = view.TappableNamed("closeBtn", top); !out.empty()) return Exit(out.front()->path);
    return Wait(1.0);
}

std::optional<BotAct> LookAndClose(const BotView& view, BotMemory& memory) {
    for (const char* name : {"TeamManagePop", "GeneralRulePop", "GeneralItemDetialPop", "DrawPoolContentPop"}) {
        const std::string top = TopPopup(view, name);
        if (top.empty()) continue;
        return Finish(view, memory, top);
    }
    return std::nullopt;
}

std::optional<BotAct> Draw(const BotView& view, BotMemory& memory) {
    const std::string top = TopPanel(view, "DrawPanel");
    if (top.empty()) return std::nullopt;
    for (const char* name : {"tenBtn", "oneBtn"}) {
        if (auto draw = TapNamed(view, memory, name, top + "/Card", true)) return draw;
    }
    if (auto video = TapNamed(view, memory, "videoBtn", top + "/Card")) {
        memory.Rest(video->path, kErrandAgain);
        return video;
    }
    // The pools in turn: a locked one only tips why.
    for (const SeenNode& n : view.Nodes()) {
        if (!n.tappable || Parent(n.path) != top + "/Pools" || !memory.MayTap(n.path)) continue;
        if (!memory.Done(top).insert(n.path).second) continue;
        memory.Rest(n.path, kErrandAgain);
        return Tap(n.path);
    }
    return Finish(view, memory, top);
}

std::optional<BotAct> RaiseMice(const BotView& view, BotMemory& memory) {
    const std::string top = TopPanel(view, "MousePanel");
    if (top.empty()) return std::nullopt;
    // The competition entry window: enter every free mouse it offers, start, go back.
    if (const SeenNode* entry = view.Named("Entry", top)) {
        for (const SeenNode* act : view.TappableNamed("actBtn", entry->path)) {
            if (view.TextAt(act->path + "/Label") == "参赛" && memory.MayTap(act->path)) return Tap(act->path);
        }
        if (auto start = TapNamed(view, memory, "startBtn", entry->path)) return start;
        if (auto back = view.TappableNamed("backBtn", entry->path); !back.empty()) return Exit(back.front()->path);
    }
    for (const char* name : {"collectBtn", "adoptBtn", "startBtn"}) {
        if (auto act = TapNamed(view, memory, name, top, true)) return act;
    }
    // Display a mouse; with every slot taken the rules say so, and it waits a while.
    if (auto show = TapNamed(view, memory, "showBtn", top)) {
        memory.Rest(show->path, kErrandAgain);
        return show;
    }
    // A course offering only candidates the diamonds cannot pay: let them go.
    if (auto let = TapNamed(view, memory, "closeBtn", top)) {
        memory.Rest(let->path, kErrandAgain);
        return let;
    }
    // A competition's entry and a mouse's detail, each once in a while.
    for (const char* name : {"enterBtn", "detailBtn"}) {
        if (auto act = TapNamed(view, memory, name, top)) {
            memory.Rest(act->path, kErrandAgain);
            return act;
        }
    }
    if (auto tab = NextTab(view, memory, top)) return tab;
    if (auto back = view.TappableNamed("backBtn", top + "/TitleBar"); !back.empty()) return Exit(back.front()->path);
    return Finish(view, memory, top);
}

std::optional<BotAct> LevelSouvenirs(const BotView& view, BotMemory& memory) {
    const std::string top = TopPanel(view, "CollectionPanel");
    if (top.empty()) return std::nullopt;
    for (const SeenNode* button : view.TappableNamed("levelBtn", top)) {
        if (!memory.MayTap(button->path) || view.ShowsShort(Parent(button->path) + "/Cost")) continue;
        return Tap(button->path);
    }
    return Finish(view, memory, top);
}

std::optional<BotAct> TradeGoods(const BotView& view, BotMemory& memory, const std::string& top) {
    const SeenNode* market = view.Named("Market", top);
    if (!market) return std::nullopt;
    // "库存：S/C": with the store full a purchase is only refused.
    const std::vector<double> stock = ReadAmounts(view.TextAt(market->path + "/Info/Stock"));
    const bool room = stock.size() < 2 || stock[0] < stock[1];
    for (const SeenNode* buy : view.TappableNamed("buyBtn", market->path)) {
        const std::string row = Parent(buy->path);
        const std::string name = view.TextAt(row + "/Name");
        const auto price = ReadAmount(view.TextAt(row + "/Price"));
        if (name.empty() || !price) continue;
        BotMemory::Band& band = memory.prices[name];
        if (band.seen == 0 || *price < band.low) band.low = *price;
        if (band.seen == 0 || *price > band.high) band.high = *price;
        ++band.seen;
        const double range = band.high - band.low;
        if (band.seen < kPricesToKnow || range <= 0) continue;
        // "持有 N  均价 P"
        const std::vector<double> held = ReadAmounts(view.TextAt(row + "/Held"));
        const std::string sell = row + "/sellBtn";
        const SeenNode* sellNode = view.At(sell);
        const bool gain = held.size() >= 2 && *price > held[1];
        if (!held.empty() && held[0] > 0 && gain && *price >= band.high - kTradeEdge * range && sellNode &&
            sellNode->tappable && memory.MayTap(sell)) {
            return Tap(sell);
        }
        // "本期限购：B/M"
        const std::vector<double> limit = ReadAmounts(view.TextAt(row + "/Limit"));
        const bool allowed = limit.size() < 2 || limit[0] < limit[1];
        if (allowed && room && *price <= band.low + kTradeEdge * range && memory.MayTap(buy->path)) return Tap(buy->path);
    }
    return std::nullopt;
}

// How much stronger than a bounty's reckoned army the team must look to fight it.
constexpr double kBountyMargin = 1.2;

std::optional<BotAct> FightBounty(const BotView& view, BotMemory& memory, const std::string& top) {
    const SeenNode* offers = view.Named("Offers", top);
    if (!offers) return std::nullopt;
    if (!memory.tooWeak) return Finish(view, memory, top);
    // A bounty's army is the chapter's fifth level's, scaled by its stars (one star half of it,
    // three the whole); unknown until that level's pop-up was seen, and then left alone.
    const auto fifth = memory.enemyOf.find(memory.chapterSeen + "-5");
    for (const SeenNode* fight : view.TappableNamed("fightBtn", offers->path)) {
        if (view.TextAt(fight->path + "/Label").find("免费") == std::string::npos || !memory.MayTap(fight->path)) continue;
        if (fifth == memory.enemyOf.end()) continue;
        const std::string stars = view.TextAt(Parent(fight->path) + "/Stars");
        size_t full = 0;
        for (size_t at = stars.find("★"); at != std::string::npos; at = stars.find("★", at + 1)) ++full;
        const double scale = 0.25 + 0.25 * double(std::max<size_t>(full, 1));
        if (memory.strength < fifth->second * scale * scale * kBountyMargin) continue;
        const std::string name = view.TextAt(Parent(fight->path) + "/Name");
        const auto lost = memory.lostWith.find(name);
        if (lost != memory.lostWith.end() && memory.strength < lost->second * kRetryBounty) continue;
        memory.fighting = name;
        memory.Rest(fight->path, 30.0);
        return Tap(fight->path);
    }
    return Finish(view, memory, top);
}

}  // namespace mg::app::bot
