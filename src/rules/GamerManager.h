// The frame tick: everything in the game that runs on time advances here once per frame —
// goods prices, the video-training charge, bounties, mouse trainings and competitions,
// industry income and the recruitment queue — and the resource bar's texts follow the items.
#pragma once

#include "host/Event.h"

#include <cstdint>
#include <functional>
#include <string>

namespace mg {

class MainManager;
class PlayerData;

class GamerManager {
public:
    explicit GamerManager(MainManager& main);
    ~GamerManager();
    GamerManager(const GamerManager&) = delete;
    GamerManager& operator=(const GamerManager&) = delete;

    // Takes the current player and redraws the resource bar. The tick does nothing before.
    void Init();
    // The resource bar's money, diamond and fame texts, abbreviated.
    void UpRootViewUpdate();
    const std::string& MoneyText() const { return moneyText_; }
    const std::string& DiamondText() const { return diamondText_; }
    const std::string& FameText() const { return fameText_; }

    // One frame of `dt` seconds.
    void Tick(float dt);

    // Called for a training slot whose time is up; the mouse-training rules build its
    // candidates there. Unbound, the slot keeps running.
    void SetTrainingDone(std::function<void(int32_t slotId)> done) { trainingDone_ = std::move(done); }

    float RecruitTime = 0.0f;  // seconds toward the next recruited soldier; not saved

private:
    void TickGoods(float dt);
    void TickADTrainCharge(float dt);
    void TickOffers(float dt);
    void TickMouseTrains(float dt);
    void TickMouseMatches(float dt);
    void TickIndustries(float dt);
    void TickRecruitment(float dt);

    MainManager& main_;
    PlayerData* player = nullptr;
    host::Subscription itemSubscription_;
    std::function<void(int32_t)> trainingDone_;
    std::string moneyText_;
    std::string diamondText_;
    std::string fameText_;
};

}  // namespace mg
