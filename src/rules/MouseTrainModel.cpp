/*
 * Shows each training slot as idle, running or offering, working the state out on every call from
 * the slot's stored flags and candidates. Starting and adopting go through the training rules or
 * the manager, and closing goes straight to the manager, so the next read shows the outcome.
 */
#include "rules/MouseTrainModel.h"

#include "config/GameIds.h"
#include "config/Tables.h"
#include "host/Log.h"
#include "rules/MainManager.h"

#include <algorithm>

namespace mg {

MouseTrainModel::Slot MouseTrainModel::MakeSlot(int32_t id, const MouseTrainBase& slot) const {
    Slot out;
    out.id = id;
    out.video = id == ids::kVideoTrainSlot;
    // Training is tested first, so candidates are not listed while a run is going on.
    if (slot.isTraining) {
        out.state = State::Running;
        const double length = main_.Tables().TbMouseConst().MouseTarinTime();
        // TrainTime is time already spent: 40 of 100 seconds leaves 60, and an overrun shows 0.
        out.secondsLeft = std::max(0.0, length - slot.TrainTime);
        return out;
    }
    const bool offering = std::any_of(slot.mouses.begin(), slot.mouses.end(), [](const auto& m) { return m.has_value(); });
    // A finished run stays on offer (not startable) until the player closes it, even once
    // every candidate has been adopted.
    if (!offering && slot.isStart) return out;
    out.state = State::Offering;
    for (const auto& mouse : slot.mouses) {
        if (!mouse) {
            // An empty place is kept so that positions match slot.mouses, which Adopt indexes.
            // After the first of three is adopted, the second is still index 1.
            out.candidates.emplace_back();
            continue;
        }
        Candidate c;
        c.mouse = roster_.RowOf(*mouse);
        c.price = rules_.AdoptPrice(*mouse);
        out.candidates.push_back(std::move(c));
    }
    return out;
}

std::vector<MouseTrainModel::Slot> MouseTrainModel::Slots() const {
    std::vector<Slot> out;
    for (const auto& [id, slot] : main_.Player().MouseTrainList) out.push_back(MakeSlot(id, slot));
    return out;
}

std::optional<MouseTrainModel::Slot> MouseTrainModel::SlotOf(int32_t id) const {
    const MouseTrainBase* slot = main_.Player().MouseTrainList.Find(id);
    if (!slot) return std::nullopt;
    return MakeSlot(id, *slot);
}

int32_t MouseTrainModel::VideoCharges() const { return main_.Player().MouseADTrainNum; }
int32_t MouseTrainModel::MostVideoCharges() const { return main_.Tables().TbMouseConst().APMouseTarinCountMax(); }

std::optional<double> MouseTrainModel::SecondsToNextCharge() const {
    const PlayerData& p = main_.Player();
    // There is no countdown before the unlock level or once the store is full.
    if (p.CurrentLevelID < ids::kMouseUnlockLevel || p.MouseADTrainNum >= MostVideoCharges()) return std::nullopt;
    const double charge = main_.Tables().TbMouseConst().APMouseTarinChargeTime();
    return std::max(0.0, charge - p.MouseADTrainTime);
}

void MouseTrainModel::Start(int32_t id) {
    if (id == ids::kVideoTrainSlot) {
        // The rules only log a missing charge, so the tip for the player has to come from here.
        if (VideoCharges() <= 0) {
            main_.Presenter().ShowTip("广告训练次数不足，请等待恢复");
            return;
        }
        rules_.StartVideoTrain();
        return;
    }
    const MouseTrainBase* slot = main_.Player().MouseTrainList.Find(id);
    // The slot must exist, be marked startable and not be running already; otherwise the request
    // is logged and dropped.
    if (!slot || !slot->isStart || slot->isTraining) {
        main_.Log().Info("训练槽" + std::to_string(id) + "不能开始训练");
        return;
    }
    rules_.StartFreeTrain();
    main_.RequestSave();
}

bool MouseTrainModel::Adopt(int32_t id, int32_t index) { return rules_.Adopt(id, index); }

void MouseTrainModel::Close(int32_t id) {
    main_.ResetMouseTrian(id);
    main_.FinishMouseTrain(id);
    main_.RequestSave();
}

}  // namespace mg
