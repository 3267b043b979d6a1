// The attribute ids the game computes and their kinds. Documents carry the integer values;
// a value that names no member still loads and is kept as that integer.
#pragma once

namespace cfg {

enum class Property {
    None = 0,
    Force = 1,
    Endurance = 2,
    Command = 3,
    Business = 4,
    Charm = 5,
    ExtraSoldierValue = 6,
    GoodNumMax = 7,
    OneGoodMax = 8,
    OfferFreshValue = 9,
    OfferCompleteValue = 10,
    MouseMatchValue = 11,
    // Four per soldier type, for the seven types 1001 to 1007.
    BaseHp_Soldier1001 = 12,
    BaseAtk_Soldier1001 = 13,
    BaseCd_Soldier1001 = 14,
    BaseSoliderNum_Soldier1001 = 15,
    BaseHp_Soldier1002 = 16,
    BaseAtk_Soldier1002 = 17,
    BaseCd_Soldier1002 = 18,
    BaseSoliderNum_Soldier1002 = 19,
    BaseHp_Soldier1003 = 20,
    BaseAtk_Soldier1003 = 21,
    BaseCd_Soldier1003 = 22,
    BaseSoliderNum_Soldier1003 = 23,
    BaseHp_Soldier1004 = 24,
    BaseAtk_Soldier1004 = 25,
    BaseCd_Soldier1004 = 26,
    BaseSoliderNum_Soldier1004 = 27,
    BaseHp_Soldier1005 = 28,
    BaseAtk_Soldier1005 = 29,
    BaseCd_Soldier1005 = 30,
    BaseSoliderNum_Soldier1005 = 31,
    BaseHp_Soldier1006 = 32,
    BaseAtk_Soldier1006 = 33,
    BaseCd_Soldier1006 = 34,
    BaseSoliderNum_Soldier1006 = 35,
    BaseHp_Soldier1007 = 36,
    BaseAtk_Soldier1007 = 37,
    BaseCd_Soldier1007 = 38,
    BaseSoliderNum_Soldier1007 = 39,
};
// How many attributes the game computes: every Property value from None to the last.
inline constexpr int kPropertyCount = static_cast<int>(Property::BaseSoliderNum_Soldier1007) + 1;

// The kind of an attribute: 0 to 11 equal the Property values; every per-soldier attribute is
// one of the four Base kinds.
enum class PropertyBase {
    None = 0,
    Force = 1,
    Endurance = 2,
    Command = 3,
    Business = 4,
    Charm = 5,
    ExtraSoldierValue = 6,
    GoodNumMax = 7,
    OneGoodMax = 8,
    OfferFreshValue = 9,
    OfferCompleteValue = 10,
    MouseMatchValue = 11,
    BaseHp = 12,
    BaseAtk = 13,
    BaseCd = 14,
    BaseSoliderNum = 15,
};

}  // namespace cfg
