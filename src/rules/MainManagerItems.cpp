// Inventory: granting items (random boxes and industry unlocks are opened on receipt) and
// spending them. Every grant or spend raises ItemEvent exactly once.
#include "rules/MainManager.h"
#include "config/GameIds.h"

#include "config/Tables.h"
#include "host/Log.h"
#include "rules/MathTools.h"
#include "rules/NumberText.h"

#include <optional>
#include <stdexcept>

namespace mg {

namespace {

struct Candidate {
    int32_t id;
    int32_t amount;
};

[[noreturn]] void BadArgs(const cfg::item::ItemConfig& row, const std::string& what) {
    throw std::runtime_error("item_tbitemconfig row " + std::to_string(row.Id) + ": CustomArgs " + what);
}

}  // namespace

std::vector<ItemBase> MainManager::AddItem(int32_t id, double num) { return AddItem(records_.NewItem(id, num)); }

std::vector<ItemBase> MainManager::AddItem(const ItemBase& item) {
    const cfg::item::ItemConfig& row = tables_.TbItemConfig().Get(item.id);
    std::vector<ItemBase> granted;

    if (row.UseType == cfg::ItemUseType::Auto) {
        if (row.UseCategory == cfg::ItemUseCategory::ItemRandom) {
            granted = OpenItemRandom(row, item.num);
            ItemEvent.Invoke();
            return granted;
        }
        if (row.UseCategory == cfg::ItemUseCategory::UnlockIndustry) {
            if (row.CustomArgs.empty()) BadArgs(row, "is empty; an unlock item needs its industry id");
            const int32_t industryId = row.CustomArgs[0];
            log_.Info("解锁产业ID：" + std::to_string(industryId));
            player_.GetIndustry(industryId, records_).isUnlock = true;
            // The unlock item itself is kept as well (below).
        } else {
            // Used on receipt with nothing to open: nothing enters the inventory.
            ItemEvent.Invoke();
            return granted;
        }
    }

    // A negative amount subtracts; that is how some costs are paid.
    if (item.id == ids::kMoney) stats_.AddMoney(moneySource_, item.num);
    granted.push_back(records_.NewItem(item.id, item.num));
    if (ItemBase* held = player_.Package.Find(item.id)) {
        held->num += item.num;
    } else {
        player_.Package.Set(item.id, granted.back());
    }
    ItemEvent.Invoke();
    return granted;
}

std::vector<ItemBase> MainManager::OpenItemRandom(const cfg::item::ItemConfig& row, double num) {
    // Layout: draws per unit, then (item id, amount, weight) triples.
    if (row.CustomArgs.empty()) BadArgs(row, "is empty; a random box needs its draw count");
    std::vector<Candidate> candidates;
    std::vector<int> weights;
    int total = 0;
    const size_t triples = (row.CustomArgs.size() - 1) / 3;  // a trailing partial triple is not read
    for (size_t k = 0; k < triples; ++k) {
        candidates.push_back({row.CustomArgs[1 + 3 * k], row.CustomArgs[2 + 3 * k]});
        weights.push_back(row.CustomArgs[3 + 3 * k]);
        total += row.CustomArgs[3 + 3 * k];
    }
    // The draw count is compared as a floating value: 1.5 boxes of 3 draws give 5 draws.
    const double draws = num * row.CustomArgs[0];
    std::vector<Candidate> drawn;
    for (int64_t k = 0; static_cast<double>(k) < draws; ++k) {
        const int index = MathTools::GetRandomIndexLinear(weights, total, random_);
        if (index < 0) BadArgs(row, "hold no positive weight to draw from");
        drawn.push_back(candidates[static_cast<size_t>(index)]);
        log_.Info("ItemID:" + std::to_string(drawn.back().id));
    }
    // Every drawn item is looked up before any is stored, so a box naming an item the
    // table lacks stops without granting half of its contents.
    std::vector<ItemBase> granted;
    for (const Candidate& c : drawn) granted.push_back(records_.NewItem(c.id, c.amount));
    for (const ItemBase& entry : granted) {
        if (entry.id == ids::kMoney) stats_.AddMoney(moneySource_, entry.num);
        if (ItemBase* held = player_.Package.Find(entry.id)) {
            held->num += entry.num;
            log_.Info("道具数量" + NumberText(held->num) + "Add" + NumberText(entry.num));
        } else {
            player_.Package.Set(entry.id, entry);
            log_.Info("道具数量" + NumberText(entry.num));
        }
    }
    return granted;
}

std::optional<std::vector<ItemBase>> MainManager::UseItem(int32_t id, int64_t count) {
    const cfg::item::ItemConfig& row = tables_.TbItemConfig().Get(id);
    if (row.UseType != cfg::ItemUseType::Can || row.UseCategory == cfg::ItemUseCategory::None) {
        log_.Info("该物品不能使用：" + std::to_string(id));
        return std::nullopt;
    }
    ItemBase* held = player_.Package.Find(id);
    if (count <= 0 || held == nullptr || held->num < static_cast<double>(count)) {
        log_.Info("物品不足或没有该物品");
        return std::nullopt;
    }
    std::vector<ItemBase> granted;
    if (row.UseCategory == cfg::ItemUseCategory::UnlockIndustry) {
        if (row.CustomArgs.empty()) BadArgs(row, "is empty; an unlock item needs its industry id");
        const int32_t industryId = row.CustomArgs[0];
        const IndustryBase* industry = player_.IndustryList.Find(industryId);
        if (industry != nullptr && industry->isUnlock) {
            log_.Info("该产业已解锁：" + std::to_string(industryId));
            return std::nullopt;
        }
        // One deed unlocks its industry; further units would do nothing, so one is spent.
        held->num -= 1.0;
        log_.Info("解锁产业ID：" + std::to_string(industryId));
        player_.GetIndustry(industryId, records_).isUnlock = true;
        IndustryEvent.Invoke();
    } else {
        held->num -= static_cast<double>(count);
        granted = OpenItemRandom(row, static_cast<double>(count));
    }
    ItemEvent.Invoke();
    return granted;
}

bool MainManager::RemoveItem(const ItemBase& item) { return RemoveItem(item.id, item.num); }

bool MainManager::RemoveItem(int32_t id, double num) {
    ItemBase* held = player_.Package.Find(id);
    // A negative (or NaN) amount would grant instead of spend; it is refused like a shortage.
    if (held == nullptr || !(num >= 0.0) || held->num < num) {
        log_.Info("物品不足或没有该物品");
        return false;
    }
    held->num -= num;
    // Diamonds are what a player pays for: a spend of them is saved at once.
    if (id == ids::kDiamond && num > 0.0) RequestSave();
    ItemEvent.Invoke();
    return true;
}

double MainManager::ItemNum(int32_t id) const {
    const ItemBase* held = player_.Package.Find(id);
    return held ? held->num : 0.0;
}

}  // namespace mg
