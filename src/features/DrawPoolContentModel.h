// What the pool-contents pop-up shows: every entry of a pool with the chance of the next draw
// giving it, and the same chances summed by quality. The chances are the rules' own: the kind
// by the three sub-pool weights (a complete kind weighs nothing), then the entry by its weight
// among the kind's candidates (souvenirs not owned, industry items not held).
#pragma once

#include "config/common/CommonEnums.h"
#include "features/DrawResultItem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mg {

class DrawManager;
class MainManager;

struct DrawContentRow {
    DrawResultType type = DrawResultType::Item;
    int32_t id = 0;  // item or souvenir id
    int32_t num = 0;
    std::string name;
    cfg::Quality quality = cfg::Quality::White;
    double chance = 0.0;  // of the next single draw, 0..1
    bool owned = false;   // a souvenir owned or an industry item held: it cannot come out
};

struct DrawQualityShare {
    cfg::Quality quality = cfg::Quality::White;
    double chance = 0.0;
};

class DrawPoolContentModel {
public:
    DrawPoolContentModel(MainManager& main, DrawManager& draws) : main_(main), draws_(draws) {}

    // The entries of the pool at `index` of the draw manager's poolList: souvenirs, then
    // industry items, then common items, each in table order.
    std::vector<DrawContentRow> Rows(int index);
    // The chances of `rows` by quality, best quality first, qualities without chance left out.
    static std::vector<DrawQualityShare> ByQuality(const std::vector<DrawContentRow>& rows);
    // 0.125 as "12.5%", 0.0004 as "0.04%", 0 as "0%".
    static std::string Percent(double chance);

private:
    MainManager& main_;
    DrawManager& draws_;
};

}  // namespace mg
