// The player bot's behaviours, one per screen, in the order it tries them. Each reads what the
// screen shows and names a tap, or lets time pass; a designer changes the bot's play here.
// Screens not in the game yet simply show nothing a behaviour looks for.
#include "app/BotPolicy.h"

#include "app/BotActs.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace mg::app {

namespace bot {

BotAct Tap(const std::string& path) {
    BotAct act;
    act.kind = BotAct::Kind::Tap;
    act.path = path;
    return act;
}

BotAct Wait(double seconds, bool fine) {
    BotAct act;
    act.seconds = seconds;
    act.fineFrames = fine;
    return act;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

std::string Parent(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::optional<BotAct> TapNamed(const BotView& view, const BotMemory& memory, std::string_view name,
                               const std::string& under, bool payable) {
    for (const SeenNode* n : view.TappableNamed(name, under)) {
        if (!memory.MayTap(n->path)) continue;
        if (payable && view.ShowsShort(n->path)) continue;
        return Tap(n->path);
    }
    return std::nullopt;
}

BotAct Swipe(const std::string& list, double steps) {
    BotAct act;
    act.kind = BotAct::Kind::Scroll;
    act.path = list;
    act.seconds = steps;
    return act;
}

std::optional<BotAct> ScanDown(const BotView& view, BotMemory& memory, const std::string& top, const std::string& list) {
    if (view.At(list) == nullptr) return std::nullopt;
    for (int step = 0; step < kScanSteps; ++step) {
        if (!memory.Done(top).insert(list + "#scan" + std::to_string(step)).second) continue;
        BotAct act = Swipe(list, -6.0);
        act.visits = true;  // only moves the view: never a loop of the player's
        return act;
    }
    return std::nullopt;
}

BotAct Visit(const std::string& path) {
    BotAct act = Tap(path);
    act.visits = true;
    return act;
}

BotAct Exit(const std::string& path) {
    BotAct act = Tap(path);
    act.leaves = true;
    return act;
}

std::optional<BotAct> Leave(const BotView& view, const std::string& top) {
    for (const char* name : {"closeBtn", "Close", "backBtn", "close", "btnClose", "CloseBtn"}) {
        for (const SeenNode* n : view.TappableNamed(name, top)) return Exit(n->path);
    }
    for (const SeenNode& n : view.Nodes()) {
        const std::string lower = Lower(n.name);
        if (n.tappable && PathUnder(n.path, top) && (lower.find("close") != std::string::npos || lower.find("back") != std::string::npos)) {
            return Exit(n.path);
        }
    }
    return std::nullopt;
}

std::optional<BotAct> NextTab(const BotView& view, BotMemory& memory, const std::string& top) {
    for (const SeenNode& n : view.Nodes()) {
        if (!n.tappable || !PathUnder(n.path, top)) continue;
        const std::string parent = Parent(n.path);
        if (parent.size() < 5 || !parent.ends_with("/tabs")) continue;
        if (memory.Done(top).insert(n.path).second) return Visit(n.path);
    }
    return std::nullopt;
}

std::optional<BotAct> Finish(const BotView& view, BotMemory& memory, const std::string& top) {
    if (auto tab = NextTab(view, memory, top)) return tab;
    if (auto out = Leave(view, top)) return out;
    return Wait(5.0);
}

std::string TopPopup(const BotView& view, std::string_view name) {
    const std::string path = std::string(kPopups) + std::string(name);
    return view.Top() == path ? path : "";
}

std::string TopPanel(const BotView& view, std::string_view name) {
    const std::string path = std::string(kPanels) + std::string(name);
    return view.Top() == path ? path : "";
}

}  // namespace bot

namespace {

using namespace bot;

// How much stronger the team must look than when it lost a level to try that level again.
constexpr double kRetryStrength = 1.25;
// How much stronger than the enemy's shown army (attack times hit points) the team must look.
constexpr double kEnemyMargin = 1.0;
// How long the main panel's rotation leaves a screen it has just visited.
constexpr double kErrandRest = 45.0;
// How long the bot lets a rewarded video play before it does anything else on its pop-up.
constexpr double kVideoPlays = 7.0;
// How long a level is left alone after its pop-up was opened or its fight launched.
constexpr double kLevelRest = 30.0;

// ---- the behaviours ----

// The tutorial: its dialogue goes on with a tap anywhere, its pointed step with a tap on the
// marked place.
std::optional<BotAct> FollowTutorial(const BotView& view, BotMemory&) {
    for (auto [overlay, button] : {std::pair{"GuideOperationCpt", "tapBtn"}, std::pair{"GuideDialogueCpt", "maskBtn"}}) {
        const SeenNode* guide = view.Named(overlay);
        if (!guide) continue;
        for (const SeenNode* n : view.TappableNamed(button, guide->path)) return Tap(n->path);
    }
    return std::nullopt;
}

// The start: agree to the privacy policy, sign in, press start.
std::optional<BotAct> StartTheGame(const BotView& view, BotMemory& memory) {
    for (auto [screen, button] : {std::pair{"PrivacyPolicyPop", "Window/Confirm"}, std::pair{"SignInPop", "Window/SignIn"},
                                  std::pair{"LoginPanel", "Start"}}) {
        const SeenNode* page = view.Named(screen);
        if (!page) continue;
        const SeenNode* tap = view.At(page->path + "/" + button);
        if (tap && tap->tappable && memory.MayTap(tap->path)) return Tap(tap->path);
        return Wait(0.5, true);
    }
    return std::nullopt;
}

// A battle plays by itself: watch it to its end.
std::optional<BotAct> WatchBattle(const BotView& view, BotMemory&) {
    if (view.Named("FightResultPop") || !view.Named("FightPop")) return std::nullopt;
    return Wait(1.0, true);
}

// The battle's result: remember a loss with the strength that lost, then close it.
std::optional<BotAct> CloseFightResult(const BotView& view, BotMemory& memory) {
    const SeenNode* result = view.Named("FightResultPop");
    if (!result) return std::nullopt;
    if (!memory.fighting.empty()) {
        const std::string texts = view.TextsUnder(result->path);
        if (texts.find("失败") != std::string::npos) {
            memory.lostWith[memory.fighting] = memory.strength;
            ++memory.losses;
        } else if (texts.find("胜利") != std::string::npos) {
            memory.lostWith.erase(memory.fighting);
            ++memory.wins;
        }
        memory.fighting.clear();
    }
    if (auto out = Leave(view, result->path)) return out;
    return Wait(1.0, true);
}

// Offline income: the video doubles it when there is one to watch, else collect.
std::optional<BotAct> CollectOfflineIncome(const BotView& view, BotMemory& memory) {
    const std::string top = TopPopup(view, "HangupPop");
    if (top.empty()) return std::nullopt;
    if (memory.Done(top).insert("video").second) {
        if (auto video = TapNamed(view, memory, "Video", top)) {
            memory.videoAt = memory.now;
            return video;
        }
    }
    // A video plays for a few seconds and pays by itself.
    if (memory.now - memory.videoAt < kVideoPlays) return Wait(1.0, true);
    if (auto collect = TapNamed(view, memory, "Collect", top)) return collect;
    return Finish(view, memory, top);
}

// The amount chooser: as many as allowed, then confirm; recruits at the amount it suggests (a
// whole team of the kind), since the most the purse buys would leave nothing for anything else.
std::optional<BotAct> ChooseMostAndConfirm(const BotView& view, BotMemory& memory) {
    const std::string top = TopPopup(view, "SliderPop");
    if (top.empty()) return std::nullopt;
    const bool recruits = view.TextsUnder(top).find("招募数量") != std::string::npos;
    if (!recruits && memory.Done(top).insert("max").second) {
        if (auto most = TapNamed(view, memory, "maxBtn", top)) return most;
    }
    if (auto ok = TapNamed(view, memory, "confirmBtn", top)) return Exit(ok->path);
    return Finish(view, memory, top);
}

// A question: yes.
std::optional<BotAct> AnswerYes(const BotView& view, BotMemory& memory) {
    const std::string top = TopPopup(view, "GeneralConfirmPop");
    if (top.empty()) return std::nullopt;
    if (auto ok = TapNamed(view, memory, "confirmBtn", top)) return Exit(ok->path);
    return Finish(view, memory, top);
}

// The level pop-up: fight when the team looks strong enough for it, else close.
std::optional<BotAct> FightWhenStrong(const BotView& view, BotMemory& memory) {
    const std::string top = TopPopup(view, "LevelPop");
    if (top.empty()) return std::nullopt;
    const std::string title = view.TextAt(top + "/Window/Title");
    // "我方队伍  攻击 A   生命 H": strength grows with both.
    const std::vector<double> team = ReadAmounts(view.TextAt(top + "/Window/Team"));
    memory.strength = team.size() >= 2 ? team[0] * team[1] : 0.0;
    // "敌方兵力  攻击 a   生命 h": a fight against a stronger enemy is not started.
    const std::vector<double> enemy = ReadAmounts(view.TextAt(top + "/Window/EnemyLabel"));
    const double enemyStrength = enemy.size() >= 2 ? enemy[0] * enemy[1] : 0.0;
    // "3-5 name": remembered for the bounties, whose armies follow the chapter's fifth level.
    if (const size_t dash = title.find('-'); dash != std::string::npos) {
        const std::string number = title.substr(0, title.find(' '));
        memory.enemyOf[number] = enemyStrength;
        memory.chapterSeen = title.substr(0, dash);
    }
    const auto lost = memory.lostWith.find(title);
    const bool strong = memory.strength > 0 && memory.strength >= enemyStrength * kEnemyMargin &&
                        (lost == memory.lostWith.end() || memory.strength >= lost->second * kRetryStrength);
    memory.tooWeak = !strong;
    if (strong) {
        if (auto fight = TapNamed(view, memory, "fightBtn", top)) {
            memory.fighting = title;
            // Not again at once if no battle comes of it.
            memory.Rest(fight->path, kLevelRest);
            return fight;
        }
    }
    return Finish(view, memory, top);
}

// Tasks: claim every finished one on each tab.
std::optional<BotAct> ClaimTasks(const BotView& view, BotMemory& memory) {
    const std::string top = TopPopup(view, "TaskPop");
    if (top.empty()) return std::nullopt;
    if (auto claim = TapNamed(view, memory, "claimBtn", top)) return claim;
    return Finish(view, memory, top);
}

// The shop: buy what the purse allows, watch the videos that pay in goods.
std::optional<BotAct> BuyFromShop(const BotView& view, BotMemory& memory) {
    const std::string top = TopPopup(view, "ShopPop");
    if (top.empty()) return std::nullopt;
    if (memory.now - memory.videoAt < kVideoPlays) return Wait(1.0, true);
    if (auto video = TapNamed(view, memory, "videoBtn", top)) {
        memory.videoAt = memory.now;
        return video;
    }
    if (auto buy = TapNamed(view, memory, "buyBtn", top, true)) return buy;
    return Finish(view, memory, top);
}

// Rewards shown: take them.
std::optional<BotAct> TakeRewards(const BotView& view, BotMemory& memory) {
    for (const std::string& popup : view.Popups()) {
        if (!popup.ends_with("RewardPop")) continue;
        if (auto ok = TapNamed(view, memory, "confirmBtn", popup)) return Exit(ok->path);
        if (auto out = Leave(view, popup)) return out;
    }
    return std::nullopt;
}

// Headquarters: fill the team from the reserve, recruit the strongest open kind while the
// team has free places and the reserve is empty, level the trainings when affordable.
std::optional<BotAct> BuildTheTeam(const BotView& view, BotMemory& memory) {
    const std::string top = std::string(kPanels) + "HeadQuartersPanel";
    if (view.Top() != top) return std::nullopt;
    // "队伍攻击 A   生命 H   已上阵 V/C": the team's strength, and whether it has free places.
    const std::vector<double> team = ReadAmounts(view.TextAt(top + "/Team/Text"));
    if (team.size() >= 4) memory.strength = team[0] * team[1];
    const bool room = team.size() >= 2 && team[team.size() - 2] < team.back();
    // The soldier rows in list order, weakest kind first; a row's "储备 R   上阵 T".
    struct Row {
        std::string path;
        double reserve = 0, team = 0;
        bool open = false;
    };
    std::vector<Row> rows;
    for (const SeenNode& n : view.Nodes()) {
        if (n.name != "Count" || !PathUnder(n.path, top)) continue;
        const auto counts = ReadAmounts(n.text);
        Row row{Parent(n.path)};
        if (counts.size() >= 2) row.reserve = counts[0], row.team = counts[1];
        const SeenNode* recruit = view.At(row.path + "/recruitBtn");
        row.open = recruit != nullptr && recruit->tappable;
        rows.push_back(row);
    }
    const auto tappable = [&](const std::string& path) {
        const SeenNode* button = view.At(path);
        return button != nullptr && button->tappable && memory.MayTap(path);
    };
    // A reserve goes into free places strongest kind first.
    double reserve = 0;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (it->reserve <= 0) continue;
        reserve += it->reserve;
        if (room && tappable(it->path + "/inBtn")) return Tap(it->path + "/inBtn");
        // A reserve in a row below the list's window: swipe the list up to it.
        const std::string list = top + "/Soldiers/List";
        const SeenNode* button = view.At(it->path + "/inBtn");
        if (room && button && !button->tappable && memory.MayTap(list)) return Swipe(list, -3.0);
    }
    // The strongest open kind in sight replaces weaker ones in a full team: withdraw the weakest
    // once the stronger reserve waits, and recruit the stronger kind when none waits.
    const auto best = std::find_if(rows.rbegin(), rows.rend(), [](const Row& r) { return r.open; });
    if (!room && best != rows.rend()) {
        const auto weaker = std::find_if(rows.begin(), best.base() - 1, [](const Row& r) { return r.team > 0; });
        if (weaker != best.base() - 1) {
            if (best->reserve > 0 && tappable(weaker->path + "/outBtn")) return Tap(weaker->path + "/outBtn");
            const bool recruiting = view.TextsUnder(top).find("招募中") != std::string::npos;
            if (best->reserve <= 0 && !recruiting && !view.ShowsShort(best->path + "/recruitBtn") &&
                tappable(best->path + "/recruitBtn")) {
                return Tap(best->path + "/recruitBtn");
            }
        }
    }
    if (room && reserve == 0) {
        const auto recruits = view.TappableNamed("recruitBtn", top);
        for (auto it = recruits.rbegin(); it != recruits.rend(); ++it) {
            if (memory.MayTap((*it)->path) && !view.ShowsShort((*it)->path)) return Tap((*it)->path);
        }
    }
    if (auto level = TapNamed(view, memory, "levelBtn", top, true)) return level;
    for (const char* list : {"/Soldiers/List", "/Trainings/List"}) {
        if (auto scan = ScanDown(view, memory, top, top + list)) return scan;
    }
    // The souvenirs, from the soldiers tab, now and then.
    if (auto souvenirs = TapNamed(view, memory, "collectionBtn", top)) {
        memory.Rest(souvenirs->path, kErrandAgain);
        return souvenirs;
    }
    return Finish(view, memory, top);
}

// Business: trade on the market tab, level the industries whose cost is not red on the
// industry tab. A locked industry opens by itself when its deed arrives: its padlock (which
// only shows the industry's details) is left alone.
std::optional<BotAct> GrowBusiness(const BotView& view, BotMemory& memory) {
    const std::string top = TopPanel(view, "BusinessPanel");
    if (top.empty()) return std::nullopt;
    if (auto trade = TradeGoods(view, memory, top)) return trade;
    if (auto level = TapNamed(view, memory, "levelBtn", top + "/List", true)) return level;
    if (auto scan = ScanDown(view, memory, top, top + "/List")) return scan;
    return Finish(view, memory, top);
}

// The campaign: unlock the next chapter when affordable, open the next level to fight; on the
// bounty tab, fight a free bounty while the next level is too strong.
std::optional<BotAct> AdvanceCampaign(const BotView& view, BotMemory& memory) {
    const std::string top = TopPanel(view, "CampaignPanel");
    if (top.empty()) return std::nullopt;
    if (auto bounty = FightBounty(view, memory, top)) return bounty;
    if (auto unlock = TapNamed(view, memory, "unlockBtn", top, true)) return unlock;
    for (const SeenNode& n : view.Nodes()) {
        if (n.name != "State" || n.text != "可挑战" || !PathUnder(n.path, top)) continue;
        const std::string level = Parent(n.path);
        const SeenNode* button = view.At(level);
        if (button && button->tappable && memory.MayTap(level)) {
            memory.Rest(level, kLevelRest);
            return Tap(level);
        }
    }
    return Finish(view, memory, top);
}

bool LooksLikeLeaving(const std::string& name) {
    const std::string lower = Lower(name);
    for (const char* word : {"close", "back", "cancel", "minus", "setting", "quit", "reset", "delete", "out", "release"}) {
        if (lower.find(word) != std::string::npos) return true;
    }
    return false;
}

// Any other screen (draws, mice, the warehouse, bounties, souvenirs...): press each button
// that does something and is affordable, once a while, look at every tab, then leave.
std::optional<BotAct> TryOtherScreen(const BotView& view, BotMemory& memory) {
    const std::string top = view.Top();
    if (top.empty() || top == std::string(kPanels) + "MainPanel") return std::nullopt;
    for (const SeenNode& n : view.Nodes()) {
        if (!n.tappable || !PathUnder(n.path, top) || !memory.MayTap(n.path)) continue;
        if (!Lower(n.name).ends_with("btn") || LooksLikeLeaving(n.name) || view.ShowsShort(n.path)) continue;
        return Tap(n.path);
    }
    return Finish(view, memory, top);
}

// The main panel: visit the screens in turn, a badged one first; rest when all were visited.
std::optional<BotAct> RunErrands(const BotView& view, BotMemory& memory) {
    const std::string panel = std::string(kPanels) + "MainPanel";
    if (view.Top() != panel) return std::nullopt;
    // The screens in this order, then any other button of the panel (a screen new to the bot);
    // never the settings.
    // The campaign leads, so that a chapter's unlock is bought before the trainings take the money.
    std::vector<std::string> errands = {"Campaignbtn", "HeadQuartersbtn", "Businessbtn", "Taskbtn",
                                        "Shopbtn", "Treasurebtn", "Mousebtn", "WareHousebtn", "FreeGiftbtn"};
    const std::string buttons = panel + "/Buttons/";
    for (const SeenNode& n : view.Nodes()) {
        if (n.tappable && n.path == buttons + n.name && Lower(n.name).find("setting") == std::string::npos &&
            std::find(errands.begin(), errands.end(), n.name) == errands.end()) {
            errands.push_back(n.name);
        }
    }
    for (const std::string& name : errands) {
        const std::string path = buttons + name;
        const SeenNode* button = view.At(path);
        if (button && button->tappable && view.At(path + "/RedDot") && memory.MayTap(path + "#badge")) {
            memory.Rest(path + "#badge", kErrandRest);
            return Visit(path);
        }
    }
    for (size_t i = 0; i < errands.size(); ++i) {
        const std::string path = buttons + errands[(memory.errand + i) % errands.size()];
        const SeenNode* button = view.At(path);
        if (!button || !button->tappable || !memory.MayTap(path)) continue;
        memory.errand = (memory.errand + i + 1) % errands.size();
        memory.Rest(path, kErrandRest);
        return Visit(path);
    }
    return Wait(15.0);
}

}  // namespace

bool BotMemory::MayTap(const std::string& path) const {
    const auto it = restUntil.find(path);
    return (it == restUntil.end() || it->second <= now) && !PutAside(path);
}

bool BotMemory::PutAside(const std::string& path) const {
    const auto it = asideUntil.find(path);
    return it != asideUntil.end() && it->second > now;
}

void BotMemory::Tapped(const std::string& path) {
    std::deque<double>& times = tappedAt[path];
    while (!times.empty() && times.front() < now - kLoopWindow) times.pop_front();
    times.push_back(now);
    if (static_cast<int>(times.size()) < kLoopTaps) return;
    asideUntil[path] = now + kLoopRest;
    tappedAt.erase(path);
}

void BotMemory::Rest(const std::string& path, double seconds) {
    double& until = restUntil[path];
    until = std::max(until, now + seconds);
}

const std::vector<BotBehaviour>& BotBehaviours() {
    static const std::vector<BotBehaviour> list = {
        {"tutorial", "tap the guide's dialogue, or the place its pointed step marks", FollowTutorial},
        {"start", "agree to the privacy policy, sign in, press start", StartTheGame},
        {"battle", "watch a battle to its end", WatchBattle},
        {"fight result", "note a loss with the team strength, close the result", CloseFightResult},
        {"video", "let a rewarded video play to its end (closing it early pays nothing)", WatchVideo},
        {"offline income", "watch the video that doubles it, else collect", CollectOfflineIncome},
        {"amount chooser", "choose the most, confirm", ChooseMostAndConfirm},
        {"question", "answer yes", AnswerYes},
        {"rewards", "take the rewards shown", TakeRewards},
        {"level", "fight when the team is stronger than when it last lost the level, else close", FightWhenStrong},
        {"tasks", "claim every finished task on each tab", ClaimTasks},
        {"shop", "watch the paying videos, buy what the purse allows", BuyFromShop},
        {"industry", "level the industry when its cost is not red, else close", LevelIndustry},
        {"draw result", "skip the reveal, close", RevealDraws},
        {"mouse", "level the mouse while the food held covers the cost, else close (never release it)", LevelMouse},
        {"look and close", "read an information pop-up and close it", LookAndClose},
        {"headquarters", "fill the team, recruit the strongest open kind into free places, level trainings", BuildTheTeam},
        {"business", "trade goods at the ends of their seen prices, level industries, buy deeds", GrowBusiness},
        {"campaign", "unlock the next chapter, open the next level; a free bounty while it is too strong", AdvanceCampaign},
        {"draws", "ten draws, else one, when the coins allow; the video draw now and then", Draw},
        {"mice", "collect and enter competitions, adopt when affordable, train, display, level", RaiseMice},
        {"souvenirs", "raise a souvenir's star when its material is held", LevelSouvenirs},
        {"other screens", "press every affordable button of a screen once a while, then leave", TryOtherScreen},
        {"main panel", "visit the screens in turn, badged ones first; rest when all were seen", RunErrands},
    };
    return list;
}

BotAct Decide(const BotView& view, BotMemory& memory) {
    const std::string panel = view.Panels().empty() ? "" : view.Panels().back();
    const std::string popup = view.Popups().empty() ? "" : view.Popups().back();
    if (panel != memory.panel) {
        memory.panel = panel;
        memory.doneOnPanel.clear();
    }
    if (popup != memory.popup) {
        memory.popup = popup;
        memory.doneOnPopup.clear();
    }
    for (const BotBehaviour& b : BotBehaviours()) {
        if (auto act = b.decide(view, memory)) {
            // The tutorial's own taps, the visits and the ways out are never put aside.
            const bool guarded = act->Guarded() && b.decide != FollowTutorial;
            if (guarded && memory.PutAside(act->path)) continue;
            act->behaviour = b.name;
            return *act;
        }
    }
    BotAct wait = Wait(5.0);
    wait.behaviour = "nothing to do";
    return wait;
}

std::vector<double> ReadAmounts(std::string_view text) {
    std::vector<double> out;
    size_t i = 0;
    while (i < text.size()) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.')) ++end;
        double value = std::strtod(std::string(text.substr(i, end - i)).c_str(), nullptr);
        if (end < text.size()) {
            switch (text[end]) {
                case 'K': value *= 1e3; ++end; break;
                case 'M': value *= 1e6; ++end; break;
                case 'G': value *= 1e9; ++end; break;
                case 'T': value *= 1e12; ++end; break;
                default: break;
            }
        }
        out.push_back(value);
        i = end;
    }
    return out;
}

std::optional<double> ReadAmount(std::string_view text) {
    const std::vector<double> all = ReadAmounts(text);
    if (all.empty()) return std::nullopt;
    return all.front();
}

}  // namespace mg::app
