// Enumerations of the common and item modules. Documents carry their integer values; a value
// that names no member still loads and is kept as that integer.
#pragma once

namespace cfg {

enum class Quality { Gray = -1, White = 0, Blue = 1, Purple = 2, Orange = 3, Red = 4 };

enum class AdScenario {
    Shop = 0,
    Hangup = 1,
    OfferRefresh = 2,
    MouseMatchRefresh = 3,
    MouseTrain = 4,
    MouseMatchSpdUp = 5,
    Draw = 6,
    Limit_Money = 7,
};

enum class ItemType { None = 0, Currenty = 1, RecruitMaterials = 2, BuildingMaterials = 3, CollectionMaterials = 4 };
enum class ItemUseType { Cant = 0, Can = 1, Auto = 2 };
enum class ItemUseCategory { None = 0, ItemRandom = 1, UnlockIndustry = 2 };
enum class ItemTab { None = 0, Recruit = 1, Industry = 2, Develop = 3, Else = 4 };

}  // namespace cfg
