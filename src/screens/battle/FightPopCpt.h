// The battle page: it wraps the fight model (mg::FightPop), draws what the model keeps (the two
// side panels, the floating damage numbers, the actors through FightStage), runs the battle on
// its own clock (×1 or ×2; the rest of the game keeps its pace), offers the flee button, plays
// the battle music while it runs, hides the screens it covers, and hands the result to the rules
// when the model closes it.
#pragma once

#include "battle/FightInput.h"
#include "battle/FightObserver.h"
#include "battle/FightPop.h"
#include "battle/FightReport.h"
#include "framework/PageClass.h"
#include "host/Event.h"
#include "screens/battle/FightStage.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace host {
class Node;
class Text;
}  // namespace host

namespace mg {

class ProgressBar;

class FightPopCpt final : public PageClass<FightPopCpt>, private FightObserver, private FightReport {
public:
    static constexpr std::string_view kTypeName = "FightPopCpt";
    static constexpr int32_t kFastSpeed = 2;

    FightPopCpt();
    ~FightPopCpt() override;

    // Finds the panels, the slots, the damage-number sample and the buttons "Runbtn" and
    // "speedBtn".
    void Init() override;
    // Starts the fight of `input` (made by FightSetup): panels, actors, music.
    void ApplyInfo(const FightInput& input);
    void Update(const host::FrameTime& time) override;
    // Leaves the page, giving the music back.
    void Destroy() override;

    // The flee button.
    void RunClick();
    // The speed-up button: ×1 and ×2 in turn.
    void ToggleSpeed();

    int32_t Speed() const { return speed_; }
    bool Started() const { return model_ && model_->Started(); }
    const FightPop* Model() const { return model_.get(); }
    const FightStage* Stage() const { return stage_.get(); }

private:
    struct SidePanel {
        host::Node* node = nullptr;
        host::Text* attack = nullptr;
        host::Text* soldiers = nullptr;
        ProgressBar* bar = nullptr;
    };

    SidePanel FindPanel(const char* path);
    void ShowPanel(const SidePanel& panel, const FightItem& item, int32_t camp);
    void ShowSpeed();
    void ShowDamageNumbers();
    void PlayCues();
    // The battle covers the whole screen: what lies below it (the screens, the resource bar, the
    // pop-ups under it) is hidden while it shows and shown again when it leaves, so a frame draws
    // the battle alone instead of painting every covered screen first.
    void CoverBelow();
    void Uncover();

    // What the fight model tells while it runs.
    void OnAttack(int32_t camp) override;
    void OnDamage(int32_t camp, int32_t damage) override;
    void OnShowFinish(bool win, bool fled) override;
    // The result, handed to the rules as the headless fight command does.
    void FightFinish(bool win, int32_t levelId, const std::vector<FightBase>& result) override;
    void FightFinishOffer(bool win, int32_t index, const std::vector<FightBase>& result) override;
    void Report(bool win, FightType type, int32_t index, const std::vector<FightBase>& result);

    std::unique_ptr<FightPop> model_;
    std::unique_ptr<FightStage> stage_;
    SidePanel player_;
    SidePanel enemy_;
    host::Node* damagePool_ = nullptr;
    host::Node* damageSample_ = nullptr;
    std::vector<host::Node*> damageNodes_;  // parallel to the model's damage numbers; none once gone
    host::Text* speedLabel_ = nullptr;
    host::Text* runLabel_ = nullptr;
    std::vector<std::pair<host::Node*, std::weak_ptr<void>>> covered_;
    std::map<int32_t, int32_t> startTeam_;  // soldiers of each kind at the start
    int32_t speed_ = 1;
    bool music_ = false;
    host::Subscription run_;
    host::Subscription speed_click_;
};

}  // namespace mg
