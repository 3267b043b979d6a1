/*
 * Checks the loaded configuration tables and collects what is wrong as pairs of a place and a
 * detail. Validate is the entry point: it hands one issue list to CheckTableRules and then to
 * CheckFixedIds, and both append to it. The checks only read the tables and go on after a problem,
 * so one run reports as many issues as it can find. Reference checks share a Checker, which builds
 * the paths and messages, while list length, range and fixed id checks write to the list directly.
 * Checks don't depend on each other's results, so their order only decides the order of the
 * issues.
 */
#include "config/Validation.h"
#include "config/GameIds.h"
#include "config/ProgressChecks.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace cfg {

namespace {

using ItemPairs = std::vector<std::unique_ptr<item::ItemPair>>;

// The row number is the zero-based position in the table, not the row's id, so the third row of a
// table named T reads T[2].
std::string Row(const TableBase& table, size_t row) { return table.Name() + "[" + std::to_string(row) + "]"; }
std::string At(const TableBase& table, size_t row, std::string_view column) {
    return Row(table, row) + "." + std::string(column);
}
// Appends a zero-based index to a path. It can be followed by more text, which gives nested paths
// such as T[2].Pool[0].Id.
std::string Index(const std::string& where, size_t i) { return where + "[" + std::to_string(i) + "]"; }
// Takes a 64-bit id so that one message builder serves both the 32-bit id columns and wider
// callers.
std::string NoRow(std::string_view what, int64_t id, const TableBase& target) {
    return std::string(what) + " " + std::to_string(id) + " has no row in " + target.Name();
}

// Calls f(row, index) for every row of a map table, in document order.
template <typename Table, typename F>
void EachRow(const Table& table, F f) {
    // The counter advances once per row even when the callback finds nothing to check, which keeps
    // reported row numbers in step with DataList.
    size_t i = 0;
    for (const auto* row : table.DataList()) f(*row, i++);
}

// Carries the tables and the issue list through the reference checks. It holds references to both,
// so it must not outlive them; CheckReferences keeps it on the stack for one pass.
class Checker {
public:
    Checker(const Tables& t, ValidationIssues& out) : tables(t), out_(out) {}

    void Add(std::string where, std::string detail) { out_.push_back({std::move(where), std::move(detail)}); }

    // A null pair is accepted as an absent optional cost or reward. A pair that is present must
    // have its Id_Ref set, otherwise the id is reported under the path of the pair plus .Id.
    void Pair(const item::ItemPair* pair, const std::string& where) {
        if (pair && !pair->Id_Ref) Add(where + ".Id", NoRow("item", pair->Id, tables.TbItemConfig()));
    }
    // An empty list passes here. Whether a list is long enough is a separate question, answered by
    // checks such as CheckLevelLists.
    void Pairs(const ItemPairs& pairs, const std::string& where) {
        for (size_t i = 0; i < pairs.size(); ++i) Pair(pairs[i].get(), Index(where, i));
    }
    // A reference column whose _Ref must be set.
    template <typename Ref>
    void Link(const Ref* ref, int64_t id, const TableBase& target, std::string_view what, const std::string& where) {
        // A plain integer id selects this overload, because an integer conversion ranks above
        // building an optional. Such an id is mandatory: even 0 is reported when the reference is
        // null.
        if (!ref) Add(where, NoRow(what, id, target));
    }
    // A nullable reference: only an id that was given must resolve.
    template <typename Ref>
    void Link(const Ref* ref, const std::optional<int32_t>& id, const TableBase& target, std::string_view what,
              const std::string& where) {
        // The id is tested first, so an empty optional passes and is never dereferenced for the
        // message.
        if (id && !ref) Add(where, NoRow(what, *id, target));
    }
    // A plain id column (no _Ref member) that must name a row of `target`.
    template <typename Target>
    void Id(int32_t id, const Target& target, std::string_view what, const std::string& where) {
        // Looks the id up in the target at check time, since these columns have no resolved
        // pointer to test. Callers for which 0 means "none" must filter it out before calling.
        if (!target.GetOrDefault(id)) Add(where, NoRow(what, id, target));
    }
    // An id list whose _Ref list has one entry per id, null where the id has no row.
    template <typename Ref>
    void Links(const std::vector<const Ref*>& refs, const std::vector<int32_t>& ids, const TableBase& target,
               std::string_view what, const std::string& where) {
        // Loops over the ids rather than the references, so a reference list that is too short
        // counts as unresolved entries instead of being read past its end. With ids {4, 5, 6} and
        // two references, the entry at index 2 is reported.
        for (size_t i = 0; i < ids.size(); ++i) {
            if (i >= refs.size() || !refs[i]) Add(Index(where, i), NoRow(what, ids[i], target));
        }
    }

    const Tables& tables;

private:
    ValidationIssues& out_;
};

// CustomArgs is a bare list of integers whose meaning depends on UseCategory, so it has no
// resolved references and the ids must be looked up here. Categories other than the two handled
// pass without a check.
void CheckItemArgs(Checker& c) {
    const Tables& t = c.tables;
    EachRow(t.TbItemConfig(), [&](const item::ItemConfig& row, size_t i) {
        const std::string where = At(t.TbItemConfig(), i, "CustomArgs");
        if (row.UseCategory == ItemUseCategory::UnlockIndustry) {
            if (row.CustomArgs.empty()) {
                c.Add(where, "an UnlockIndustry item needs the industry id as element 0");
            } else {
                // Element 0 may be read only because the empty list was handled in the branch
                // above.
                c.Id(row.CustomArgs[0], t.TbIndustryConfig(), "industry", Index(where, 0));
            }
        } else if (row.UseCategory == ItemUseCategory::ItemRandom) {
            // RandomEntries gives the decoded groups of three. An empty result is reported once,
            // and the loop below then has nothing to do.
            const auto entries = row.RandomEntries();
            if (entries.empty()) c.Add(where, "an ItemRandom item needs a pick count and at least one (id, amount, weight)");
            for (size_t e = 0; e < entries.size(); ++e) {
                // Turns an entry number back into its place in CustomArgs: element 0 is the pick
                // count and each entry takes three elements starting with its id. Entry 0
                // therefore points to element 1 and entry 2 to element 7.
                c.Id(entries[e].Id, t.TbItemConfig(), "item", Index(where, 1 + 3 * e));
            }
        }
    });
}

// Industries, soldiers and trainings follow one pattern: cost and income lists go through Pairs,
// and the unlocking item goes through Link. A new item column in one of these tables needs its own
// line here to be covered.
void CheckBusinessAndSoldierRefs(Checker& c) {
    const Tables& t = c.tables;
    EachRow(t.TbIndustryConfig(), [&](const business::IndustryConfig& row, size_t i) {
        const auto& table = t.TbIndustryConfig();
        c.Pairs(row.ExtraItem, At(table, i, "ExtraItem"));
        c.Pairs(row.Income, At(table, i, "Income"));
        c.Pairs(row.CostItem, At(table, i, "CostItem"));
        c.Link(row.UnLockItem_Ref, row.UnLockItem, t.TbItemConfig(), "item", At(table, i, "UnLockItem"));
    });
    EachRow(t.TbSoldierConfig(), [&](const soldier::SoldierConfig& row, size_t i) {
        const auto& table = t.TbSoldierConfig();
        c.Pairs(row.CostItems, At(table, i, "CostItems"));
        c.Link(row.UnLockItem_Ref, row.UnLockItem, t.TbItemConfig(), "item", At(table, i, "UnLockItem"));
    });
    EachRow(t.TbSoldierTrainConfig(), [&](const soldier::SoldierTrainConfig& row, size_t i) {
        const auto& table = t.TbSoldierTrainConfig();
        c.Pairs(row.CostItems, At(table, i, "CostItems"));
        c.Link(row.UnLockItem_Ref, row.UnLockItem, t.TbItemConfig(), "item", At(table, i, "UnLockItem"));
    });
    EachRow(t.TbPropertyConfig(), [&](const property::PropertyConfig& row, size_t i) {
        // Condition is polymorphic and only the soldier condition carries a soldier id. The cast
        // gives null for another kind of condition and also for no condition at all, so both are
        // skipped.
        if (const auto* cond = dynamic_cast<const property::SoliderCondition*>(row.Condition.get())) {
            c.Link(cond->ConditionValue_Ref, cond->ConditionValue, t.TbSoldierConfig(), "soldier",
                   At(t.TbPropertyConfig(), i, "Condition.ConditionValue"));
        }
    });
}

// Covers the links between chapters and levels in both directions, each one separately: a
// chapter's LevelList must name existing levels, and a level's BelongChapter must name an existing
// chapter. It doesn't compare the two, so a level listed by one chapter may name another.
void CheckCampaignRefs(Checker& c) {
    const Tables& t = c.tables;
    EachRow(t.TbChapterConfig(), [&](const level::ChapterConfig& row, size_t i) {
        const auto& table = t.TbChapterConfig();
        c.Links(row.LevelList_Ref, row.LevelList, t.TbLevelConfig(), "level", At(table, i, "LevelList"));
        c.Pair(row.ItemCost.get(), At(table, i, "ItemCost"));
    });
    EachRow(t.TbLevelConfig(), [&](const level::LevelConfig& row, size_t i) {
        const auto& table = t.TbLevelConfig();
        // The previous level lives in the same table, so the table being walked is also the target
        // of the lookup.
        c.Link(row.PreviousId_Ref, row.PreviousId, table, "level", At(table, i, "PreviousId"));
        c.Id(row.BelongChapter, t.TbChapterConfig(), "chapter", At(table, i, "BelongChapter"));
        for (size_t s = 0; s < row.SoldierList.size(); ++s) {
            // SoldierList pairs name soldiers rather than items, so they can't go through Pairs,
            // which reports against the item table.
            const auto& pair = *row.SoldierList[s];
            c.Link(pair.Id_Ref, pair.Id, t.TbSoldierConfig(), "soldier",
                   Index(At(table, i, "SoldierList"), s) + ".Id");
        }
        c.Pairs(row.Reward, At(table, i, "Reward"));
    });
    EachRow(t.TbOfferConfig(), [&](const offer::OfferConfig& row, size_t i) {
        const auto& table = t.TbOfferConfig();
        // A lower bound of 0 names no level, so it is skipped; looking it up would report offers
        // that simply have no such limit.
        if (row.MinLevelId != 0) c.Id(row.MinLevelId, t.TbLevelConfig(), "level", At(table, i, "MinLevelId"));
        // 0 means no upper bound.
        if (row.MaxLevelId != 0) c.Id(row.MaxLevelId, t.TbLevelConfig(), "level", At(table, i, "MaxLevelId"));
        c.Pairs(row.Reward, At(table, i, "Reward"));
    });
}

void CheckMouseAndDrawRefs(Checker& c) {
    const Tables& t = c.tables;
    const auto& mouseConst = t.TbMouseConst();
    // TbMouseConst is read through direct getters instead of rows, so the path is put together by
    // hand with a fixed row 0.
    c.Pairs(mouseConst.LevelUpCostItems(), mouseConst.Name() + "[0].LevelUpCostItems");
    EachRow(t.TbMouseTrainConfig(), [&](const mouse::MouseTrainConfig& row, size_t i) {
        c.Pair(row.CostItem.get(), At(t.TbMouseTrainConfig(), i, "CostItem"));
    });
    EachRow(t.TbMouseMatchConfig(), [&](const mouse::MouseMatchConfig& row, size_t i) {
        const auto& table = t.TbMouseMatchConfig();
        c.Pairs(row.Reward, At(table, i, "Reward"));
        // Competitions refer to each other within this table. An UnlockId of 0 means there is none
        // to look up.
        if (row.UnlockId != 0) c.Id(row.UnlockId, table, "competition", At(table, i, "UnlockId"));
    });
    EachRow(t.TbDrawConfig(), [&](const draw::DrawConfig& row, size_t i) {
        const auto& table = t.TbDrawConfig();
        c.Pair(row.CostItem.get(), At(table, i, "CostItem"));
        // The souvenir pool is handled apart from the other two because its ids resolve in the
        // souvenir table, not the item table.
        for (size_t p = 0; p < row.CollectionPool.size(); ++p) {
            const auto& pair = *row.CollectionPool[p];
            c.Link(pair.Id_Ref, pair.Id, t.TbCollectionConfig(), "souvenir",
                   Index(At(table, i, "CollectionPool"), p) + ".Id");
        }
        // Both remaining pools hold item ids, so one loop serves them. Pointers avoid copying the
        // lists, and the column name travels along so that the issue names the right pool.
        for (const auto& [column, pool] : {std::pair{"IndustryPool", &row.IndustryPool},
                                           std::pair{"CommonPool", &row.CommonPool}}) {
            for (size_t p = 0; p < pool->size(); ++p) {
                const auto& pair = *(*pool)[p];
                c.Link(pair.Id_Ref, pair.Id, t.TbItemConfig(), "item", Index(At(table, i, column), p) + ".Id");
            }
        }
    });
    EachRow(t.TbCollectionConfig(), [&](const collection::CollectionConfig& row, size_t i) {
        for (size_t s = 0; s < row.StarUpMatList.size(); ++s) {
            // A missing step is skipped here because CheckSouvenirLevels already reports null and
            // empty steps. Here only the item ids inside existing steps matter.
            if (row.StarUpMatList[s]) {
                c.Pairs(row.StarUpMatList[s]->List, Index(At(t.TbCollectionConfig(), i, "StarUpMatList"), s) + ".List");
            }
        }
    });
}

void CheckFeatureRefs(Checker& c) {
    const Tables& t = c.tables;
    EachRow(t.TbShopConfig(), [&](const shop::ShopConfig& row, size_t i) {
        for (size_t p = 0; p < row.Pool.size(); ++p) {
            const auto& entry = *row.Pool[p];
            const std::string where = Index(At(t.TbShopConfig(), i, "Pool"), p);
            c.Link(entry.Id_Ref, entry.Id, t.TbItemConfig(), "item", where + ".Id");
            // CostItemId is looked up only in shops of type Normal. In other shop types its value
            // is ignored, so an id without a row there is no issue.
            if (row.Type == shop::ShopType::Normal) c.Id(entry.CostItemId, t.TbItemConfig(), "item", where + ".CostItemId");
        }
    });
    EachRow(t.TbMainTaskInfoConfig(), [&](const task::MainTaskInfo& row, size_t i) {
        const auto& table = t.TbMainTaskInfoConfig();
        const std::string where = At(table, i, "NeedId");
        if (row.NeedId) {
            // NeedId has no fixed target: the task type decides which table it points into. The
            // same number can be valid for a level task and missing for a soldier task, so a new
            // type with an id needs a case here.
            switch (row.Type) {
                case task::TaskType::TaskLevel: c.Id(*row.NeedId, t.TbLevelConfig(), "level", where); break;
                case task::TaskType::TaskIndustry: c.Id(*row.NeedId, t.TbIndustryConfig(), "industry", where); break;
                case task::TaskType::TaskSoldier: c.Id(*row.NeedId, t.TbSoldierConfig(), "soldier", where); break;
                case task::TaskType::TaskSoldierTrain:
                    c.Id(*row.NeedId, t.TbSoldierTrainConfig(), "training", where);
                    break;
                case task::TaskType::MapUnlock: c.Id(*row.NeedId, t.TbChapterConfig(), "chapter", where); break;
                // For the remaining types NeedId is not treated as a row id by this check.
                default: break;
            }
        }
        c.Pairs(row.Reward, At(table, i, "Reward"));
    });
    EachRow(t.TbDayTaskInfoConfig(), [&](const task::DayTaskInfo& row, size_t i) {
        c.Pairs(row.Reward, At(t.TbDayTaskInfoConfig(), i, "Reward"));
    });
    EachRow(t.TbGuideConfig(), [&](const guide::GuideConfig& row, size_t i) {
        const auto& table = t.TbGuideConfig();
        // Only the level begin and level end triggers carry a level id. They are separate types,
        // so each needs its own cast, and a null or different trigger matches neither.
        if (const auto* begin = dynamic_cast<const guide::GuideTriggerLevelBegin*>(row.Trigger.get())) {
            c.Id(begin->LevelId, t.TbLevelConfig(), "level", At(table, i, "Trigger.LevelId"));
        } else if (const auto* end = dynamic_cast<const guide::GuideTriggerLevelEnd*>(row.Trigger.get())) {
            c.Id(end->LevelId, t.TbLevelConfig(), "level", At(table, i, "Trigger.LevelId"));
        }
        for (size_t s = 0; s < row.GuideList.size(); ++s) {
            const auto& step = *row.GuideList[s];
            const std::string where = Index(At(table, i, "GuideList"), s) + ".Id";
            // The step type chooses the table for its id. Whatever is not a Dialogue is looked up
            // as an operation, so adding another step type means adding a branch here.
            if (step.Type == guide::GuideType::Dialogue) {
                c.Id(step.Id, t.TbGuideDialogueConfig(), "dialogue line", where);
            } else {
                c.Id(step.Id, t.TbGuideOperationConfig(), "operation", where);
            }
        }
    });
    EachRow(t.TbGuideDialogueConfig(), [&](const guide::GuideDialogueConfig& row, size_t i) {
        const auto& table = t.TbGuideDialogueConfig();
        // Next points to another line of this same table. Operations below are chained the same
        // way within their own table.
        c.Link(row.Next_Ref, row.Next, table, "dialogue line", At(table, i, "Next"));
    });
    EachRow(t.TbGuideOperationConfig(), [&](const guide::GuideOperationConfig& row, size_t i) {
        const auto& table = t.TbGuideOperationConfig();
        c.Link(row.Next_Ref, row.Next, table, "operation", At(table, i, "Next"));
    });
    EachRow(t.TbRedDotConfig(), [&](const redDot::RedDotConfig& row, size_t i) {
        const auto& table = t.TbRedDotConfig();
        // A badge's children are badges too, so the table is its own target. Each unresolved child
        // is reported with its index in the list.
        c.Links(row.Children_Ref, row.Children, table, "badge", At(table, i, "Children"));
    });
}

std::string Count(size_t n, std::string_view what) { return std::to_string(n) + " " + std::string(what); }

}  // namespace

// Counts the entries of LevelList whether or not they resolve. Ids without a row are reported by
// CheckCampaignRefs, so one bad chapter can appear under both checks.
void CheckChapterLevels(const Tables& tables, ValidationIssues& out) {
    EachRow(tables.TbChapterConfig(), [&](const level::ChapterConfig& row, size_t i) {
        if (row.LevelList.size() < kMinLevelsPerChapter) {
            out.push_back({At(tables.TbChapterConfig(), i, "LevelList"),
                           "chapter " + std::to_string(row.Id) + " lists " + Count(row.LevelList.size(), "levels") +
                               ", a chapter needs at least " + std::to_string(kMinLevelsPerChapter)});
        }
    });
}

void CheckLevelLists(const Tables& tables, ValidationIssues& out) {
    const auto need = [&](const std::string& where, size_t have, int64_t want, const std::string& why) {
        // The size is cast to a signed type so that the comparison with want stays signed. A want
        // of 0 or less asks for nothing and passes, and a list longer than needed passes too.
        if (want > 0 && static_cast<int64_t>(have) < want) {
            out.push_back({where, "holds " + std::to_string(have) + " entries, needs " + std::to_string(want) + " " + why});
        }
    };
    EachRow(tables.TbIndustryConfig(), [&](const business::IndustryConfig& row, size_t i) {
        const auto& table = tables.TbIndustryConfig();
        const std::string max = "(MaxLevel " + std::to_string(row.MaxLevel) + ")";
        // Income has an entry for level 0 as well, while a cost is paid only on going up a level.
        // With MaxLevel 10, Income needs 11 entries and CostItem needs 10. Widening before adding
        // 1 keeps the largest 32-bit MaxLevel from overflowing.
        need(At(table, i, "Income"), row.Income.size(), int64_t{row.MaxLevel} + 1, "(one per level 0 to MaxLevel) " + max);
        need(At(table, i, "CostItem"), row.CostItem.size(), row.MaxLevel, "(one per level-up) " + max);
    });
    EachRow(tables.TbSoldierTrainConfig(), [&](const soldier::SoldierTrainConfig& row, size_t i) {
        const auto& table = tables.TbSoldierTrainConfig();
        const std::string max = "(MaxLevel " + std::to_string(row.MaxLevel) + ")";
        // A training without a Property has no value list to measure, but its cost list is still
        // checked below.
        if (row.Property) need(At(table, i, "Property.Values"), row.Property->Values.size(), row.MaxLevel,
                               "(one value per level 1 to MaxLevel) " + max);
        need(At(table, i, "CostItems"), row.CostItems.size(), row.MaxLevel, "(one per level-up) " + max);
    });
}

// Works in two passes. The first finds the highest star a mouse can have, from the starter mouse
// and the training pools; the second requires the per-star lists to reach it. The pools must be
// read first, since the list checks use the final maxStar.
void CheckMouseStars(const Tables& tables, ValidationIssues& out) {
    const auto& table = tables.TbMouseTrainConfig();
    int32_t maxStar = kStarterMouseStar;
    std::string maxStarFrom = "the starter mouse";
    EachRow(table, [&](const mouse::MouseTrainConfig& row, size_t i) {
        for (size_t p = 0; p < row.Pool.size(); ++p) {
            const int32_t star = row.Pool[p]->Star;
            // A star below 1 would have no list entry, because star s uses index s - 1. It is
            // reported and can't affect the maximum.
            if (star < 1) {
                out.push_back({Index(At(table, i, "Pool"), p) + ".Star", "star " + std::to_string(star) + " is below 1"});
            } else if (star > maxStar) {
                // The comparison is strict, so among pool entries sharing the highest star the
                // first one is named as the source in later messages.
                maxStar = star;
                maxStarFrom = Index(At(table, i, "Pool"), p);
            }
        }
    });
    const auto& mc = tables.TbMouseConst();
    const std::string row = mc.Name() + "[0].";
    // Entry 0 belongs to star 1, so a list must hold at least maxStar entries. If a pool gives
    // star 5, a list of 4 is reported and a list of 6 passes.
    const auto cover = [&](const char* column, size_t size) {
        if (size < static_cast<size_t>(maxStar)) {
            out.push_back({row + column, "holds " + std::to_string(size) + " entries, needs one per star 1 to " +
                                             std::to_string(maxStar) + " (star " + std::to_string(maxStar) +
                                             " from " + maxStarFrom + ")"});
        }
    };
    cover("MinBaseProperty", mc.MinBaseProperty().size());
    cover("MaxBaseProperty", mc.MaxBaseProperty().size());
    cover("MinGrowProperty", mc.MinGrowProperty().size());
    cover("MaxGrowProperty", mc.MaxGrowProperty().size());
    cover("MinBaseShowProperty", mc.MinBaseShowProperty().size());
    cover("GrowShowProperty", mc.GrowShowProperty().size());
    cover("MouseTrainCostItem", mc.MouseTrainCostItem().size());
    // The rolls are uniform in [min, max]: an inverted range has no value to give.
    const auto ordered = [&](const char* minColumn, const std::vector<int32_t>& mins, const char* maxColumn,
                             const std::vector<int32_t>& maxs) {
        // Compares only the indexes both lists have, so lists of unequal length are not read past
        // their end. Length itself is the concern of cover above. Equal bounds are accepted, since
        // they leave exactly one value.
        for (size_t s = 0; s < std::min(mins.size(), maxs.size()); ++s) {
            if (mins[s] > maxs[s]) {
                out.push_back({Index(row + minColumn, s), "star " + std::to_string(s + 1) + ": " + minColumn + " " +
                                                               std::to_string(mins[s]) + " is above " + maxColumn +
                                                               " " + std::to_string(maxs[s])});
            }
        }
    };
    ordered("MinBaseProperty", mc.MinBaseProperty(), "MaxBaseProperty", mc.MaxBaseProperty());
    ordered("MinGrowProperty", mc.MinGrowProperty(), "MaxGrowProperty", mc.MaxGrowProperty());
    // The lowest show value is compared with MaxBaseProperty, the same top value MostBusiness
    // starts from when it works out a mouse's best show value.
    ordered("MinBaseShowProperty", mc.MinBaseShowProperty(), "MaxBaseProperty", mc.MaxBaseProperty());
}

void CheckMouseLevelCosts(const Tables& tables, ValidationIssues& out) {
    const auto& mc = tables.TbMouseConst();
    // There is one cost per level-up, so a MaxLevel of 10 needs 9 entries, and a MaxLevel of 1
    // needs none. Subtracting in 64 bits can't overflow even for the smallest 32-bit value.
    const int64_t need = int64_t{mc.MaxLevel()} - 1;
    if (need > 0 && static_cast<int64_t>(mc.LevelUpCostItems().size()) < need) {
        out.push_back({mc.Name() + "[0].LevelUpCostItems",
                       "holds " + std::to_string(mc.LevelUpCostItems().size()) + " entries, needs one per level 1 to " +
                           std::to_string(need) + " (MaxLevel " + std::to_string(mc.MaxLevel()) + ")"});
    }
}

// Souvenirs have no column for their top level: the number of upgrade steps decides it. Adding a
// step therefore also demands one more value in each normal perk.
void CheckSouvenirLevels(const Tables& tables, ValidationIssues& out) {
    const auto& table = tables.TbCollectionConfig();
    EachRow(table, [&](const collection::CollectionConfig& row, size_t i) {
        const size_t maxLevel = row.StarUpMatList.size();
        for (size_t s = 0; s < maxLevel; ++s) {
            // The null test must come first, as the list is read through the pointer.
            if (!row.StarUpMatList[s] || row.StarUpMatList[s]->List.empty()) {
                out.push_back({Index(At(table, i, "StarUpMatList"), s) + ".List",
                               "upgrade step " + std::to_string(s) + " names no cost item"});
            }
        }
        for (size_t p = 0; p < row.Perks.size(); ++p) {
            const auto* perk = dynamic_cast<const collection::CollectionPerkNormal*>(row.Perks[p].get());
            // Levels start at 0, before any upgrade, so 3 steps give levels 0 to 3 and need 4
            // values. Perks of another type have no such list, fail the cast and are skipped.
            if (perk && perk->Values.size() < maxLevel + 1) {
                out.push_back({Index(At(table, i, "Perks"), p) + ".Values",
                               "holds " + std::to_string(perk->Values.size()) + " values, needs one per level 0 to " +
                                   std::to_string(maxLevel) + " (StarUpMatList has " + std::to_string(maxLevel) +
                                   " steps)"});
            }
        }
    });
}

void CheckTaskStages(const Tables& tables, ValidationIssues& out) {
    const auto& table = tables.TbDayTaskInfoConfig();
    EachRow(table, [&](const task::DayTaskInfo& row, size_t i) {
        // Each stage in NeedValue needs a reward at the same position. Three stages with two
        // rewards are reported; surplus rewards are accepted.
        if (row.Reward.size() < row.NeedValue.size()) {
            out.push_back({At(table, i, "Reward"), "holds " + std::to_string(row.Reward.size()) + " rewards for " +
                                                       std::to_string(row.NeedValue.size()) + " stages"});
        }
    });
}

// Runs the reference checks with one shared Checker, so their issues land in the caller's list
// grouped by area and, within a table, in row order.
void CheckReferences(const Tables& tables, ValidationIssues& out) {
    Checker c(tables, out);
    CheckItemArgs(c);
    CheckBusinessAndSoldierRefs(c);
    CheckCampaignRefs(c);
    CheckMouseAndDrawRefs(c);
    CheckFeatureRefs(c);
}

void CheckTextIds(const Tables& tables, ValidationIssues& out) {
    for (const UsedTextId& used : UsedTextIds()) {
        if (!tables.TbL10nConfig().GetOrDefault(used.id)) {
            // There is no row to point at, so the place is only the table name and the detail
            // carries the id and its use.
            out.push_back({tables.TbL10nConfig().Name(),
                           "text id " + std::to_string(used.id) + " has no row; the game shows it as the " + used.use});
        }
    }
}

// Guards ids that are written into the game's code instead of being read from a table. Removing or
// renumbering such a row can leave the references between tables intact, so CheckReferences would
// not notice it.
void CheckFixedIds(const Tables& t, ValidationIssues& out) {
    // Uses the lookup of the common table base, so tables with different row types can share this
    // one helper.
    const auto need = [&](const TableBase& table, int64_t id, const std::string& use) {
        if (!table.FindById(id)) {
            out.push_back({table.Name(), "no row " + std::to_string(id) + "; the game relies on it as " + use});
        }
    };
    const std::pair<int32_t, const char*> items[] = {
        {ids::kMoney, "money"}, {ids::kDiamond, "diamonds"}, {ids::kFame, "fame"}, {ids::kDisplaySlot, "the mouse display slots"}, {ids::kAdSkipCard, "the ad-skip card"}};
    for (const auto& [id, use] : items) need(t.TbItemConfig(), id, use);
    // Both ends are included: the last soldier id must have a row too. The loops over levels,
    // competitions and training slots below work the same way.
    for (int32_t id = ids::kFirstSoldier; id <= ids::kLastSoldier; ++id) need(t.TbSoldierConfig(), id, "a soldier kind with its own attributes");
    // Attribute ids start at 0 and have no gaps, so the last one required is kPropertyCount - 1.
    for (int32_t p = 0; p < kPropertyCount; ++p) need(t.TbPropertyConfig(), p, "an attribute the game computes");
    need(t.TbCollectionConfig(), ids::kFirstDrawCollection, "the souvenir the first draw gives");
    const auto& pools = t.TbDrawConfig().DataList();
    // Position matters here, not just presence: the pool must be the first row of the table. The
    // empty test comes first because front() may not be called on an empty list, and an empty
    // table gets the same message.
    if (pools.empty() || pools.front()->Id != ids::kFirstPool) {
        out.push_back({At(t.TbDrawConfig(), 0, "Id"), "the first pool must be pool 1: it is open from the start and unlocks the next"});
    }
    for (int32_t id = ids::kFirstLevel; id <= ids::kMouseUnlockLevel; ++id) {
        // A level can fail in two ways, by having no row or by belonging to another chapter. The
        // row is fetched here instead of through need alone because the second test reads
        // BelongChapter.
        const auto* level = t.TbLevelConfig().GetOrDefault(id);
        if (!level) {
            need(t.TbLevelConfig(), id, "a level of chapter 1 (1005 and 1010 open features)");
        } else if (level->BelongChapter != 1) {
            out.push_back({t.TbLevelConfig().Name(), "level " + std::to_string(id) + " belongs to chapter " +
                                                         std::to_string(level->BelongChapter) + ", the game needs it in chapter 1"});
        }
    }
    for (int32_t id = ids::kFirstOpenMatch; id <= ids::kLastOpenMatch; ++id) need(t.TbMouseMatchConfig(), id, "a competition open from the start");
    for (int32_t id = ids::kFreeTrainSlot; id <= ids::kVideoTrainSlot; ++id) need(t.TbMouseTrainConfig(), id, "a mouse training slot");
    // Both the row and its type matter: a task with the right id that counts something else is
    // reported as well.
    const auto* income = t.TbDayTaskInfoConfig().GetOrDefault(ids::kIncomeDayTask);
    if (!income) {
        need(t.TbDayTaskInfoConfig(), ids::kIncomeDayTask, "the daily task that counts industry income");
    } else if (income->Type != task::TaskType::TaskIncome) {
        out.push_back({t.TbDayTaskInfoConfig().Name(), "daily task 2 must count industry income (Type 7, TaskIncome)"});
    }
    need(t.TbGuideConfig(), ids::kMainPanelGuide, "the guide of the main panel");
}

namespace {

constexpr double kInt32Limit = 2147483648.0;  // 2^31: the first amount a 32-bit count cannot hold

// A table value as the designer wrote it: "0", "-5", "2.5".
std::string Real(double value) {
    // The shortest text of a double that reads back to the same value fits in this buffer. Unlike
    // std::to_string it adds no trailing zeros, so 2.5 doesn't become 2.500000; that form is only
    // the fallback.
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(value);
}

// The largest Business attribute (per mille) the tables can give: the base, every business
// training at its top level, the best value of every souvenir's business perks, and every
// display slot holding the mouse with the largest business show value at its top level.
double MostBusiness(const Tables& t) {
    double most = 10.0;  // the attribute's base value
    for (const auto* row : t.TbSoldierTrainConfig().DataList()) {
        // The empty test must stay ahead of the next line, because max_element on an empty range
        // returns its end, which can't be dereferenced.
        if (!row->Property || row->Property->Property != Property::Business || row->Property->Values.empty()) continue;
        // Takes the largest value instead of the last, so a list that doesn't rise is still
        // covered. The floor of 0 keeps a purely negative training from lowering the bound.
        most += std::max(0.0f, *std::max_element(row->Property->Values.begin(), row->Property->Values.end()));
    }
    for (const auto* row : t.TbCollectionConfig().DataList()) {
        for (const auto& perk : row->Perks) {
            const auto* normal = dynamic_cast<const collection::CollectionPerkNormal*>(perk.get());
            if (!normal || normal->Property != Property::Business || normal->Values.empty()) continue;
            most += std::max(0.0f, *std::max_element(normal->Values.begin(), normal->Values.end()));
        }
    }
    const auto& mc = t.TbMouseConst();
    double bestMouse = 0.0;
    // Each index is one star. Only stars present in both lists can be worked out; lists that are
    // too short are reported by CheckMouseStars.
    for (size_t s = 0; s < std::min(mc.MaxBaseProperty().size(), mc.GrowShowProperty().size()); ++s) {
        // Level 1 has no growth yet, so level L adds L - 1 steps. With base 100, growth 5 and
        // MaxLevel 10 the mouse is worth 100 + 5 * 9 = 145. The product is taken in double, where
        // it can't overflow an integer.
        bestMouse = std::max(bestMouse, double(mc.MaxBaseProperty()[s]) +
                                            double(mc.GrowShowProperty()[s]) * std::max(0, mc.MaxLevel() - 1));
    }
    // A negative slot count is treated as 0, so it can't turn the mouse share into a deduction.
    return most + bestMouse * std::max(0, t.TbCommonConst().DisplaySlotNum());
}

}  // namespace

// Looks at single values that have the right form but that the game can't work with: times that
// are zero or negative, amounts too large for 32 bits, and levels with nobody to fight.
void CheckValueRanges(const Tables& t, ValidationIssues& out) {
    const auto add = [&](std::string where, std::string detail) { out.push_back({std::move(where), std::move(detail)}); };
    // Computed once before the rows, since it walks several tables and is the same for all
    // industries.
    const double business = MostBusiness(t);
    EachRow(t.TbIndustryConfig(), [&](const business::IndustryConfig& row, size_t i) {
        const auto& table = t.TbIndustryConfig();
        // The tick pays when the cycle is reached: no cycle would pay every frame.
        if (!(row.Cycle > 0.0f)) add(At(table, i, "Cycle"), "cycle " + Real(row.Cycle) + " s: must be above 0");
        if (row.MaxLevel < 0) add(At(table, i, "MaxLevel"), "MaxLevel " + std::to_string(row.MaxLevel) + " is below 0");
        for (size_t l = 0; l < row.Income.size(); ++l) {
            // The bonus is per mille on top of the full amount. An income of 1000000000 with 1000
            // per mille pays 2000000000, which fits; with 1500 it pays 2500000000 and is reported.
            // The absolute value makes large negative amounts count too.
            const double paid = std::fabs(double(row.Income[l]->Num)) * (business / 1000.0 + 1.0);
            if (paid >= kInt32Limit) {
                add(Index(At(table, i, "Income"), l) + ".Num",
                    "income " + std::to_string(row.Income[l]->Num) + " with the business bonus the tables can give (" +
                        std::to_string(int64_t(business)) + " per mille) pays " + std::to_string(int64_t(paid)) +
                        " a cycle, more than a 32-bit count holds");
            }
        }
    });
    EachRow(t.TbSoldierConfig(), [&](const soldier::SoldierConfig& row, size_t i) {
        // Written as a negated comparison so that NaN, for which comparisons are false, is also
        // reported. Zero is allowed here, unlike for the industry cycle.
        if (!(row.BaseCd >= 0.0f)) {
            add(At(t.TbSoldierConfig(), i, "BaseCd"), "recruit time " + Real(row.BaseCd) + " s is below 0");
        }
    });
    const auto& cc = t.TbCommonConst();
    // Zero is rejected along with negative periods, here and for the trade and charge times below.
    if (cc.OfferRefreshTime() <= 0) {
        add(cc.Name() + "[0].OfferRefreshTime", "period " + std::to_string(cc.OfferRefreshTime()) + " s: must be above 0");
    }
    if (cc.TradeRefreshTime() <= 0) {
        add(cc.Name() + "[0].TradeRefreshTime", "period " + std::to_string(cc.TradeRefreshTime()) + " s: must be above 0");
    }
    const auto& mc = t.TbMouseConst();
    if (mc.APMouseTarinChargeTime() <= 0) {
        add(mc.Name() + "[0].APMouseTarinChargeTime",
            "charge time " + std::to_string(mc.APMouseTarinChargeTime()) + " s: must be above 0");
    }
    if (mc.MaxLevel() < 1) add(mc.Name() + "[0].MaxLevel", "MaxLevel " + std::to_string(mc.MaxLevel()) + " is below 1");
    for (size_t s = 0; s < std::min(mc.MaxBaseProperty().size(), mc.MaxGrowProperty().size()); ++s) {
        // Highest starting value plus the highest growth for each level after the first. Both
        // factors are at most 32 bits wide, so the 64-bit sum can't overflow and the true total
        // can be compared with the limit.
        const int64_t top = int64_t{mc.MaxBaseProperty()[s]} + int64_t{mc.MaxGrowProperty()[s]} * std::max(0, mc.MaxLevel() - 1);
        if (double(top) >= kInt32Limit) {
            add(Index(mc.Name() + "[0].MaxGrowProperty", s),
                "star " + std::to_string(s + 1) + ": an attribute reaches " + std::to_string(top) + " at level " +
                    std::to_string(mc.MaxLevel()) + ", more than a 32-bit count holds");
        }
    }
    EachRow(t.TbLevelConfig(), [&](const level::LevelConfig& row, size_t i) {
        int64_t soldiers = 0;
        // Negative counts are taken as 0 so that they can't cancel real soldiers: counts of 3 and
        // -3 add up to 3, not 0. An empty list and a list of zeros are both reported.
        for (const auto& pair : row.SoldierList) soldiers += std::max(0, pair->Num);
        if (soldiers == 0) {
            add(At(t.TbLevelConfig(), i, "SoldierList"), "level " + std::to_string(row.Id) + " has no enemy soldiers to fight");
        }
    });
}

// Groups the checks that don't demand particular rows for ids fixed in code, apart from text ids.
// A caller can run it alone on a small set of tables that would fail CheckFixedIds. A new table
// rule must be added here to take part in Validate.
void CheckTableRules(const Tables& tables, ValidationIssues& out) {
    CheckChapterLevels(tables, out);
    CheckLevelLists(tables, out);
    CheckMouseStars(tables, out);
    CheckMouseLevelCosts(tables, out);
    CheckSouvenirLevels(tables, out);
    CheckTaskStages(tables, out);
    CheckReferences(tables, out);
    CheckTextIds(tables, out);
    CheckValueRanges(tables, out);
    CheckMainTaskGoals(tables, out);
    CheckTrainingAttributes(tables, out);
}

// Returns the issues by value, table rules first and fixed ids after them. An empty list means
// that no check found anything to report.
ValidationIssues Validate(const Tables& tables) {
    ValidationIssues out;
    CheckTableRules(tables, out);
    CheckFixedIds(tables, out);
    return out;
}

}  // namespace cfg
