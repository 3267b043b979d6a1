/*
 * Collects the granted items and rewrites the whole list text from them at each payout. Init must
 * run first, because ApplyInfo writes through the text it finds.
 */
#include "screens/CommonRewardPopCpt.h"

#include "config/Tables.h"
#include "framework/ScreenContext.h"
#include "rules/MainManager.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "rules/MathTools.h"
#include "screens/ScreenParts.h"

namespace mg {

void CommonRewardPopCpt::Init() {
    Page::Init();
    list_ = &PartAt<host::Text>(GetNode(), "Window/List", "text");
    close_ = PartAt<host::Button>(GetNode(), "Window/Close", "button").onClick.Subscribe([this] { CloseSelf(); });
}

void CommonRewardPopCpt::ApplyInfo(const std::vector<ItemBase>& items) {
    // Items are appended, not merged: the same id in two payouts gives two lines.
    items_.insert(items_.end(), items.begin(), items.end());
    const auto& table = Context().main.Tables().TbItemConfig();
    std::string lines;
    for (const ItemBase& item : items_) {
        const auto* row = table.GetOrDefault(item.id);
        if (!lines.empty()) lines += "\n";
        // An id without a table row is shown by its number.
        lines += (row ? row->Name : "物品" + std::to_string(item.id)) + " ×" + MathTools::GetAbbrevateNum(item.num);
    }
    list_->text = lines;
}

}  // namespace mg
