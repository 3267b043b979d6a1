// The aggregate of the 28 tables. Built once from a loader (document name -> parsed document):
// every table is read in load order and registered under its registry key, then the Resolve
// pass links the references across tables, in the same order. Read-only afterwards.
#pragma once

#include "config/business/GoodsConfig.h"
#include "config/business/IndustryConfig.h"
#include "config/collection/CollectionConfig.h"
#include "config/common/ADConfig.h"
#include "config/common/CommonConst.h"
#include "config/common/L10nConfig.h"
#include "config/common/QualityInfoConfig.h"
#include "config/core/Document.h"
#include "config/draw/DrawCollectionConst.h"
#include "config/draw/DrawConfig.h"
#include "config/guide/GuideConfig.h"
#include "config/guide/GuideDialogueConfig.h"
#include "config/guide/GuideOperationConfig.h"
#include "config/item/ItemConfig.h"
#include "config/item/ItemTypeInfoConfig.h"
#include "config/level/ChapterConfig.h"
#include "config/level/LevelConfig.h"
#include "config/mouse/MouseConst.h"
#include "config/mouse/MouseMatchConfig.h"
#include "config/mouse/MousePropertyConfig.h"
#include "config/mouse/MouseTrainConfig.h"
#include "config/offer/OfferConfig.h"
#include "config/property/PropertyConfig.h"
#include "config/redDot/RedDotConfig.h"
#include "config/shop/ShopConfig.h"
#include "config/soldier/SoldierConfig.h"
#include "config/soldier/SoldierTrainConfig.h"
#include "config/task/DayTaskInfo.h"
#include "config/task/MainTaskInfo.h"

#include <array>
#include <string_view>

namespace cfg {

class Tables {
public:
    static constexpr size_t kTableCount = 28;

    // One table in load order: its registry key ("item.TbItemConfig") and the table, whose
    // Name() is its document name ("item_tbitemconfig").
    struct Entry {
        std::string_view registryKey;
        TableBase* table;
    };

    // Loads, builds and resolves every table. Any error of the loader or of a row propagates;
    // no partly built aggregate is left behind.
    explicit Tables(const Loader& loader);
    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;

    const business::TbIndustryConfig& TbIndustryConfig() const { return tbIndustryConfig_; }
    const business::TbGoodsConfig& TbGoodsConfig() const { return tbGoodsConfig_; }
    const collection::TbCollectionConfig& TbCollectionConfig() const { return tbCollectionConfig_; }
    const common::TbQualityInfoConfig& TbQualityInfoConfig() const { return tbQualityInfoConfig_; }
    const common::TbL10nConfig& TbL10nConfig() const { return tbL10nConfig_; }
    const common::TbCommonConst& TbCommonConst() const { return tbCommonConst_; }
    const common::TbADConfig& TbADConfig() const { return tbADConfig_; }
    const draw::TbDrawConfig& TbDrawConfig() const { return tbDrawConfig_; }
    const draw::TbDrawCollectionConst& TbDrawCollectionConst() const { return tbDrawCollectionConst_; }
    const guide::TbGuideConfig& TbGuideConfig() const { return tbGuideConfig_; }
    const guide::TbGuideOperationConfig& TbGuideOperationConfig() const { return tbGuideOperationConfig_; }
    const guide::TbGuideDialogueConfig& TbGuideDialogueConfig() const { return tbGuideDialogueConfig_; }
    const item::TbItemTypeInfoConfig& TbItemTypeInfoConfig() const { return tbItemTypeInfoConfig_; }
    const item::TbItemConfig& TbItemConfig() const { return tbItemConfig_; }
    const level::TbLevelConfig& TbLevelConfig() const { return tbLevelConfig_; }
    const level::TbChapterConfig& TbChapterConfig() const { return tbChapterConfig_; }
    const mouse::TbMouseConst& TbMouseConst() const { return tbMouseConst_; }
    const mouse::TbMousePropertyConfig& TbMousePropertyConfig() const { return tbMousePropertyConfig_; }
    const mouse::TbMouseTrainConfig& TbMouseTrainConfig() const { return tbMouseTrainConfig_; }
    const mouse::TbMouseMatchConfig& TbMouseMatchConfig() const { return tbMouseMatchConfig_; }
    const offer::TbOfferConfig& TbOfferConfig() const { return tbOfferConfig_; }
    const property::TbPropertyConfig& TbPropertyConfig() const { return tbPropertyConfig_; }
    const redDot::TbRedDotConfig& TbRedDotConfig() const { return tbRedDotConfig_; }
    const shop::TbShopConfig& TbShopConfig() const { return tbShopConfig_; }
    const soldier::TbSoldierConfig& TbSoldierConfig() const { return tbSoldierConfig_; }
    const soldier::TbSoldierTrainConfig& TbSoldierTrainConfig() const { return tbSoldierTrainConfig_; }
    const task::TbMainTaskInfoConfig& TbMainTaskInfoConfig() const { return tbMainTaskInfoConfig_; }
    const task::TbDayTaskInfoConfig& TbDayTaskInfoConfig() const { return tbDayTaskInfoConfig_; }

    // The translation pass over every table in load order (start-up does not run it: the texts
    // shown are those the documents carry).
    void TranslateText(const Translator& translator);

    // The document names of the 28 tables in load order (for loaders that serve them all).
    static const std::array<std::string_view, kTableCount>& DocumentNames();

private:
    std::array<Entry, kTableCount> Entries();

    business::TbIndustryConfig tbIndustryConfig_;
    business::TbGoodsConfig tbGoodsConfig_;
    collection::TbCollectionConfig tbCollectionConfig_;
    common::TbQualityInfoConfig tbQualityInfoConfig_;
    common::TbL10nConfig tbL10nConfig_;
    common::TbCommonConst tbCommonConst_;
    common::TbADConfig tbADConfig_;
    draw::TbDrawConfig tbDrawConfig_;
    draw::TbDrawCollectionConst tbDrawCollectionConst_;
    guide::TbGuideConfig tbGuideConfig_;
    guide::TbGuideOperationConfig tbGuideOperationConfig_;
    guide::TbGuideDialogueConfig tbGuideDialogueConfig_;
    item::TbItemTypeInfoConfig tbItemTypeInfoConfig_;
    item::TbItemConfig tbItemConfig_;
    level::TbLevelConfig tbLevelConfig_;
    level::TbChapterConfig tbChapterConfig_;
    mouse::TbMouseConst tbMouseConst_;
    mouse::TbMousePropertyConfig tbMousePropertyConfig_;
    mouse::TbMouseTrainConfig tbMouseTrainConfig_;
    mouse::TbMouseMatchConfig tbMouseMatchConfig_;
    offer::TbOfferConfig tbOfferConfig_;
    property::TbPropertyConfig tbPropertyConfig_;
    redDot::TbRedDotConfig tbRedDotConfig_;
    shop::TbShopConfig tbShopConfig_;
    soldier::TbSoldierConfig tbSoldierConfig_;
    soldier::TbSoldierTrainConfig tbSoldierTrainConfig_;
    task::TbMainTaskInfoConfig tbMainTaskInfoConfig_;
    task::TbDayTaskInfoConfig tbDayTaskInfoConfig_;
};

}  // namespace cfg
