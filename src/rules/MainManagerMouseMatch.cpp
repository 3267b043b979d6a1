// Mouse competitions: the row of eight slots, each holding a competition drawn from the
// unlocked ones; entering, swapping and removing mice, the chance of a doubled reward, starting
// a full slot, collecting a finished one and replacing a slot in place.
#include "rules/MainManager.h"

#include "config/Tables.h"
#include "host/Log.h"
#include "host/Random.h"
#include "rules/MathTools.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace mg {

namespace {
// Runs each competition slot through its life: drawn from the pool, filled with mice, started,
// collected and replaced at the same index. Membership is kept twice, as ids in the slot's
// mouseBases and as the slot's index in each mouse's MatchId, so entering, swapping and removing
// update both and then recompute DoubleRate. CompleteMouseMatch pays out and hands over to
// ResetMouseMatch, which frees the mice and has AddMouseMatchList draw the successor. Bad indexes
// and unowned mice throw, while ordinary refusals log or show a tip and leave the slot unchanged.
constexpr int kCompetitionWeight = 100;  // every unlocked competition is equally likely

// The reference points into the MouseMatchList vector, so it must not be used once a slot has been
// inserted or erased.
MouseMatchBase& Slot(PlayerData& player, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= player.MouseMatchList.size()) {
        throw std::out_of_range("mouse competition: no slot " + std::to_string(index) + " in a row of " +
                                std::to_string(player.MouseMatchList.size()));
    }
    return player.MouseMatchList[static_cast<size_t>(index)];
}

MouseBase& OwnedMouse(PlayerData& player, int32_t id) {
    MouseBase* mouse = player.MouseList.Find(id);
    if (mouse == nullptr) throw std::out_of_range("mouse competition: the player owns no mouse " + std::to_string(id));
    return *mouse;
}

bool Holds(const MouseMatchBase& slot, int32_t id) {
    return std::find(slot.mouseBases.begin(), slot.mouseBases.end(), id) != slot.mouseBases.end();
}

// A property the mouse lacks counts as 0, so it fails any positive demand instead of raising an
// error.
int32_t ValueOf(const MouseBase& mouse, cfg::mouse::MouseProperty type) {
    const mg::MouseProperty* property = mouse.Propertys.Find(type);
    return property ? property->Value : 0;
}

// Every demand met `times` over (a competition without demands is always met).
bool MeetsDemands(const MouseBase& mouse, const cfg::mouse::MouseMatchConfig& row, int32_t times) {
    // For a demand of 30, times 1 asks for a value of 30 and times 2 for 60. One unmet demand is
    // enough to fail the mouse.
    return std::all_of(row.PropertyDemandList.begin(), row.PropertyDemandList.end(), [&](const auto& demand) {
        return ValueOf(mouse, demand->MouseProperty) >= times * demand->Num;
    });
}

bool IsFull(const MouseMatchBase& slot, const cfg::mouse::MouseMatchConfig& row) {
    // The clamp keeps a negative MouseNum from turning into a huge size_t. With MouseNum 0 the
    // slot counts as full while still empty.
    return slot.mouseBases.size() >= static_cast<size_t>(std::max(row.MouseNum, 0));
}
}  // namespace

// An index of -1 appends; 0 up to the row's size inserts before that position, so a row of 8
// accepts -1 to 8.
void MainManager::AddMouseMatchList(int32_t index) {
    if (index < -1 || index > static_cast<int32_t>(player_.MouseMatchList.size())) {
        throw std::out_of_range("mouse competition: cannot place a new slot at " + std::to_string(index) +
                                " in a row of " + std::to_string(player_.MouseMatchList.size()));
    }
    std::vector<int32_t> candidates;
    std::vector<int> weights;
    int total = 0;
    for (const int32_t id : player_.MouseMatchPool) {
        if (id == 0) continue;
        // candidates and weights grow together, so the index drawn from the weights also finds the
        // id. Zero entries in the pool enter neither.
        candidates.push_back(id);
        weights.push_back(kCompetitionWeight);
        total += kCompetitionWeight;
    }
    const int picked = MathTools::GetRandomIndexLinear(weights, total, random_);
    if (picked < 0) throw std::logic_error("mouse competition: the unlocked pool is empty, nothing to draw");
    const int32_t matchId = candidates[static_cast<size_t>(picked)];

    MouseMatchBase slot;
    slot.matchId = matchId;
    slot.Time = static_cast<float>(tables_.TbMouseMatchConfig().Get(matchId).Time);
    auto& row = player_.MouseMatchList;
    if (index == -1) {
        row.push_back(std::move(slot));
    } else {
        // Inserting moves the later slots up by one without touching any MatchId. ResetMouseMatch
        // relies on having just erased a slot at this same index, which cancels the shift.
        row.insert(row.begin() + index, std::move(slot));
    }
    MouseMatchEvent.Invoke();
}

void MainManager::AddMouseMatch(int32_t index, int32_t id) {
    MouseMatchBase& slot = Slot(player_, index);
    const auto& row = tables_.TbMouseMatchConfig().Get(slot.matchId);
    MouseBase& mouse = OwnedMouse(player_, id);
    if (IsFull(slot, row)) {
        log_.Info("赛事斗鼠列表已满");
        return;
    }
    if (Holds(slot, id)) {
        log_.Info("赛事列表已有该斗鼠");
        return;
    }
    if (!MeetsDemands(mouse, row, 1)) {
        presentation_.ShowTip("斗鼠属性不足，好好培养一下吧");
        return;
    }
    // The index is stored so that DeleteMouse can find the slot from the mouse alone.
    mouse.MatchId = index;
    slot.mouseBases.push_back(id);
    // Has to follow the push_back, because the rate is counted from the ids now in mouseBases.
    CalculateMatchDoubleRate(index);
    MouseMatchEvent.Invoke();
}

void MainManager::SwapMouseMatch(int32_t id, int32_t swapId, int32_t index) {
    MouseMatchBase& slot = Slot(player_, index);
    const auto& row = tables_.TbMouseMatchConfig().Get(slot.matchId);
    MouseBase& incoming = OwnedMouse(player_, id);
    if (slot.isStart) {
        log_.Info("赛事已开启  index:" + std::to_string(index));
        return;
    }
    if (!Holds(slot, swapId)) {
        log_.Info("赛事斗鼠列表不存在该斗鼠  index:" + std::to_string(index) + "mouse:" + std::to_string(swapId));
        return;
    }
    if (!MeetsDemands(incoming, row, 1)) {
        presentation_.ShowTip("斗鼠属性不足，好好培养一下吧");
        return;
    }
    // The outgoing mouse still counts here, so a full slot refuses every swap.
    if (IsFull(slot, row)) {
        log_.Info("赛事斗鼠列表已满");
        return;
    }
    if (Holds(slot, id)) {
        log_.Info("赛事列表已有该斗鼠");
        return;
    }
    OwnedMouse(player_, swapId).MatchId = -1;
    // The Holds check above guarantees that find succeeds; erasing at end() would be undefined
    // behaviour. The newcomer is appended, so the order of the mice changes.
    slot.mouseBases.erase(std::find(slot.mouseBases.begin(), slot.mouseBases.end(), swapId));
    incoming.MatchId = index;
    slot.mouseBases.push_back(id);
    CalculateMatchDoubleRate(index);
    MouseMatchEvent.Invoke();
}

void MainManager::RemoveMouseMatch(int32_t index, int32_t id) {
    MouseMatchBase& slot = Slot(player_, index);
    // Once started, a slot keeps its mice: removal is refused here just as swapping is.
    if (slot.isStart) {
        log_.Info("赛事已开启  index:" + std::to_string(index));
        return;
    }
    if (!Holds(slot, id)) {
        log_.Info("赛事斗鼠列表不存在该斗鼠  index:" + std::to_string(index) + "mouse:" + std::to_string(id));
        return;
    }
    OwnedMouse(player_, id).MatchId = -1;
    slot.mouseBases.erase(std::find(slot.mouseBases.begin(), slot.mouseBases.end(), id));
    CalculateMatchDoubleRate(index);
    MouseMatchEvent.Invoke();
}

// Sets DoubleRate to the percentage of the competition's places taken by mice that meet each
// demand twice over. The divisor is MouseNum, not the number entered: one strong mouse among two
// entered, with 4 places, gives 25 rather than 50.
void MainManager::CalculateMatchDoubleRate(int32_t index) {
    MouseMatchBase& slot = Slot(player_, index);
    const auto& row = tables_.TbMouseMatchConfig().Get(slot.matchId);
    int32_t strong = 0;
    for (const int32_t id : slot.mouseBases) {
        if (MeetsDemands(OwnedMouse(player_, id), row, 2)) ++strong;
    }
    if (row.MouseNum <= 0) {
        // No mouse can enter such a competition; there is nothing to double.
        slot.DoubleRate = 0;
        return;
    }
    // In single precision, truncated only at the end: 29 of 100 mice give 29, not 28.
    const float rate = static_cast<float>(strong) / static_cast<float>(row.MouseNum) * 100.0f;
    slot.DoubleRate = static_cast<int32_t>(std::trunc(rate));
}

void MainManager::StartMouseMatch(int32_t index) {
    MouseMatchBase& slot = Slot(player_, index);
    const auto& row = tables_.TbMouseMatchConfig().Get(slot.matchId);
    if (slot.mouseBases.size() < static_cast<size_t>(std::max(row.MouseNum, 0))) {
        log_.Info("参赛斗鼠未满");
        return;
    }
    // A running or finished slot is not started again: that would count the day's start twice.
    if (slot.isStart || slot.isComplete) {
        log_.Info("赛事已开启  index:" + std::to_string(index));
        return;
    }
    player_.CurrentMouseMatchValue += 1;
    slot.isStart = true;
    MouseMatchEvent.Invoke();
}

void MainManager::CompleteMouseMatch(int32_t index) {
    MouseMatchBase& slot = Slot(player_, index);
    if (!slot.isComplete) {
        log_.Info("任务未完成");
        return;
    }
    const auto& row = tables_.TbMouseMatchConfig().Get(slot.matchId);
    const int r = random_.Range(0, 99);
    int multiplier = 1;
    // One roll decides both the doubling and the unlock: with DoubleRate 33, a roll of 20 turns a
    // reward of 50 into 100. An UnlockId of 0 unlocks nothing.
    if (static_cast<float>(r) <= static_cast<float>(slot.DoubleRate)) {
        multiplier = 2;
        if (row.UnlockId != 0) player_.AddMouseMatchPool(row.UnlockId, log_);
    }
    std::vector<ItemBase> granted;
    for (const auto& pair : row.Reward) {
        // AddItem can return several items for one reward, so the results are gathered and shown
        // in a single popup.
        const std::vector<ItemBase> got = AddItem(records_.NewItem(pair->Id, static_cast<double>(multiplier) * pair->Num));
        granted.insert(granted.end(), got.begin(), got.end());
    }
    presentation_.OpenCommonRewardPop(granted);
    // Comes last because it erases the slot that the reference above points to. The unlock has
    // already run, so a competition it adds to the pool can be drawn as the replacement.
    ResetMouseMatch(index);
}

void MainManager::ResetMouseMatch(int32_t index) {
    MouseMatchBase& slot = Slot(player_, index);
    log_.Info("移除斗鼠赛事Index：" + std::to_string(index));
    for (const int32_t id : slot.mouseBases) {
        // Uses Find instead of OwnedMouse, so an id with no owned mouse is skipped and does not
        // block the reset.
        if (MouseBase* mouse = player_.MouseList.Find(id)) mouse->MatchId = -1;
    }
    // Erasing and inserting at one index keeps the other slots in place: resetting slot 2 of 8
    // leaves slots 3 to 7 where they were, so their mice's MatchId values stay right.
    player_.MouseMatchList.erase(player_.MouseMatchList.begin() + index);
    AddMouseMatchList(index);
}

}  // namespace mg
