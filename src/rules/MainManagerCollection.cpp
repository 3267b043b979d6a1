// Souvenirs: granting one (each is owned at most once) and raising its star level. Their
// perks reach the team attributes through the attribute rebuild.
#include "rules/MainManager.h"

#include "config/Tables.h"
#include "host/Log.h"
#include "rules/CollectionFactory.h"

namespace mg {

CollectionBase MainManager::NewCollectionBase(int32_t id) const { return CollectionFactory(tables_, log_).NewCollection(id); }

void MainManager::AddCollection(int32_t id) {
    const auto* row = tables_.TbCollectionConfig().GetOrDefault(id);
    if (row == nullptr) {
        log_.Error("不存在该纪念品");
        return;
    }
    if (player_.CollecitonList.Contains(id)) {
        log_.Error("已拥有该纪念品");
        return;
    }
    player_.CollecitonList.Set(id, CollectionFactory(tables_, log_).NewCollection(*row));
    ResetProperty();
    CollectionEvent.Invoke();
}

void MainManager::AddCollectionLevel(int32_t id) {
    CollectionBase* collection = player_.GetCollection(id, log_);
    if (collection == nullptr) return;
    const auto& row = tables_.TbCollectionConfig().Get(id);
    if (static_cast<size_t>(collection->level) >= row.StarUpMatList.size()) {
        collection->IsFullStar = true;
        log_.Info("该纪念品到达等级上限");
        return;
    }
    CollectionFactory(tables_, log_).AddLevel(*collection, row);
    ResetProperty();
    CollectionEvent.Invoke();
}

}  // namespace mg
