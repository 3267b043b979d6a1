/*
 * Starts training runs and sells their candidates for diamonds. The video path checks its
 * conditions, plays the video and checks them again in the callback before spending a charge and
 * starting the slot. Adoption finishes every check before it changes anything, so a refusal leaves
 * the candidate and the diamonds as they were.
 */
#include "rules/MouseTrainRules.h"
#include "config/GameIds.h"

#include "config/Tables.h"
#include "host/Log.h"
#include "rules/MainManager.h"
#include "rules/RewardedVideo.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace mg {

namespace {
}  // namespace

int32_t MouseTrainRules::AdoptPrice(const MouseBase& candidate) const {
    const auto& prices = main_.Tables().TbMouseConst().MouseTrainCostItem();
    // Prices are listed from star 1, so star 3 reads entry 2. A star outside the list throws
    // instead of giving a price.
    if (candidate.Star < 1 || static_cast<size_t>(candidate.Star) > prices.size()) {
        throw std::out_of_range("mouse_tbmouseconst.MouseTrainCostItem has " + std::to_string(prices.size()) +
                                " entries, none for a mouse of star " + std::to_string(candidate.Star));
    }
    return prices[static_cast<size_t>(candidate.Star - 1)];
}

bool MouseTrainRules::Adopt(int32_t slotId, int32_t index) {
    MouseTrainBase* slot = main_.Player().MouseTrainList.Find(slotId);
    if (slot == nullptr || index < 0 || static_cast<size_t>(index) >= slot->mouses.size() ||
        !slot->mouses[static_cast<size_t>(index)]) {
        main_.Log().Info("训练槽" + std::to_string(slotId) + "没有第" + std::to_string(index) + "只候选斗鼠");
        return false;
    }
    std::optional<MouseBase>& place = slot->mouses[static_cast<size_t>(index)];
    // The price is read while the candidate is still in place, because the move below empties the
    // record.
    const int32_t price = AdoptPrice(*place);
    if (main_.ItemNum(ids::kDiamond) < price) {
        main_.ShowItemShortTip(ids::kDiamond);
        return false;
    }
    MouseBase adopted = std::move(*place);
    // A moved-from optional still counts as filled, so without this reset the same place could be
    // adopted again.
    place.reset();
    main_.RemoveItem(ids::kDiamond, price);
    main_.AddMouse(std::move(adopted));
    main_.Stats().miceAdopted += 1;
    main_.RequestSave();
    return true;
}

void MouseTrainRules::StartFreeTrain() { main_.StartMouseTrain(kFreeSlot); }

bool MouseTrainRules::CanStartVideoTrain() const {
    if (main_.Player().MouseADTrainNum <= 0) {
        main_.Log().Info("广告训练次数不足");
        return false;
    }
    const MouseTrainBase* slot = main_.Player().MouseTrainList.Find(kVideoSlot);
    if (slot == nullptr || !slot->isStart) {
        main_.Log().Info("训练槽" + std::to_string(kVideoSlot) + "不能开始训练");
        return false;
    }
    return true;
}

void MouseTrainRules::StartVideoTrain() {
    // A second request while a video is playing is ignored, so one viewing cannot be queued twice.
    if (videoPlaying_ || !CanStartVideoTrain()) return;
    video_.SetsShowingScenario(cfg::AdScenario::MouseTrain);
    if (!video_.IsReady()) {
        main_.Presenter().ShowTip("广告还没准备好");
        return;
    }
    videoPlaying_ = true;
    video_.Show([this, alive = std::weak_ptr<void>(alive_)](bool success) {
        // The screen (and this object with it) may be gone by the time the result comes in.
        if (alive.expired()) return;
        // Cleared before the other exits so that a failed video can be tried again.
        videoPlaying_ = false;
        if (!success) {
            main_.Presenter().ShowTip("广告播放失败！");
            return;
        }
        // The state may have moved on while the video played.
        if (!CanStartVideoTrain()) return;
        // The charge is spent only after a full viewing and the second check, which keeps the
        // count from going below zero.
        main_.Player().MouseADTrainNum -= 1;
        main_.StartMouseTrain(kVideoSlot);
    });
}

}  // namespace mg
