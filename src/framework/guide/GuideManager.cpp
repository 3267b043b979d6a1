/*
 * Plays guides one at a time as a series of dialogue and operation steps. Trigger starts a guide,
 * queues it or just runs its action; ShowStep hands the step to the matching overlay, whose end
 * event calls GoToNext. After the last step GoToNext runs the stored action and turns to the
 * waiting queue. Guides meant for the main panel are held in a separate list until MainShown.
 * Install must build the manager first, as it creates and connects the overlays.
 */
#include "framework/guide/GuideManager.h"

#include "config/Tables.h"
#include "config/guide/GuideConfig.h"
#include "config/guide/GuideDialogueConfig.h"
#include "config/guide/GuideOperationConfig.h"
#include "framework/guide/GuideDialogueCpt.h"
#include "framework/guide/GuideOperationCpt.h"
#include "framework/kit/GuideNodeInfo.h"
#include "host/Log.h"
#include "host/ui/Node.h"
#include "host/ui/TemplateLibrary.h"
#include "rules/MainManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace mg {

GuideManager::GuideManager(Services services) : services_(std::move(services)) {}

std::unique_ptr<host::Component> GuideManager::Clone() const { return std::make_unique<GuideManager>(services_); }

// Both overlays are children of the layer, so switching the layer on or off shows or hides them
// together. The handlers capture the manager by reference, which relies on it staying on the layer
// as long as the overlays can call back.
GuideManager& GuideManager::Install(host::Node& layer, host::Node& markers, host::TemplateLibrary& templates,
                                    Services services) {
    auto& manager = layer.AddComponent<GuideManager>(services);
    manager.markers_ = &markers;
    host::Node& dialogue = layer.AddChild(templates.Instantiate("UI/GuideDialogue"));
    host::Node& operation = layer.AddChild(templates.Instantiate("UI/GuideOperation"));
    manager.dialogueCpt = dialogue.GetComponent<GuideDialogueCpt>();
    manager.operationCpt = operation.GetComponent<GuideOperationCpt>();
    if (!manager.dialogueCpt || !manager.operationCpt) {
        throw std::runtime_error("UI/GuideDialogue and UI/GuideOperation need their GuideDialogueCpt and GuideOperationCpt");
    }
    const cfg::Tables& tables = *services.tables;
    manager.dialogueCpt->Setup(tables.TbGuideDialogueConfig(), services.portrait);
    GuideOperationCpt::Services ops;
    ops.operations = &tables.TbGuideOperationConfig();
    ops.log = services.log;
    ops.findTarget = [&manager](const cfg::guide::GuideOperationConfig& op) { return manager.FindTarget(op); };
    ops.onMainPanel = services.onMainPanel;
    manager.operationCpt->Setup(std::move(ops));
    manager.dialogueEnd_ = manager.dialogueCpt->EventOnGuideEnd.Subscribe([&manager] { manager.GoToNext(); });
    manager.operationEnd_ = manager.operationCpt->EventOnGuideEnd.Subscribe([&manager] { manager.GoToNext(); });
    manager.CloseOverlays();
    layer.SetActive(false);
    return manager;
}

// The action runs in each outcome that shows nothing: guides suspended, guide already done, or id
// unknown. Callers can therefore put their follow-up in it without asking whether the guide
// played. The table lookup comes before the queue, so an unknown id never waits.
void GuideManager::Trigger(int32_t guideId, std::function<void()> action) {
    if (suspended_ || services_.main->IsGuideDone(guideId)) {
        if (action) action();
        return;
    }
    const auto* row = services_.tables->TbGuideConfig().GetOrDefault(guideId);
    if (!row) {
        services_.log->Error("Trigger Guide " + std::to_string(guideId) + " Error! Config not found!");
        if (action) action();
        return;
    }
    if (IsInGuide()) {
        waitingQueue.push_back({guideId, std::move(action)});
        return;
    }
    // Recorded at the start, so a game that ends halfway does not show it again.
    if (row->NeedRecord) services_.main->HandleGuideDone(guideId);
    callBack = std::move(action);
    // The guide's state must be complete before ShowStep: a dialogue step whose line is missing
    // ends at once and calls GoToNext from within it.
    curGuideConfig = row;
    guideIndex = 0;
    CloseOverlays();
    GetNode().SetActive(true);
    ShowStep();
}

// Expects curGuideConfig to be set and guideIndex to lie inside its GuideList; a step that is not
// a Dialogue goes to the operation overlay.
void GuideManager::ShowStep() {
    const auto& step = *curGuideConfig->GuideList[static_cast<size_t>(guideIndex)];
    if (step.Type == cfg::guide::GuideType::Dialogue) {
        dialogueCpt->StartDialogue(step.Id);
    } else {
        operationCpt->StartOperation(step.Id);
    }
}

void GuideManager::GoToNext() {
    // An end event that arrives with no guide running is ignored.
    if (!curGuideConfig) return;
    guideIndex += 1;
    // With two steps, the first end raises the index to 1 and shows the second step; the next
    // raises it to 2, which equals the size, and the guide finishes.
    if (static_cast<size_t>(guideIndex) < curGuideConfig->GuideList.size()) {
        ShowStep();
        return;
    }
    curGuideConfig = nullptr;
    guideIndex = 0;
    CloseOverlays();
    GetNode().SetActive(false);
    // The state is cleared first because the action may itself call Trigger and start a guide.
    // Emptying callBack before the call keeps the new guide's action from being overwritten. The
    // queue is looked at only afterwards, and stays untouched if the action has started a guide.
    if (auto action = std::exchange(callBack, nullptr)) action();
    if (!IsInGuide() && !waitingQueue.empty()) {
        GuideTriggerArg next = std::move(waitingQueue.front());
        waitingQueue.pop_front();
        Trigger(next.GuideId, std::move(next.CallBack));
    }
}

void GuideManager::CloseOverlays() {
    dialogueCpt->Close();
    operationCpt->Close();
}

void GuideManager::SetGuideNodeInfo(host::Node& root, const std::string& subIdentity, int32_t indexInList) {
    GuideNodeInfo::SetGuideNodeInfo(root, subIdentity, indexInList);
}

// Gives null when no marker matches the name, sub-identity and list index of the operation, or
// when no marker root is set.
host::Node* GuideManager::FindTarget(const cfg::guide::GuideOperationConfig& op) const {
    if (!markers_) return nullptr;
    GuideNodeInfo* marker = GuideNodeInfo::Find(*markers_, op.NodeName, op.NodeSubIdentity, op.NodeIndexInList);
    return marker ? &marker->GetNode() : nullptr;
}

std::optional<int32_t> GuideManager::LevelBeginGuide(int32_t levelId) const {
    for (const auto* guide : services_.tables->TbGuideConfig().DataList()) {
        // The cast gives null for other kinds of trigger and for a guide without one, so both are
        // passed over. If two guides name the same level, the first in table order wins.
        const auto* trigger = dynamic_cast<const cfg::guide::GuideTriggerLevelBegin*>(guide->Trigger.get());
        if (trigger != nullptr && trigger->LevelId == levelId) return guide->Id;
    }
    return std::nullopt;
}

void GuideManager::TriggerOnMainPanel(int32_t guideId) {
    // Without a mainOnTop function the id is stored, whereas MainShown without one goes ahead, so
    // the guide then waits for the next MainShown.
    if (services_.mainOnTop && services_.mainOnTop()) {
        Trigger(guideId);
        return;
    }
    forMainPanel_.push_back(guideId);
}

void GuideManager::MainShown() {
    if (forMainPanel_.empty() || (services_.mainOnTop && !services_.mainOnTop())) return;
    // The list is emptied before the loop, so an action that calls TriggerOnMainPanel adds to a
    // fresh list and not to the one being walked. Once one id has started a guide, the later ones
    // pass through Trigger into waitingQueue.
    for (const int32_t id : std::exchange(forMainPanel_, {})) Trigger(id);
}

}  // namespace mg
