// The battle page: wiring, the battle clock, the panels and damage numbers, and the report.
#include "screens/battle/FightPopCpt.h"

#include "config/Tables.h"
#include "framework/AudioManager.h"
#include "framework/PageManager.h"
#include "framework/ScreenContext.h"
#include "framework/kit/ProgressBar.h"
#include "host/Log.h"
#include "host/ui/Button.h"
#include "host/ui/FrameTime.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"
#include "host/ui/TransparencyGroup.h"
#include "rules/MainManager.h"
#include "rules/MathTools.h"
#include "screens/ScreenParts.h"
#include "screens/battle/FightResultPopCpt.h"

#include <cstdlib>
#include <string>

namespace mg {

namespace {
int32_t SoldiersOf(const std::vector<FightBase>& groups) {
    int32_t total = 0;
    for (const FightBase& g : groups) total += g.num;
    return total;
}
}  // namespace

FightPopCpt::FightPopCpt() = default;
FightPopCpt::~FightPopCpt() = default;

// Throws when the panel or one of its parts is absent, so a returned SidePanel holds no null
// pointer and ShowPanel can use it unchecked.
FightPopCpt::SidePanel FightPopCpt::FindPanel(const char* path) {
    SidePanel panel;
    panel.node = GetNode().Find(path);
    if (panel.node == nullptr) throw std::runtime_error("screen " + GetNode().Path() + ": no panel at \"" + path + "\"");
    panel.attack = &PartAt<host::Text>(*panel.node, "Attack", "text");
    panel.soldiers = &PartAt<host::Text>(*panel.node, "Soldiers", "text");
    panel.bar = &PartAt<ProgressBar>(*panel.node, "HpBar", "progress bar");
    return panel;
}

void FightPopCpt::Init() {
    Page::Init();
    player_ = FindPanel("Player");
    enemy_ = FindPanel("Enemy");
    damagePool_ = GetNode().Find("DamagePool");
    damageSample_ = GetNode().Find("DamagePool/damageNum");
    if (damagePool_ == nullptr || damageSample_ == nullptr) {
        throw std::runtime_error("screen " + GetNode().Path() + ": no damage numbers at \"DamagePool/damageNum\"");
    }
    // The sample is only a master to clone; ShowDamageNumbers sets the active state of each clone
    // itself.
    damageSample_->SetActive(false);
    speedLabel_ = &PartAt<host::Text>(GetNode(), "speedBtn/Label", "text");
    runLabel_ = &PartAt<host::Text>(GetNode(), "Runbtn/Label", "text");
    run_ = PartAt<host::Button>(GetNode(), "Runbtn", "button").onClick.Subscribe([this] { RunClick(); });
    speed_click_ = PartAt<host::Button>(GetNode(), "speedBtn", "button").onClick.Subscribe([this] { ToggleSpeed(); });
    ShowSpeed();
}

// Sets up the fight, once per page: first the model with this page as its listener and report,
// then the stage from the model's actor lists, then title, panels and music. The model must be set
// up before the stage and the panels, which both read from it.
void FightPopCpt::ApplyInfo(const FightInput& input) {
    if (model_) throw std::logic_error("FightPopCpt.ApplyInfo: the fight is already set up");
    ScreenContext& context = Context();
    model_ = std::make_unique<FightPop>(context.main.Random(), context.main.Log());
    model_->SetListener(this);
    model_->SetReport(this);
    model_->SetClosePage([this] { CloseSelf(); });
    // Damage numbers rise from above each side's panel, in the damage pool's space.
    const host::Vec2 origin = damagePool_->WorldPosition();
    const host::Vec2 p = player_.node->WorldPosition() - origin;
    const host::Vec2 e = enemy_.node->WorldPosition() - origin;
    model_->ApplyInfo(input);
    // Assigned after the model's ApplyInfo, so these positions stand whatever that call puts into
    // the two items.
    model_->player.localPosition = {p.x, p.y, 0.0f};
    model_->enemy.localPosition = {e.x, e.y, 0.0f};
    // Groups with the same id add up: 3 and 2 soldiers of one id are kept as 5. Report compares
    // the survivors with these totals.
    for (const FightGroup& g : input.playerGroups) startTeam_[g.id] += g.num;

    FightStage::Places places;
    for (int i = 0; i < FightStage::kSlots; ++i) {
        const std::string slot = "Slot" + std::to_string(i);
        places.playerSlots[static_cast<size_t>(i)] = GetNode().Find("Field/PlayerPos/" + slot);
        places.enemySlots[static_cast<size_t>(i)] = GetNode().Find("Field/EnemyPos/" + slot);
    }
    places.fumesPos = GetNode().Find("Field/FumesPos");
    stage_ = std::make_unique<FightStage>(context.addresses, context.log);
    // Both callbacks pass a named event to the model and then play the cues at once, so a cue
    // raised by the event does not wait for the next Update.
    stage_->Build(
        places, model_->m_SkeList, model_->e_SkeList,
        [this](const std::string& name) {
            if (!model_) return;
            model_->OnFumesEvent(name);
            PlayCues();
        },
        [this](const std::string& name) {
            if (!model_) return;
            model_->OnActorEvent(name);
            PlayCues();
        });

    // The title is optional, unlike the parts Init insists on: a template without it still runs
    // the fight.
    if (host::Text* title = GetNode().Find("Title") ? GetNode().Find("Title")->GetComponent<host::Text>() : nullptr) {
        const cfg::Tables& tables = context.main.Tables();
        if (input.fightType == FightType::Main) {
            const auto* row = tables.TbLevelConfig().GetOrDefault(input.index);
            // A level without a table row is titled by its number alone.
            title->text = row != nullptr ? row->Title + " " + row->Name : "关卡" + std::to_string(input.index);
        } else {
            // Offers are counted from 0 in the list and from 1 on the screen.
            title->text = "悬赏" + std::to_string(input.index + 1);
        }
    }
    ShowPanel(player_, model_->player, 1);
    ShowPanel(enemy_, model_->enemy, 2);
    player_.bar->Snap();
    enemy_.bar->Snap();
    context.audio.PlayBattleBgm();
    music_ = true;
    // Comes last, so if an earlier step throws, nothing has been hidden yet.
    CoverBelow();
}

// Hides the siblings that come before this page, then those before its parent. With children A, B,
// this page and C, A and B are hidden and C is left alone. Nodes that were already inactive are
// not recorded, so Uncover does not show something another owner had hidden.
void FightPopCpt::CoverBelow() {
    // Two levels up: the pop-ups under this one, then what comes before the pop-up layer.
    host::Node* node = &GetNode();
    for (int level = 0; level < 2 && node->Parent() != nullptr; ++level, node = node->Parent()) {
        host::Node& parent = *node->Parent();
        for (size_t i = 0; i < parent.ChildCount() && parent.Child(i) != node; ++i) {
            host::Node* below = parent.Child(i);
            if (!below->ActiveSelf()) continue;
            below->SetActive(false);
            // The token tells later whether the node still exists, as the raw pointer alone
            // cannot.
            covered_.emplace_back(below, below->LifeToken());
        }
    }
}

void FightPopCpt::Uncover() {
    for (auto& [node, life] : covered_) {
        // The token is tested first: the pointer may be used only while the node is alive.
        // Clearing the list afterwards makes a second call do nothing.
        if (!life.expired() && !node->IsDestroyed()) node->SetActive(true);
    }
    covered_.clear();
}

// Camp 1 is the player and 2 the enemy. Attack, soldiers and health come from the simulation's
// current state; only the maximum health comes from the item.
void FightPopCpt::ShowPanel(const SidePanel& panel, const FightItem& item, int32_t camp) {
    const FightState& s = model_->Sim().State();
    panel.attack->text = "攻击 " + MathTools::GetAbbrevateNum(camp == 1 ? s.m_attack : s.e_attack);
    panel.soldiers->text = "兵力 " + MathTools::GetAbbrevateNum(SoldiersOf(camp == 1 ? s.m_mateList : s.e_mateList));
    const int32_t hp = camp == 1 ? s.m_hp : s.e_hp;
    // Health below zero is shown as empty: -15 of 100 sets the bar to 0 of 100.
    panel.bar->SetValue(hp > 0 ? hp : 0, item.maxhp);
}

void FightPopCpt::ShowSpeed() { speedLabel_->text = speed_ == 1 ? "加速 ×1" : "加速 ×2"; }

void FightPopCpt::ToggleSpeed() {
    speed_ = speed_ == 1 ? kFastSpeed : 1;
    ShowSpeed();
}

void FightPopCpt::RunClick() {
    // A click counts only in a started fight that is still being shown and has no retreat under
    // way, so a retreat is asked for once.
    if (!Started() || model_->Sim().State().TryRun || !model_->Sim().State().isShow) return;
    Context().log.Info("战斗：撤退");
    model_->RunClick();
    runLabel_->text = "撤退中";
    PartAt<host::Button>(GetNode(), "Runbtn", "button").interactable = false;
}

// The model moves first, then the cues, the stage and the damage numbers follow what it has just
// produced. A page that is leaving is not advanced any more.
void FightPopCpt::Update(const host::FrameTime& time) {
    if (!Started() || IsLeaving()) return;
    // The speed scales the time and not the number of steps: the model gets one longer step per
    // frame.
    const float battleDt = time.deltaTime * static_cast<float>(speed_);
    model_->Update(battleDt);
    // The fight may have just closed the page (and reported); nothing more is drawn then.
    if (IsLeaving() || GetNode().IsDestroyed()) return;
    PlayCues();
    // The stage gets both times, the scaled battle time and the frame's own.
    stage_->Advance(battleDt, time.deltaTime);
    ShowDamageNumbers();
}

void FightPopCpt::PlayCues() {
    if (stage_) stage_->PlayCues(model_->cloud.Timeline());
}

// Keeps one node per entry of the model's damage list, matched by index: with 3 numbers and 2
// nodes, the first loop adds Damage2 for entry 2. This relies on entries keeping their place in
// the list. The second loop also places the nodes just made, so a new number has its position in
// its first frame.
void FightPopCpt::ShowDamageNumbers() {
    const std::vector<DamageNumItem>& numbers = model_->damageNums;
    while (damageNodes_.size() < numbers.size()) {
        const DamageNumItem& item = numbers[damageNodes_.size()];
        host::Node& node = damagePool_->AddChild(damageSample_->Clone());
        node.SetName("Damage" + std::to_string(damageNodes_.size()));
        node.SetActive(item.visible);
        // The text is parsed back into a number so it can be abbreviated like the panel values;
        // text with no leading number would read as 0.
        const std::string shown = MathTools::GetAbbrevateNum(std::strtod(item.text.c_str(), nullptr));
        for (const char* part : {"Text", "Shadow"}) {
            if (host::Node* t = node.Find(part); t != nullptr && t->GetComponent<host::Text>() != nullptr) {
                t->GetComponent<host::Text>()->text = shown;
            }
        }
        // Only the front text takes the item's colour; the shadow keeps that of the template.
        if (host::Node* t = node.Find("Text"); t != nullptr && t->GetComponent<host::Text>() != nullptr) {
            t->GetComponent<host::Text>()->color = {item.color[0], item.color[1], item.color[2], item.color[3]};
        }
        damageNodes_.push_back(&node);
    }
    for (size_t i = 0; i < numbers.size(); ++i) {
        host::Node* node = damageNodes_[i];
        if (node == nullptr) continue;
        if (numbers[i].Done()) {
            node->Destroy();
            // The slot stays, as null: erasing it would shift the later nodes onto the wrong
            // numbers, and keeping the pointer would touch a destroyed node on the next frame.
            damageNodes_[i] = nullptr;
            continue;
        }
        const FightVec3 at = numbers[i].Position();
        node->rect.localPosition = {at.x, at.y};
        if (auto* group = node->GetComponent<host::TransparencyGroup>()) group->alpha = numbers[i].Alpha();
    }
}

void FightPopCpt::OnAttack(int32_t camp) {
    // The model gets its listener before the stage is built, so the listener calls test for the
    // stage.
    if (stage_) stage_->Strike(camp);
}

// The amount is ignored, since the panel is redrawn from the simulation's state and not by
// subtracting.
void FightPopCpt::OnDamage(int32_t camp, int32_t) {
    if (camp == 1) {
        ShowPanel(player_, model_->player, 1);
    } else {
        ShowPanel(enemy_, model_->enemy, 2);
    }
    if (stage_) stage_->Hit(camp);
}

void FightPopCpt::OnShowFinish(bool win, bool fled) {
    Context().log.Info(std::string("战斗结束：") + (fled ? "撤退" : (win ? "胜利" : "失败")));
    // The losing side falls: camp 2 on a win, camp 1 on a defeat. After a retreat neither does.
    if (stage_ && !fled) stage_->Fall(win ? 2 : 1);
    PartAt<host::Button>(GetNode(), "Runbtn", "button").interactable = false;
}

// This and FightFinishOffer differ only in the type they pass on; the index is a level for one and
// a place in the offer list for the other.
void FightPopCpt::FightFinish(bool win, int32_t levelId, const std::vector<FightBase>& result) {
    Report(win, FightType::Main, levelId, result);
}

void FightPopCpt::FightFinishOffer(bool win, int32_t index, const std::vector<FightBase>& result) {
    Report(win, FightType::Offer, index, result);
}

// Passes the survivors to the rules group by group and works out the losses per soldier id. The
// rules are called before the result page is looked up, because that call is what opens it.
void FightPopCpt::Report(bool win, FightType type, int32_t index, const std::vector<FightBase>& result) {
    ScreenContext& context = Context();
    std::vector<SoldierPair> survivors;
    std::map<int32_t, int32_t> left;
    for (const FightBase& g : result) {
        survivors.emplace_back(g.id, g.num);
        left[g.id] += g.num;
    }
    // The rules open the result pop-up; it is told here what the fight cost, which only the
    // battle knows (the team before it).
    if (type == FightType::Main) {
        context.main.FightFinish(win, index, survivors);
    } else {
        context.main.FightFinishOffer(win, index, survivors);
    }
    std::vector<SoldierPair> lost;
    for (const auto& [id, before] : startTeam_) {
        // An id missing from the result lost all its soldiers. With 5 of one id before and groups
        // of 2 and 1 left, 2 are lost; with 4 of another and none left, 4 are. Ids without losses
        // get no entry.
        const int32_t after = left.count(id) ? left[id] : 0;
        if (before > after) lost.emplace_back(id, before - after);
    }
    // When no result page is open, the cast gives null and the losses are dropped; the rules have
    // their report already.
    if (auto* pop = dynamic_cast<FightResultPopCpt*>(context.pages.GetPage(PageName::FightResultPop))) {
        pop->SetLosses(lost);
    }
}

// Shows the covered nodes again before the base class takes the page down. music_ is set only by
// ApplyInfo, so a page that never got a fight leaves the music alone.
void FightPopCpt::Destroy() {
    Uncover();
    // The music goes back when the page leaves, not when the whole scene is torn down (the audio
    // manager may be gone by then).
    if (music_) {
        music_ = false;
        Context().audio.StopBattleBgm();
    }
    Page::Destroy();
}

}  // namespace mg
