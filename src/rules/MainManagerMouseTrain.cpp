// Mouse training slots: a started slot runs for the training time, then offers three
// candidate mice whose grades are drawn from the slot's weighted pool.
#include "rules/MainManager.h"

#include "config/Tables.h"
#include "rules/MathTools.h"
#include "rules/MouseFactory.h"

#include <stdexcept>
#include <string>

namespace mg {

namespace {
constexpr size_t kCandidateCount = 3;

MouseTrainBase& Slot(PlayerData& player, int32_t id) {
    MouseTrainBase* slot = player.MouseTrainList.Find(id);
    if (slot == nullptr) throw std::out_of_range("mouse training: the player has no training slot " + std::to_string(id));
    return *slot;
}

// Only the two courses of the training screen draw candidates; any other slot offers empty places.
bool DrawsCandidates(int32_t id) { return id == 1 || id == 2; }
}  // namespace

void MainManager::StartMouseTrain(int32_t id) {
    MouseTrainBase& slot = Slot(player_, id);
    slot.isTraining = true;
    slot.isStart = false;
    slot.TrainTime = 0.0f;
    MouseTrainEvent.Invoke();
}

void MainManager::BuildMouseTrain(int32_t id) {
    MouseTrainBase& slot = Slot(player_, id);
    std::vector<std::optional<MouseBase>> candidates(kCandidateCount);
    if (DrawsCandidates(id)) {
        const auto& row = tables_.TbMouseTrainConfig().Get(id);
        std::vector<int32_t> stars;
        std::vector<int> weights;
        int total = 0;
        for (const auto& pair : row.Pool) {
            stars.push_back(pair->Star);
            weights.push_back(pair->Weight);
            total += pair->Weight;
        }
        const MouseFactory mice(tables_, random_);
        for (auto& candidate : candidates) {
            const int index = MathTools::GetRandomIndexLinear(weights, total, random_);
            if (index < 0) {
                throw std::runtime_error("mouse_tbmousetrainconfig row " + std::to_string(id) +
                                         ": Pool holds no positive weight to draw a star from");
            }
            candidate = mice.NewMouse(stars[static_cast<size_t>(index)]);
        }
    }
    // Everything that can fail has been done: the slot changes only now.
    player_.isMouseTrainFinish = true;
    slot.isTraining = false;
    slot.isStart = false;
    slot.TrainTime = 0.0f;
    slot.mouses = std::move(candidates);
    MouseTrainEvent.Invoke();
}

void MainManager::FinishMouseTrain(int32_t id) {
    MouseTrainBase& slot = Slot(player_, id);
    slot.isTraining = false;
    slot.isStart = true;
    MouseTrainEvent.Invoke();
}

void MainManager::ResetMouseTrian(int32_t id) {
    Slot(player_, id).mouses = std::vector<std::optional<MouseBase>>(kCandidateCount);
    MouseTrainEvent.Invoke();
}

}  // namespace mg
