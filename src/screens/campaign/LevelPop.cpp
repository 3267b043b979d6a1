/*
 * Shows a level's enemy army and reward beside the player's team, and starts its fight. Init wires
 * the buttons and the team event and hides the slots; ApplyInfo then takes a level id, gets the
 * enemy's pools from FightSetup and fills the slots. Three fields link the steps: the fight button
 * reads levelId_, and ShowTeam weighs the team against enemyAtk_ and enemyHp_. ShowTeam runs from
 * Init, on each team event and from ApplyInfo.
 */
#include "screens/campaign/LevelPop.h"

#include "battle/FightSetup.h"
#include "config/Tables.h"
#include "framework/AddressManager.h"
#include "framework/ScreenContext.h"
#include "framework/kit/ItemCell.h"
#include "host/Log.h"
#include "host/ui/Button.h"
#include "framework/guide/GuideManager.h"
#include "host/ui/Image.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "rules/FightResultModel.h"
#include "rules/MathTools.h"
#include "screens/ScreenParts.h"
#include "screens/battle/FightLaunch.h"

#include <exception>
#include <string>

namespace mg {

void LevelPop::Init() {
    Page::Init();
    fight_ = PartAt<host::Button>(GetNode(), "Window/fightBtn", "button").onClick.Subscribe([this] {
        // Zero stands for no level chosen, and the tap is ignored.
        if (levelId_ == 0) return;
        Context().log.Info("挑战关卡" + std::to_string(levelId_));
        // The battle takes over from here; the level goes with it. The level's own guide, if
        // it has one the player has not seen, runs first and starts the fight when it ends.
        ScreenContext& context = Context();
        // The fight may start only after a guide has ended, so it carries its own copy of the
        // level and does not touch this page, which may be closed or show another level by then.
        const int32_t level = levelId_;
        auto fight = [&context, level] { OpenFight(context, level, FightType::Main); };
        // Without a guide manager this is nullopt, the same as for a level with no guide to run,
        // and the fight starts at once.
        const auto guide = context.guide ? context.guide->LevelBeginGuide(level) : std::nullopt;
        if (guide) {
            context.guide->Trigger(*guide, std::move(fight));
        } else {
            fight();
        }
    });
    close_ = PartAt<host::Button>(GetNode(), "Window/closeBtn", "button").onClick.Subscribe([this] { CloseSelf(); });
    team_ = Context().main.TeamPropertyEvent.Subscribe([this] { ShowTeam(); });
    // The slots stay hidden until ApplyInfo has a level to fill them with.
    for (int i = 0; i < kEnemySlots; ++i) GetNode().Find("Window/Enemy/Enemy" + std::to_string(i + 1))->SetActive(false);
    for (int i = 0; i < kRewardSlots; ++i) GetNode().Find("Window/Reward/Item" + std::to_string(i + 1))->SetActive(false);
    try {
        // A failure here is logged and the page carries on: catIcons_ is then null, which
        // ApplyInfo tests before looking for pictures.
        catIcons_ = Context().addresses.GetSpriteAtlas("SpriteAtlas/CatIconAtlas.spriteatlas");
    } catch (const std::exception& e) {
        Context().log.Error(std::string("level pop-up: ") + e.what());
    }
    ShowTeam();
}

void LevelPop::ShowTeam() {
    const PlayerData& player = Context().main.Player();
    PartAt<host::Text>(GetNode(), "Window/Team", "text").text =
        "我方队伍  攻击 " + MathTools::GetAbbrevateNum(player.TeamAtk) + "   生命 " + MathTools::GetAbbrevateNum(player.TeamHp);
    // Against a stronger enemy (attack times hit points), what would make the team stronger.
    std::string hint;
    std::vector<SoldierPair> team;
    for (const auto& [id, soldier] : player.Soldiers) {
        // Only soldiers with a positive BattleNum count as the team; owning a kind is not enough.
        if (soldier.BattleNum > 0) team.emplace_back(id, soldier.BattleNum);
    }
    // A team of attack 100 and hit points 500 makes 50000: an enemy of 200 and 300 makes 60000 and
    // brings the hint, one of 120 and 400 makes 48000 and does not. Equal products give no hint,
    // nor does an empty team. The casts keep the product out of integer overflow.
    if (!team.empty() && double(player.TeamAtk) * double(player.TeamHp) < enemyAtk_ * enemyHp_) {
        hint = "敌军更强。" + FightResultModel::LossHint(Context().main.Tables(), player, team);
    }
    // Written even when empty, so that a hint from an earlier state is cleared.
    PartAt<host::Text>(GetNode(), "Window/Hint", "text").text = hint;
}

void LevelPop::ApplyInfo(int32_t levelId) {
    const cfg::Tables& tables = Context().main.Tables();
    const auto& row = tables.TbLevelConfig().Get(levelId);
    levelId_ = levelId;
    PartAt<host::Text>(GetNode(), "Window/Title", "text").text = row.Title + " " + row.Name;
    // The enemy's pools from the battle's own set-up, to set beside the team's line below.
    const FightInput fight =
        FightSetup::Build(Context().main.Player(), tables.TbSoldierConfig(), tables.TbLevelConfig(), levelId, FightType::Main);
    // Both must be set before ShowTeam runs below, or the hint would compare the team with the
    // previous level's enemy.
    enemyAtk_ = fight.e_attack;
    enemyHp_ = fight.e_hp;
    PartAt<host::Text>(GetNode(), "Window/EnemyLabel", "text").text =
        "敌方兵力  攻击 " + MathTools::GetAbbrevateNum(enemyAtk_) + "   生命 " + MathTools::GetAbbrevateNum(enemyHp_);
    ShowTeam();
    for (int i = 0; i < kEnemySlots; ++i) {
        host::Node& slot = *GetNode().Find("Window/Enemy/Enemy" + std::to_string(i + 1));
        // A level with two enemy kinds fills the first two slots and hides the rest, which a
        // previous level may have left visible.
        const bool used = i < static_cast<int>(row.SoldierList.size());
        slot.SetActive(used);
        if (!used) continue;
        const auto& pair = *row.SoldierList[static_cast<size_t>(i)];
        const auto* soldier = tables.TbSoldierConfig().GetOrDefault(pair.Id);
        // A soldier id missing from the table shows as its number, so the slot still has a name.
        PartAt<host::Text>(slot, "Name", "text").text = soldier != nullptr ? soldier->Name : std::to_string(pair.Id);
        PartAt<host::Text>(slot, "Num", "text").text = "x" + MathTools::GetAbbrevateNum(pair.Num);
        if (catIcons_ != nullptr) {
            // A kind without its picture keeps the template's plain disc.
            if (auto sprite = catIcons_->GetSprite("soldier_" + std::to_string(pair.Id))) {
                PartAt<host::Image>(slot, "Icon", "image").sprite = std::move(sprite);
            }
        }
    }
    // The surplus kinds are missing from the slots alone; the attack and hit points above come
    // from FightSetup, not from what is displayed.
    if (row.SoldierList.size() > static_cast<size_t>(kEnemySlots)) {
        Context().log.Error("关卡" + std::to_string(levelId) + "的敌军种类多于" + std::to_string(kEnemySlots) + "，只显示前几种");
    }
    for (int i = 0; i < kRewardSlots; ++i) {
        host::Node& slot = *GetNode().Find("Window/Reward/Item" + std::to_string(i + 1));
        const bool used = i < static_cast<int>(row.Reward.size());
        // Switched for every slot on each call, so a shorter reward list leaves nothing from the
        // level before.
        slot.SetActive(used);
        if (!used) continue;
        const auto& pair = *row.Reward[static_cast<size_t>(i)];
        PartAt<ItemCell>(slot, "Cell", "item cell").SetItem(tables, pair.Id, static_cast<double>(pair.Num));
    }
}

}  // namespace mg
