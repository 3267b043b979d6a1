// What the souvenir screen shows and does, without its widgets: every souvenir of the table,
// owned or not, with its grade, star level, perks (the value now and after the next star) and
// the material of its next star; the sum the owned souvenirs add to each attribute; and the
// star-up, whose refusals tip why and change nothing.
#pragma once

#include "config/common/CommonEnums.h"
#include "config/property/PropertyEnums.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mg {

class MainManager;

class CollectionPanelModel {
public:
    struct Perk {
        cfg::Property property = cfg::Property::None;
        std::string name;                // the attribute's name ("武力")
        float value = 0.0f;              // at the level held (level 0 for one not owned)
        std::optional<float> next;       // after the next star; none at the full star
    };
    struct Row {
        int32_t id = 0;
        std::string name;
        std::string desc;
        std::string icon;
        cfg::Quality quality = cfg::Quality::White;
        std::string qualityColor;        // from the grade table, "" without a row
        bool owned = false;
        bool canDraw = false;
        int32_t level = 0;
        int32_t maxLevel = 0;            // the number of star steps
        std::vector<Perk> perks;
        // The material the next star charges (owned and not full only).
        int32_t costId = 0;
        int32_t costNum = 0;
        double held = 0.0;               // of that material
    };
    struct Total {
        cfg::Property property = cfg::Property::None;
        std::string name;
        float value = 0.0f;
    };

    explicit CollectionPanelModel(MainManager& main) : main_(main) {}

    // Every souvenir in table order.
    std::vector<Row> Rows() const;
    // What the owned souvenirs add, one entry per attribute in the order first met.
    std::vector<Total> Totals() const;
    // "已收集 3/12".
    std::string OwnedText() const;
    // "武力 +40  耐力 +10", or "暂无纪念品加成" with none owned.
    std::string TotalsText() const;
    // One line per perk: "武力 +10 → +15" ("武力 +30（满星）" at the full star).
    static std::string PerkText(const Row& row);
    // "★★☆☆" of the level held out of the steps.
    static std::string StarText(const Row& row);

    // One star up for souvenir `id`, paying its material. A refusal (not owned, full star,
    // material short) tips why and changes nothing.
    bool LevelUp(int32_t id);

private:
    MainManager& main_;
};

}  // namespace mg
