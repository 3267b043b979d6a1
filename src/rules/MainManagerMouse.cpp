// The mouse roster: making and adding mice, levelling them with items, the display slots whose
// mice add their show attribute to the team, and releasing a mouse.
#include "rules/MainManager.h"
#include "config/GameIds.h"

#include "config/LocalizationManager.h"
#include "config/Tables.h"
#include "config/TextIds.h"
#include "host/Log.h"
#include "rules/MouseFactory.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace mg {

namespace {

// Keeps the owned mice, the display list and the competition slots in step with each other.
// MouseDisplayList holds ids while each listed mouse also carries isDisplay, so the display
// methods change both, then call ResetProperty, which rebuilds the attributes from that list, and
// raise MouseDisplayEvent last. A mouse's MatchId is an index into MouseMatchList, which
// DeleteMouse uses to take the id out of its slot.
bool IsDisplayed(const PlayerData& player, int32_t id) {
    return std::find(player.MouseDisplayList.begin(), player.MouseDisplayList.end(), id) !=
           player.MouseDisplayList.end();
}

void EraseDisplayed(PlayerData& player, int32_t id) {
    auto& list = player.MouseDisplayList;
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
}
}  // namespace

MouseBase MainManager::NewMouseBase(int32_t star) const { return MouseFactory(tables_, random_).NewMouse(star); }

MouseBase MainManager::NewStarterMouse() const { return MouseFactory(tables_, random_).NewStarterMouse(); }

// mouseUid is the next free id: with mouseUid at 7 the mouse is stored under 7 and the next one
// gets 8. An Id already set by the caller is overwritten.
void MainManager::AddMouse(MouseBase mouse) {
    const int32_t uid = player_.mouseUid;
    mouse.Id = uid;
    player_.MouseList.Set(uid, std::move(mouse));
    player_.mouseUid = uid + 1;
    MouseTrainEvent.Invoke();
}

bool MainManager::AddMouseLevel(int32_t id) {
    MouseBase* mouse = player_.GetMouseBase(id, log_);
    if (mouse == nullptr) return false;
    const auto& constants = tables_.TbMouseConst();
    if (mouse->Level >= constants.MaxLevel()) {
        log_.Info("该老鼠到达等级上限");
        return false;
    }
    const auto& costs = constants.LevelUpCostItems();
    // Guards the index below. Level 1 pays costs[0], so 9 entries cover levels 1 to 9; a level 10
    // mouse still under MaxLevel throws here, before any item is taken.
    if (mouse->Level < 1 || static_cast<size_t>(mouse->Level) > costs.size()) {
        throw std::out_of_range("mouse_tbmouseconst.LevelUpCostItems has " + std::to_string(costs.size()) +
                                " entries, none for a mouse of level " + std::to_string(mouse->Level));
    }
    const cfg::item::ItemPair& cost = *costs[static_cast<size_t>(mouse->Level - 1)];
    if (ItemNum(cost.Id) < cost.Num) {
        ShowItemShortTip(cost.Id);
        return false;
    }
    RemoveItem(cost.Id, cost.Num);
    MouseFactory(tables_, random_).LevelUp(*mouse);
    // ResetMouseProperty reads displayed mice only, so levelling any other mouse needs no rebuild.
    if (mouse->isDisplay) ResetProperty();
    MouseEvent.Invoke();
    return true;
}

void MainManager::AddMouseDisplay(int32_t id) {
    // The held amount of the kDisplaySlot item is the number of places: with 3 held and 3 mice
    // shown, 3 <= 3 refuses a fourth.
    if (ItemNum(ids::kDisplaySlot) <= static_cast<double>(player_.MouseDisplayList.size())) {
        log_.Info("展示列表已满");
        return;
    }
    MouseBase* mouse = player_.GetMouseBase(id, log_);
    if (mouse == nullptr) return;
    if (IsDisplayed(player_, id)) {
        log_.Info("展示列表已有该斗鼠");
        return;
    }
    mouse->isDisplay = true;
    player_.MouseDisplayList.push_back(id);
    ResetProperty();
    MouseDisplayEvent.Invoke();
}

// Takes a position in the display list, not a mouse id. An index out of range and an entry naming
// no owned mouse end the same way: a log line and no change.
void MainManager::RemoveMouseDisplay(int32_t index) {
    auto& list = player_.MouseDisplayList;
    MouseBase* mouse = index >= 0 && static_cast<size_t>(index) < list.size()
                           ? player_.MouseList.Find(list[static_cast<size_t>(index)])
                           : nullptr;
    if (mouse == nullptr) {
        log_.Info("展示列表不存在该斗鼠");
        return;
    }
    mouse->isDisplay = false;
    list.erase(list.begin() + index);
    ResetProperty();
    MouseDisplayEvent.Invoke();
}

// Needs no check of the slot count, since one mouse leaves before the other joins. The newcomer
// goes to the end, not into the vacated place: replacing 7 with 12 in 5, 7, 9 gives 5, 9, 12.
void MainManager::SwapMouseDisplay(int32_t id, int32_t swapId) {
    if (!IsDisplayed(player_, swapId)) {
        log_.Info("展示列表不存在该斗鼠");
        return;
    }
    // The incoming mouse must exist before anything changes.
    MouseBase* incoming = player_.GetMouseBase(id, log_);
    if (incoming == nullptr) return;
    if (MouseBase* outgoing = player_.MouseList.Find(swapId)) outgoing->isDisplay = false;
    EraseDisplayed(player_, swapId);
    if (IsDisplayed(player_, id)) {
        log_.Info("展示列表已有该斗鼠");
        // The outgoing mouse has left the display all the same; the team attributes must
        // stop counting it.
        ResetProperty();
        MouseDisplayEvent.Invoke();
        return;
    }
    incoming->isDisplay = true;
    player_.MouseDisplayList.push_back(id);
    ResetProperty();
    MouseDisplayEvent.Invoke();
}

void MainManager::DeleteMouse(int32_t id) {
    MouseBase* mouse = player_.GetMouseBase(id, log_);
    if (mouse == nullptr) return;
    if (IsDisplayed(player_, id)) {
        log_.Info("移除展示斗鼠" + std::to_string(id));
        EraseDisplayed(player_, id);
        ResetProperty();
    }
    // Copied out first, because the mouse pointer must not be used after Erase.
    const int32_t matchIndex = mouse->MatchId;
    player_.MouseList.Erase(id);
    if (matchIndex >= 0 && static_cast<size_t>(matchIndex) < player_.MouseMatchList.size()) {
        auto& entered = player_.MouseMatchList[static_cast<size_t>(matchIndex)].mouseBases;
        const auto found = std::find(entered.begin(), entered.end(), id);
        if (found != entered.end()) {
            // Only the id leaves the slot: the doubling chance worked out when the mice were
            // entered stays as it was.
            entered.erase(found);
            MouseMatchEvent.Invoke();
        }
    }
    MouseEvent.Invoke();
}

void MainManager::ShowItemShortTip(int32_t itemId) {
    std::string text = cfg::LocalizationManager::TextOf(tables_, cfg::TextId::NotEnoughItem);
    const std::string& name = tables_.TbItemConfig().Get(itemId).Name;
    // The search resumes behind the inserted name, so a name that itself contains the placeholder
    // cannot make the loop run forever.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + name.size())) {
        text.replace(at, 3, name);
    }
    presentation_.ShowTip(text);
}

void MainManager::BindMouseSessionSteps() {
    // AddMouseMatchList throws on an empty pool, so MouseMatchPool must hold a nonzero id before
    // this step runs.
    steps_.Bind(NewPlayerStep::MouseMatchSlots, [this] {
        for (int k = 0; k < 8; ++k) AddMouseMatchList(-1);
    });
    steps_.Bind(NewPlayerStep::StarterMouse, [this] { AddMouse(NewStarterMouse()); });
}

}  // namespace mg
