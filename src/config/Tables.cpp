/*
 * Loads the whole table set in two passes over one ordered list. The constructor first fetches,
 * builds and registers the tables one by one, then resolves their references once all are
 * registered. The translation pass walks the same list, and DocumentNames gives the matching
 * document names without needing an instance.
 */
#include "config/Tables.h"

namespace cfg {

// The order here is the load, resolve and translation order. The entries point at this object's
// own members, so they are valid only while it lives. A row left out would still compile, but
// would leave a null table pointer at the end of the array, which the constructor would follow.
std::array<Tables::Entry, Tables::kTableCount> Tables::Entries() {
    return {{
        {"business.TbIndustryConfig", &tbIndustryConfig_},
        {"business.TbGoodsConfig", &tbGoodsConfig_},
        {"collection.TbCollectionConfig", &tbCollectionConfig_},
        {"common.TbQualityInfoConfig", &tbQualityInfoConfig_},
        {"common.TbL10nConfig", &tbL10nConfig_},
        {"common.TbCommonConst", &tbCommonConst_},
        {"common.TbADConfig", &tbADConfig_},
        {"draw.TbDrawConfig", &tbDrawConfig_},
        {"draw.TbDrawCollectionConst", &tbDrawCollectionConst_},
        {"guide.TbGuideConfig", &tbGuideConfig_},
        {"guide.TbGuideOperationConfig", &tbGuideOperationConfig_},
        {"guide.TbGuideDialogueConfig", &tbGuideDialogueConfig_},
        {"item.TbItemTypeInfoConfig", &tbItemTypeInfoConfig_},
        {"item.TbItemConfig", &tbItemConfig_},
        {"level.TbLevelConfig", &tbLevelConfig_},
        {"level.TbChapterConfig", &tbChapterConfig_},
        {"mouse.TbMouseConst", &tbMouseConst_},
        {"mouse.TbMousePropertyConfig", &tbMousePropertyConfig_},
        {"mouse.TbMouseTrainConfig", &tbMouseTrainConfig_},
        {"mouse.TbMouseMatchConfig", &tbMouseMatchConfig_},
        {"offer.TbOfferConfig", &tbOfferConfig_},
        {"property.TbPropertyConfig", &tbPropertyConfig_},
        {"redDot.TbRedDotConfig", &tbRedDotConfig_},
        {"shop.TbShopConfig", &tbShopConfig_},
        {"soldier.TbSoldierConfig", &tbSoldierConfig_},
        {"soldier.TbSoldierTrainConfig", &tbSoldierTrainConfig_},
        {"task.TbMainTaskInfoConfig", &tbMainTaskInfoConfig_},
        {"task.TbDayTaskInfoConfig", &tbDayTaskInfoConfig_},
    }};
}

// If the loader, a build or a resolve throws, the members already made are destroyed and no object
// comes into being. The registry is local and serves only the resolve pass.
Tables::Tables(const Loader& loader) {
    Registry registry;
    const auto entries = Entries();
    for (const Entry& entry : entries) {
        // The document (and its parser) lives only while its table is built.
        const Document doc = loader(entry.table->Name());
        entry.table->Build(doc.Root());
        registry.Add(std::string(entry.registryKey), entry.table);
    }
    // A separate loop, because a table may refer to one that comes later in the order; resolving
    // inside the first loop would not find it registered yet.
    for (const Entry& entry : entries) entry.table->Resolve(registry);
}

void Tables::TranslateText(const Translator& translator) {
    for (const Entry& entry : Entries()) entry.table->TranslateText(translator);
}

// A second list kept by hand beside Entries: a table added, removed or moved there needs the same
// change here. The views point at string literals and the array is static, so the returned
// reference stays valid without any Tables object.
const std::array<std::string_view, Tables::kTableCount>& Tables::DocumentNames() {
    static const std::array<std::string_view, kTableCount> names = {
        "business_tbindustryconfig",     "business_tbgoodsconfig",       "collection_tbcollectionconfig",
        "common_tbqualityinfoconfig",    "common_tbl10nconfig",          "common_tbcommonconst",
        "common_tbadconfig",             "draw_tbdrawconfig",            "draw_tbdrawcollectionconst",
        "guide_tbguideconfig",           "guide_tbguideoperationconfig", "guide_tbguidedialogueconfig",
        "item_tbitemtypeinfoconfig",     "item_tbitemconfig",            "level_tblevelconfig",
        "level_tbchapterconfig",         "mouse_tbmouseconst",           "mouse_tbmousepropertyconfig",
        "mouse_tbmousetrainconfig",      "mouse_tbmousematchconfig",     "offer_tbofferconfig",
        "property_tbpropertyconfig",     "reddot_tbreddotconfig",        "shop_tbshopconfig",
        "soldier_tbsoldierconfig",       "soldier_tbsoldiertrainconfig", "task_tbmaintaskinfoconfig",
        "task_tbdaytaskinfoconfig",
    };
    return names;
}

}  // namespace cfg
