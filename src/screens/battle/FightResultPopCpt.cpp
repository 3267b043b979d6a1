// The fight-result pop-up: its texts, reward cells and the way back.
#include "screens/battle/FightResultPopCpt.h"

#include "framework/PageManager.h"
#include "framework/ScreenContext.h"
#include "framework/kit/ItemCell.h"
#include "host/ui/Button.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "screens/ScreenParts.h"

#include <string>

namespace mg {

// Every text and slot is emptied here, so the page shows nothing of a result until ApplyInfo fills
// it.
void FightResultPopCpt::Init() {
    Page::Init();
    close_ = PartAt<host::Button>(GetNode(), "Window/closeBtn", "button").onClick.Subscribe([this] { Leave(); });
    // The loop counts from 0 but the slot nodes are named from 1, so i = 0 is "Item1"; Show uses
    // the same shift.
    for (int i = 0; i < kRewardSlots; ++i) {
        GetNode().Find("Window/Reward/Item" + std::to_string(i + 1))->SetActive(false);
    }
    PartAt<host::Text>(GetNode(), "Window/Title", "text").text.clear();
    PartAt<host::Text>(GetNode(), "Window/Losses", "text").text.clear();
}

// All the fields must be set before Show, which builds the view from them. Losses told earlier
// through SetLosses are already in lost_ and are included.
void FightResultPopCpt::ApplyInfo(bool win, FightType type, int32_t id) {
    applied_ = true;
    win_ = win;
    type_ = type;
    id_ = id;
    // The level pop-up the fight was started from has served its purpose; it goes now, so its
    // frame does not show around the result.
    if (type_ == FightType::Main) {
        // GetPage may give none, in which case there is nothing to close.
        if (Page* level = Context().pages.GetPage(PageName::LevelPop)) Context().pages.ClosePop(*level);
    }
    Show();
}

// The losses may come before or after the outcome. Before it they are only kept; after it the page
// is drawn again with them.
void FightResultPopCpt::SetLosses(std::vector<SoldierPair> lost) {
    lost_ = std::move(lost);
    if (applied_) Show();
}

// The view is rebuilt whole from the stored outcome and losses, and every part is written again,
// so running it twice leaves nothing stale.
void FightResultPopCpt::Show() {
    const MainManager& main = Context().main;
    view_ = FightResultModel::Make(main.Tables(), main.Player(), win_, type_, id_, lost_);
    auto& title = PartAt<host::Text>(GetNode(), "Window/Title", "text");
    title.text = view_.title;
    title.color = win_ ? host::Color{1.0f, 0.9f, 0.5f, 1.0f} : host::Color{0.85f, 0.85f, 0.85f, 1.0f};
    PartAt<host::Text>(GetNode(), "Window/Subtitle", "text").text = view_.subtitle;
    PartAt<host::Text>(GetNode(), "Window/RewardNote", "text").text = view_.rewardNote;
    PartAt<host::Text>(GetNode(), "Window/Hint", "text").text = view_.hint;
    for (int i = 0; i < kRewardSlots; ++i) {
        host::Node& slot = *GetNode().Find("Window/Reward/Item" + std::to_string(i + 1));
        // With two rewards, slots 0 and 1 show and 2 to 4 are hidden. A reward past kRewardSlots
        // gets no cell.
        const bool used = i < static_cast<int>(view_.rewards.size());
        slot.SetActive(used);
        if (!used) continue;
        const ItemBase& item = view_.rewards[static_cast<size_t>(i)];
        PartAt<ItemCell>(slot, "Cell", "item cell").SetItem(main.Tables(), item.id, item.num);
    }
    std::string losses;
    // The line break goes before each line but the first, so "a" and "b" give "a\nb" with no break
    // at the end.
    for (const std::string& line : view_.losses) losses += (losses.empty() ? "" : "\n") + line;
    PartAt<host::Text>(GetNode(), "Window/Losses", "text").text = losses.empty() ? view_.lossNote : losses;
}

void FightResultPopCpt::Leave() { CloseSelf(); }

}  // namespace mg
