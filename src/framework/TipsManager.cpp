/*
 * Runs two independent channels, tips and money, through the same code. ShowTip and ShowMoney only
 * queue a text; Update lets Step take at most one from each queue per frame and hand it to Show.
 * Each row moves between the channel's idle and showing lists, so a row missing from one is in the
 * other.
 */
#include "framework/TipsManager.h"

#include "framework/TipTextItemCpt.h"
#include "host/ui/FrameTime.h"
#include "host/ui/Node.h"

#include <stdexcept>

namespace mg {

std::unique_ptr<host::Component> TipsManager::Clone() const {
    auto copy = std::make_unique<TipsManager>(localize_);
    copy->tipsItemPath = tipsItemPath;
    copy->moneyItemPath = moneyItemPath;
    copy->startPosPath = startPosPath;
    copy->moneyPosPath = moneyPosPath;
    return copy;
}

void TipsManager::MakeRows(host::Node* sample, std::vector<TipTextItemCpt*>& into) {
    for (size_t i = 0; i < kRows; ++i) {
        host::Node& row = GetNode().AddChild(sample->Clone());
        row.SetName(sample->Name() + std::to_string(i));
        row.SetActive(false);
        auto* item = row.GetComponent<TipTextItemCpt>();
        if (!item) throw std::runtime_error("tips: the row sample " + sample->Path() + " has no TipTextItemCpt");
        into.push_back(item);
    }
}

void TipsManager::Awake() {
    instance = this;
    host::Node& self = GetNode();
    TipsItem = self.Find(tipsItemPath);
    MoneyItem = self.Find(moneyItemPath);
    startPos = self.Find(startPosPath);
    MoneyPos = self.Find(moneyPosPath);
    if (!TipsItem || !MoneyItem || !startPos || !MoneyPos) {
        throw std::runtime_error("tips manager " + self.Path() + ": its template needs \"" + tipsItemPath + "\", \"" +
                                 moneyItemPath + "\", \"" + startPosPath + "\" and \"" + moneyPosPath + "\"");
    }
    TipsItem->SetActive(false);
    MoneyItem->SetActive(false);
    MakeRows(TipsItem, pool);
    MakeRows(MoneyItem, pool1);
}

void TipsManager::OnDestroy() {
    // A manager awakened later may already have taken over the static, and destroying the older
    // one must not clear it.
    if (instance == this) instance = nullptr;
}

void TipsManager::ShowTip(std::string content) {
    // Only waiting texts count towards the limit, not those on screen; a seventh waiting tip is
    // discarded silently.
    if (waitingTips.size() < kTipQueueLimit) waitingTips.push_back(std::move(content));
}

void TipsManager::ShowTipL10N(int id) {
    if (!localize_) throw std::logic_error("the tips have no text lookup for text id " + std::to_string(id));
    ShowTip(localize_(id));
}

void TipsManager::ShowMoney(std::string content) {
    if (waitingTips1.size() < kMoneyQueueLimit) waitingTips1.push_back(std::move(content));
}

void TipsManager::Update(const host::FrameTime& time) {
    // Channel holds references, so although it is passed by value, Step and Show change the
    // manager's own lists and times.
    Step(Channel{startPos, pool, showingTips, waitingTips, showTipLastTime}, time.time);
    Step(Channel{MoneyPos, pool1, showingTips1, waitingTips1, showTipLastTime1}, time.time);
}

void TipsManager::Step(Channel channel, double now) {
    // The comparison is strict: after a show at 10.0 the next text waits for the first frame later
    // than 10.3.
    if (now - channel.lastShow > kInterval && !channel.waiting.empty()) {
        channel.lastShow = now;
        std::string text = std::move(channel.waiting.front());
        channel.waiting.pop_front();
        Show(channel, text, now);
    }
    // Rows are appended with now + kLife, so the front has the earliest deadTime and the loop can
    // stop at the first live row. A text shown at 10.0 goes on the first frame at or after 11.5,
    // unless its row is taken earlier.
    while (!channel.showing.empty() && now >= channel.showing.front()->deadTime) {
        TipTextItemCpt* row = channel.showing.front();
        channel.showing.erase(channel.showing.begin());
        row->Close();
        channel.idle.push_back(row);
    }
}

void TipsManager::Show(Channel channel, const std::string& text, double now) {
    TipTextItemCpt* row = nullptr;
    if (!channel.idle.empty()) {
        row = channel.idle.back();
        channel.idle.pop_back();
    } else {
        // All rows are on screen: the oldest is taken for the new text.
        row = channel.showing.front();
        channel.showing.erase(channel.showing.begin());
    }
    // The new row is not in the list yet, so only the older rows make room; it is appended last to
    // keep the list oldest first.
    for (TipTextItemCpt* shown : channel.showing) shown->MoveUp();
    row->ApplyInfo(text, channel.start->WorldPosition(), now + kLife);
    channel.showing.push_back(row);
}

}  // namespace mg
