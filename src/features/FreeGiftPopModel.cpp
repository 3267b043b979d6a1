/*
 * Turns the gift-code settings into display text, taking reward names from the item table.
 * Settings and tables are held by reference and must outlive the model.
 */
#include "features/FreeGiftPopModel.h"

#include "config/Tables.h"
#include "rules/MathTools.h"

namespace mg {

FreeGiftPopModel::FreeGiftPopModel(const host::GiftCodeSettings& gifts, const cfg::Tables& tables,
                                   std::function<void()> close)
    : gifts_(gifts), tables_(tables), close_(std::move(close)) {}

std::string FreeGiftPopModel::Text() const {
    std::string text = "关注斗鼠帮的官方活动即可获得兑换码，在「设置」→「兑换码」中输入，领取以下福利：";
    for (const auto& activity : gifts_.Activities) text += "\n· " + CampaignLine(activity);
    return text;
}

std::string FreeGiftPopModel::CampaignLine(const host::GiftCodeSettings::Activity& activity) const {
    std::string line = activity.Name + "：";
    bool first = true;
    for (const auto& reward : activity.Rewards) {
        // An id the item table lacks still gets a line: id 7 reads "物品7" before its amount.
        const auto* row = tables_.TbItemConfig().GetOrDefault(reward.Id);
        line += (first ? "" : "、") + (row ? row->Name : "物品" + std::to_string(reward.Id)) + " ×" +
                MathTools::GetAbbrevateNum(reward.Num);
        first = false;
    }
    return line;
}

void FreeGiftPopModel::BackClick() {
    // An empty callback is allowed; the click then does nothing.
    if (close_) close_();
}

}  // namespace mg
