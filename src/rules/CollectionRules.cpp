/*
 * Performs one star-up as a run of checks followed by the changes, so a refusal or a throw leaves
 * the material and the level untouched.
 */
#include "rules/CollectionRules.h"

#include "config/Tables.h"
#include "rules/MainManager.h"

#include <stdexcept>
#include <string>

namespace mg {

bool CollectionRules::LevelUp(int32_t id) {
    CollectionBase* collection = main_.Player().GetCollection(id, main_.Log());
    if (collection == nullptr) return false;
    const auto& row = main_.Tables().TbCollectionConfig().Get(id);
    // Guards the index below: with three steps, level 2 may still rise and level 3 is refused.
    if (static_cast<size_t>(collection->level) >= row.StarUpMatList.size()) return false;
    const auto& step = *row.StarUpMatList[static_cast<size_t>(collection->level)];
    if (step.List.empty()) {
        throw std::runtime_error("collection_tbcollectionconfig row " + std::to_string(id) + ": StarUpMatList[" +
                                 std::to_string(collection->level) + "] lists no material");
    }
    // Only the first material of a step is charged.
    const auto& cost = *step.List.front();
    // The last check before anything changes. Holding exactly the price is enough: 5 held against
    // a cost of 5 passes and 4 does not.
    if (main_.ItemNum(cost.Id) < cost.Num) return false;
    main_.Presenter().PlayEffect("Effect/ui_levelUp");
    main_.RemoveItem(cost.Id, cost.Num);
    main_.AddCollectionLevel(id);
    return true;
}

}  // namespace mg
