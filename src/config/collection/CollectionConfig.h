// A souvenir: its grade, the attribute perks it grants, whether draws can give it, and the
// materials of each upgrade step (element L takes it from level L to L + 1).
#pragma once

#include "config/collection/CollectionPerkBase.h"
#include "config/common/CommonEnums.h"
#include "config/core/Table.h"
#include "config/item/ItemPair.h"

namespace cfg::collection {

class CollectionConfig : public RowBase {
public:
    static std::unique_ptr<CollectionConfig> Deserialize(const Json& json);
    void Resolve(const Registry& registry) override;
    void TranslateText(const Translator& translator) override;

    int32_t Id = 0;
    std::string Name;
    std::string Name_l10n_key;
    std::string Desc;
    std::string Desc_l10n_key;
    std::string Icon;
    cfg::Quality Quality = cfg::Quality::White;
    std::vector<std::unique_ptr<CollectionPerkBase>> Perks;
    bool CanDraw = false;
    // A souvenir whose level is at least this list's length is fully upgraded.
    std::vector<std::unique_ptr<item::ItemPairList>> StarUpMatList;
};

class TbCollectionConfig : public MapTable<CollectionConfig> {
public:
    TbCollectionConfig() : MapTable("collection_tbcollectionconfig", [](const CollectionConfig& r) { return r.Id; }) {}
};

}  // namespace cfg::collection
