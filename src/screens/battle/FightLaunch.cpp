// Starting a battle from a screen: the fight's input from the game, the refusals, the page.
#include "screens/battle/FightLaunch.h"

#include "battle/FightSetup.h"
#include "config/Tables.h"
#include "config/core/ConfigError.h"
#include "framework/PageManager.h"
#include "framework/PageName.h"
#include "framework/ScreenContext.h"
#include "host/Log.h"
#include "rules/MainManager.h"
#include "screens/battle/FightPopCpt.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace mg {

namespace {

// The index goes in unchanged, so the bounty at position 0 is logged as 悬赏0, while the battle page
// titles it 悬赏1.
std::string FightName(int32_t index, FightType type) {
    return (type == FightType::Main ? "关卡" : "悬赏") + std::to_string(index);
}

// Says why the fight does not start: in the log, and to the player as the rules' tip.
bool Refuse(const ScreenContext& context, int32_t index, FightType type, const std::string& reason,
            const std::string& tip) {
    context.log.Error("战斗无法开始（" + FightName(index, type) + "）：" + reason);
    context.main.Presenter().ShowTip(tip);
    return false;
}

}  // namespace

// The checks run before the page is opened, so a refused fight leaves no page behind. Refusals
// through Refuse are logged and shown as a tip; an open battle or a missing page is only logged.
bool OpenFight(const ScreenContext& context, int32_t index, FightType type) {
    MainManager& main = context.main;
    if (context.pages.GetPage(PageName::FightPop) != nullptr) {
        context.log.Error("战斗无法开始（" + FightName(index, type) + "）：已有一场战斗在进行");
        return false;
    }
    if (type == FightType::Offer) {
        const auto& offers = main.Player().OfferList;
        // An index outside the list passes this check and is left to Build; a std::out_of_range
        // from there gets the tip about an expired bounty.
        if (index >= 0 && static_cast<size_t>(index) < offers.size() && offers[static_cast<size_t>(index)].isCompleted) {
            return Refuse(context, index, type, "悬赏已完成", "这个悬赏已经完成了");
        }
    }
    FightInput input;
    try {
        const cfg::Tables& tables = main.Tables();
        input = FightSetup::Build(main.Player(), tables.TbSoldierConfig(), tables.TbLevelConfig(), index, type);
    } catch (const std::out_of_range& e) {
        return Refuse(context, index, type, e.what(), "这个悬赏已经失效了");
    } catch (const cfg::ConfigError& e) {
        return Refuse(context, index, type, e.what(), "战斗数据有误，无法开始");
    }
    int32_t soldiers = 0;
    for (const FightGroup& g : input.playerGroups) soldiers += g.num;
    // The counts are summed because a group can be present with no soldiers: groups of 0 and 0 are
    // refused, 0 and 3 go on if the team also has health.
    if (soldiers <= 0 || input.m_hp <= 0) {
        return Refuse(context, index, type, "队伍里没有士兵", "队伍里没有士兵，先去总部编队");
    }
    Page* page = nullptr;
    try {
        page = context.OpenIfBuilt(PageName::FightPop);
    } catch (const std::exception& e) {
        context.log.Error("战斗无法开始（" + FightName(index, type) + "）：" + e.what());
        return false;
    }
    // The cast gives null both for no page and for a page of another class, so one test covers
    // both.
    auto* fight = dynamic_cast<FightPopCpt*>(page);
    if (fight == nullptr) {
        context.log.Error("战斗无法开始（" + FightName(index, type) + "）：没有战斗页面");
        return false;
    }
    context.log.Info("战斗开始：" + FightName(index, type));
    // ApplyInfo throws on a page that already holds a fight, so the test for an open FightPop at
    // the top has to stay ahead of this call.
    fight->ApplyInfo(input);
    return true;
}

}  // namespace mg
