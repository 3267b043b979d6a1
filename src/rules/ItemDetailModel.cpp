/*
 * Describes one item from the config tables and the player's stock, and uses it on request. The
 * constructor looks the row up once so that a bad id fails there and not in a later getter.
 * Missing grade or category rows give empty text instead. Usable gates both MostUsable and Use,
 * and Use checks the amount held before anything is spent.
 */
#include "rules/ItemDetailModel.h"

#include "config/Tables.h"
#include "rules/MainManager.h"
#include "rules/MathTools.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace mg {

ItemDetailModel::ItemDetailModel(MainManager& main, int32_t itemId) : main_(main), id_(itemId) {
    main_.Tables().TbItemConfig().Get(itemId);  // an id without a row is the opener's fault: it throws here
}

const std::string& ItemDetailModel::Name() const { return main_.Tables().TbItemConfig().Get(id_).Name; }
const std::string& ItemDetailModel::Desc() const { return main_.Tables().TbItemConfig().Get(id_).Desc; }

std::string ItemDetailModel::QualityText() const {
    const auto* q = main_.Tables().TbQualityInfoConfig().GetOrDefault(main_.Tables().TbItemConfig().Get(id_).Quality);
    return q ? "品质：" + q->Name : std::string();
}

std::string ItemDetailModel::QualityColor() const {
    const auto* q = main_.Tables().TbQualityInfoConfig().GetOrDefault(main_.Tables().TbItemConfig().Get(id_).Quality);
    return q ? q->Color : std::string();
}

std::string ItemDetailModel::TypeText() const {
    const auto* t = main_.Tables().TbItemTypeInfoConfig().GetOrDefault(main_.Tables().TbItemConfig().Get(id_).Type);
    return t ? t->Name : std::string();
}

double ItemDetailModel::Held() const { return main_.ItemNum(id_); }

std::string ItemDetailModel::HeldText() const { return "拥有 " + MathTools::GetAbbrevateNum(std::floor(Held())); }

bool ItemDetailModel::Usable() const {
    const auto& row = main_.Tables().TbItemConfig().Get(id_);
    // Both are needed: the item may be used by hand, and it has a category of use.
    return row.UseType == cfg::ItemUseType::Can && row.UseCategory != cfg::ItemUseCategory::None;
}

int64_t ItemDetailModel::MostUsable() const {
    if (!Usable()) return 0;
    // Capped while still a double, so a huge amount fits the cast: 1500 held gives 999, 2.7 gives
    // 2.
    const auto held = static_cast<int64_t>(std::min(std::floor(Held()), static_cast<double>(kMostAtOnce)));
    if (held <= 0) return 0;
    return main_.Tables().TbItemConfig().Get(id_).UseCategory == cfg::ItemUseCategory::UnlockIndustry ? 1 : held;
}

bool ItemDetailModel::Use(int64_t count) {
    if (!Usable()) {
        main_.Presenter().ShowTip("该物品不能使用");
        return false;
    }
    if (count <= 0 || Held() < static_cast<double>(count)) {
        main_.ShowItemShortTip(id_);
        return false;
    }
    // Usability and amount are already checked, so no result is reported as an industry already
    // open. An empty list is still a success, only without a pop-up.
    const auto granted = main_.UseItem(id_, count);
    if (!granted) {
        main_.Presenter().ShowTip("该产业已解锁");
        return false;
    }
    // The reward pop-up lists each item once with its total, however many picks gave it.
    std::vector<ItemBase> shown;
    for (const ItemBase& item : *granted) {
        // Picks of 2 and 3 units of the same id become one entry of 5, at the place of the first.
        auto same = std::find_if(shown.begin(), shown.end(), [&](const ItemBase& s) { return s.id == item.id; });
        if (same == shown.end()) {
            shown.push_back(item);
        } else {
            same->num += item.num;
        }
    }
    if (!shown.empty()) main_.Presenter().OpenCommonRewardPop(shown);
    return true;
}

}  // namespace mg
