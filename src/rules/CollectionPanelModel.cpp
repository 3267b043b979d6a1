/*
 * Builds the souvenir screen's data afresh on each call by joining the config tables with the
 * player's collection list, so nothing is cached between calls. Rows produces the per-souvenir
 * records that PerkText and StarText turn into strings, and Totals produces the sums that
 * TotalsText prints. LevelUp runs the same checks as CollectionRules::LevelUp first, because that
 * method only answers false, while the screen needs a tip naming the reason. The charge and the
 * new level are left to CollectionRules.
 */
#include "rules/CollectionPanelModel.h"

#include "config/Tables.h"
#include "rules/CollectionFactory.h"
#include "rules/CollectionRules.h"
#include "rules/MainManager.h"

#include <algorithm>
#include <cstdio>

namespace mg {

namespace {

// 1.5 → "1.5", 2 → "2".
std::string Short(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", double(v));
    // Rounding comes before the cut, so 9.96 becomes "10.0" and then "10", and 0.04 becomes "0.0"
    // and then "0".
    std::string s = buf;
    if (s.size() > 2 && s.ends_with(".0")) s.resize(s.size() - 2);
    return s;
}

std::string PropertyName(const cfg::Tables& tables, cfg::Property p) {
    const auto* row = tables.TbPropertyConfig().GetOrDefault(p);
    return row ? row->Name : "属性" + std::to_string(int(p));
}

}  // namespace

std::vector<CollectionPanelModel::Row> CollectionPanelModel::Rows() const {
    const cfg::Tables& tables = main_.Tables();
    std::vector<Row> rows;
    for (const auto* c : tables.TbCollectionConfig().DataList()) {
        Row row;
        row.id = c->Id;
        row.name = c->Name;
        row.desc = c->Desc;
        row.icon = c->Icon;
        row.quality = c->Quality;
        if (const auto* q = tables.TbQualityInfoConfig().GetOrDefault(c->Quality)) row.qualityColor = q->Color;
        row.canDraw = c->CanDraw;
        // One material list per star step makes the list's size the highest level: three entries
        // allow levels 0 to 3, and entry i pays for the step from i to i + 1.
        row.maxLevel = int32_t(c->StarUpMatList.size());
        const CollectionBase* owned = main_.Player().CollecitonList.Find(c->Id);
        row.owned = owned != nullptr;
        row.level = owned ? owned->level : 0;
        const bool full = row.level >= row.maxLevel;
        for (const auto& perk : c->Perks) {
            Perk p;
            p.property = perk->Property;
            p.name = PropertyName(tables, perk->Property);
            p.value = CollectionFactory::PerkValue(*c, *perk, row.level);
            // Left unset at the full star, since there is no further level to ask for and
            // PerkValue throws when a normal perk has no value for the level.
            if (!full) p.next = CollectionFactory::PerkValue(*c, *perk, row.level + 1);
            row.perks.push_back(std::move(p));
        }
        // The star-up charges the first material of the step (the souvenir rules' choice).
        if (row.owned && !full && !c->StarUpMatList[size_t(row.level)]->List.empty()) {
            // The index is in range because a record that is not full has a level below the list's
            // size. When the condition fails, costId, costNum and held keep their zeros.
            const auto& cost = *c->StarUpMatList[size_t(row.level)]->List.front();
            row.costId = cost.Id;
            row.costNum = cost.Num;
            row.held = main_.ItemNum(cost.Id);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<CollectionPanelModel::Total> CollectionPanelModel::Totals() const {
    std::vector<Total> totals;
    // Sums the attribute values stored in the owned records rather than recomputing them from the
    // table as Rows does. Two souvenirs giving 10 and 15 of one attribute end up as a single entry
    // of 25.
    for (const auto& [id, owned] : main_.Player().CollecitonList) {
        for (const auto& [property, value] : owned.propertys) {
            auto at = std::find_if(totals.begin(), totals.end(), [&](const Total& t) { return t.property == property; });
            if (at == totals.end()) {
                totals.push_back({property, PropertyName(main_.Tables(), property), 0.0f});
                // push_back may have moved the vector's storage, which invalidates the old
                // iterator, so it is taken again at the new last element.
                at = totals.end() - 1;
            }
            at->value += value.num;
        }
    }
    return totals;
}

std::string CollectionPanelModel::OwnedText() const {
    return "已收集 " + std::to_string(main_.Player().CollecitonList.size()) + "/" +
           std::to_string(main_.Tables().TbCollectionConfig().DataList().size());
}

std::string CollectionPanelModel::TotalsText() const {
    std::string out;
    // The separator is chosen while the text so far is still unextended, so the first entry gets
    // none.
    for (const Total& t : Totals()) out += (out.empty() ? "" : "  ") + t.name + " +" + Short(t.value);
    return out.empty() ? "暂无纪念品加成" : out;
}

std::string CollectionPanelModel::PerkText(const Row& row) {
    std::string out;
    for (const Perk& p : row.perks) {
        if (!out.empty()) out += "\n";
        out += p.name + " +" + Short(p.value);
        // An empty next means the full star, as Rows sets it for each perk below that level.
        out += p.next ? " → +" + Short(*p.next) : "（满星）";
    }
    return out;
}

std::string CollectionPanelModel::StarText(const Row& row) {
    std::string out;
    for (int32_t i = 0; i < row.maxLevel; ++i) out += i < row.level ? "★" : "☆";
    return out;
}

bool CollectionPanelModel::LevelUp(int32_t id) {
    const CollectionBase* owned = main_.Player().CollecitonList.Find(id);
    if (owned == nullptr) {
        main_.Presenter().ShowTip("尚未拥有该纪念品");
        return false;
    }
    const auto& row = main_.Tables().TbCollectionConfig().Get(id);
    // Has to come before the lookup below, which uses the level as an index: at level 3 of 3 there
    // is no entry 3.
    if (size_t(owned->level) >= row.StarUpMatList.size()) {
        main_.Presenter().ShowTip("已达满星");
        return false;
    }
    const auto& step = row.StarUpMatList[size_t(owned->level)]->List;
    // A step without materials gets no tip here; it passes on to CollectionRules::LevelUp, which
    // throws for it.
    if (!step.empty() && main_.ItemNum(step.front()->Id) < step.front()->Num) {
        main_.ShowItemShortTip(step.front()->Id);
        return false;
    }
    return CollectionRules(main_).LevelUp(id);
}

}  // namespace mg
