/*
 * Connects the buttons of both training slots to MouseTrainModel and draws the tab from that
 * model's state. A tap changes the model (Start, Adopt or, through AskClose, Close) and does not
 * redraw by itself: the drawing follows from MouseTrainEvent, from ItemEvent or from the end of
 * the refill countdown, which all run Refresh. Refresh hands each slot to ShowSlot, which switches
 * the slot's parts by its state.
 */
#include "screens/mice/MouseTrainTab.h"

#include "config/GameIds.h"
#include "config/Tables.h"
#include "framework/PageManager.h"
#include "framework/ScreenContext.h"
#include "framework/kit/GeneralConfirmPopCpt.h"
#include "framework/kit/CostButton.h"
#include "framework/kit/CountdownText.h"
#include "host/ui/Button.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "screens/ScreenParts.h"
#include "screens/mice/MouseRowView.h"

#include <string>

namespace mg {

MouseTrainTab::MouseTrainTab(const ScreenContext& context, host::Node& root, const MouseRowView& view)
    : context_(context), root_(root), view_(view),
      model_(std::make_unique<MouseTrainModel>(context.main, context.video)) {
    MainManager& main = context.main;
    // Slots count from 1 in the node names and in the model, while candidates count from 0 in the
    // model and from 1 in the names: the button at "Slot2/Cand1/adoptBtn" calls Adopt(2, 0).
    for (int s = 1; s <= kSlots; ++s) {
        host::Node& slot = *root_.Find("Slot" + std::to_string(s));
        subscriptions_.push_back(PartAt<host::Button>(slot, "startBtn", "button").onClick.Subscribe([this, s] { model_->Start(s); }));
        subscriptions_.push_back(PartAt<host::Button>(slot, "closeBtn", "button").onClick.Subscribe([this, s] { AskClose(s); }));
        for (int c = 0; c < kCandidates; ++c) {
            auto& adopt = PartAt<CostButton>(slot, ("Cand" + std::to_string(c + 1) + "/adoptBtn").c_str(), "cost button");
            subscriptions_.push_back(adopt.GetButton().onClick.Subscribe([this, s, c] { model_->Adopt(s, c); }));
        }
    }
    subscriptions_.push_back(main.MouseTrainEvent.Subscribe([this] { Refresh(); }));
    subscriptions_.push_back(main.ItemEvent.Subscribe([this] { Refresh(); }));  // diamonds colour the prices
    // The subscriptions answer later events only, so the first drawing is asked for here.
    Refresh();
}

void MouseTrainTab::AskClose(int32_t id) {
    const auto slot = model_->SlotOf(id);
    // An adopted candidate is an empty entry, so one adopted out of three leaves 2. An id without
    // a slot also counts 0 and goes straight to Close without a question.
    int left = 0;
    if (slot) {
        for (const auto& c : slot->candidates) left += c.has_value() ? 1 : 0;
    }
    if (left == 0) {
        model_->Close(id);
        return;
    }
    // Candidates not adopted are gone for good: the player confirms first.
    auto* ask = context_.pages.OpenPage<GeneralConfirmPopCpt>(PageName::GeneralConfirmPop);
    // Without the pop-up nothing is closed, and the offer stays as it was.
    if (!ask) return;
    ask->ApplyInfo({"还有" + std::to_string(left) + "只候选斗鼠没有收养，结束后它们会离开。确定结束吗？",
                    [this, id] { model_->Close(id); }, {}, "结束挑选"});
}

void MouseTrainTab::Refresh() {
    for (const auto& slot : model_->Slots()) {
        // The tab draws ids 1 to kSlots; a slot with another id is passed over before its node is
        // looked up and dereferenced.
        if (slot.id < 1 || slot.id > kSlots) continue;
        ShowSlot(*root_.Find("Slot" + std::to_string(slot.id)), slot);
    }
    // The charges come back with the clock, which raises no event: the refill timer's end
    // shows the new count.
    auto& refill = PartAt<CountdownText>(root_, "Slot2/Refill/Time", "countdown");
    // An empty value means there is no next charge to wait for: the refill line is hidden and its
    // countdown stopped.
    const auto next = model_->SecondsToNextCharge();
    PartAt<host::Text>(root_, "Slot2/Charges", "text").text =
        "广告次数 " + std::to_string(model_->VideoCharges()) + "/" + std::to_string(model_->MostVideoCharges());
    root_.Find("Slot2/Refill")->SetActive(next.has_value());
    if (next) {
        // The countdown asks the model each time instead of counting down a copy, and reads 0 once
        // no charge is due. Its end runs Refresh, which starts it again if another charge is still
        // to come.
        refill.Start([this] { return model_->SecondsToNextCharge().value_or(0.0); }, [this] { Refresh(); });
    } else {
        refill.Stop();
    }
}

void MouseTrainTab::ShowSlot(host::Node& node, const MouseTrainModel::Slot& slot) {
    // A slot without a table row gets a numbered title, such as "训练2" for id 2.
    const auto* course = context_.main.Tables().TbMouseTrainConfig().GetOrDefault(slot.id);
    PartAt<host::Text>(node, "Title", "text").text = course ? course->Name : "训练" + std::to_string(slot.id);
    const bool idle = slot.state == MouseTrainModel::State::Idle;
    const bool running = slot.state == MouseTrainModel::State::Running;
    const bool offering = slot.state == MouseTrainModel::State::Offering;
    node.Find("startBtn")->SetActive(idle);
    node.Find("closeBtn")->SetActive(offering);
    node.Find("Timer")->SetActive(running);
    auto& timer = PartAt<CountdownText>(node, "Timer/Time", "countdown");
    if (running) {
        // The id is copied because `slot` refers to an entry of the loop in Refresh, while the
        // countdown goes on afterwards. It looks the slot up anew each time and reads 0 once the
        // slot is no longer running.
        const int32_t id = slot.id;
        timer.Start([this, id] {
            const auto s = model_->SlotOf(id);
            return s && s->state == MouseTrainModel::State::Running ? s->secondsLeft : 0.0;
        });
    } else {
        timer.Stop();
    }
    const double length = context_.main.Tables().TbMouseConst().MouseTarinTime();
    std::string state = idle      ? "训练需 " + CountdownText::Format(length) + "，结束后从三只候选斗鼠中挑选收养"
                        : running ? "训练中，结束后可挑选斗鼠"
                                  : "训练完成，用钻石收养看中的斗鼠";
    PartAt<host::Text>(node, "State", "text").text = state;
    MainManager& main = context_.main;
    for (int c = 0; c < kCandidates; ++c) {
        host::Node& cell = *node.Find("Cand" + std::to_string(c + 1));
        // While offering with the second entry empty, cells 1 and 3 show their mice and cell 2
        // reads "已收养" without icon or button. The size check covers a list shorter than the three
        // cells.
        const bool has = offering && size_t(c) < slot.candidates.size() && slot.candidates[size_t(c)].has_value();
        cell.SetActive(offering);
        cell.Find("Icon")->SetActive(has);
        cell.Find("adoptBtn")->SetActive(has);
        // The cells are reused from one state to the next, so the texts of the last candidate have
        // to be overwritten.
        if (!has) {
            PartAt<host::Text>(cell, "Name", "text").text = offering ? "已收养" : "";
            PartAt<host::Text>(cell, "Level", "text").text = "";
            PartAt<host::Text>(cell, "Attrs", "text").text = "";
            continue;
        }
        const auto& candidate = *slot.candidates[size_t(c)];
        view_.Show(cell, candidate.mouse);
        // Set after Show, which fills the cell's "Level" part too: in the other order the star
        // count would be replaced.
        PartAt<host::Text>(cell, "Level", "text").text = std::to_string(candidate.mouse.star) + "星";
        PartAt<CostButton>(cell, "adoptBtn", "cost button").SetCost("Diamond", candidate.price, [&main] {
            return main.ItemNum(ids::kDiamond);
        });
    }
}

}  // namespace mg
