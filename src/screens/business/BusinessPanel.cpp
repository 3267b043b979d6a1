#include "screens/business/BusinessPanel.h"

#include "config/GameIds.h"
#include "framework/AddressManager.h"
#include "framework/ScreenContext.h"
#include "framework/kit/CostButton.h"
#include "framework/kit/PadlockOverlay.h"
#include "framework/kit/ProgressBar.h"
#include "framework/kit/RecycleList.h"
#include "framework/kit/TitleBar.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "rules/NumberText.h"
#include "screens/ScreenParts.h"

#include <cmath>
#include <string>

namespace mg {

void BusinessPanel::Init() {
    Page::Init();
    host::Node& root = GetNode();
    model_ = std::make_unique<BusinessModel>(Context().main);
    PartAt<TitleBar>(root, "TitleBar", "title bar").SetTitle("商业");
    list_ = &PartAt<RecycleList>(root, "List", "recycle list");
    list_->SetRowIdentity([this](int i) { return i < int(rows_.size()) ? std::to_string(rows_[size_t(i)].id) : ""; });
    list_->SetBinder([this](host::Node& row, int i) { Bind(row, i); });
    MainManager& main = Context().main;
    subscriptions_.push_back(main.IndustryEvent.Subscribe([this] { Refresh(); }));
    // Money decides which costs show red; a deed received unlocks an industry.
    subscriptions_.push_back(main.ItemEvent.Subscribe([this] { Refresh(); }));
    Refresh();
}

void BusinessPanel::Refresh() {
    rows_ = model_->Industries();
    list_->SetCount(int(rows_.size()));
}

void BusinessPanel::Update(const host::FrameTime&) {
    // The cycles run on the clock, with no event between payments: the bars follow each frame.
    for (int i = 0; i < int(rows_.size()); ++i) {
        host::Node* row = list_->RowAt(i);
        if (!row || !rows_[size_t(i)].unlocked) continue;
        const float progress = model_->CycleProgress(rows_[size_t(i)].id);
        PartAt<ProgressBar>(*row, "Bar", "progress bar").SetValue(progress, 1.0);
        PartAt<host::Text>(*row, "Bar/Text", "text").text = std::to_string(int(progress * 100.0f)) + "%";
    }
}

void BusinessPanel::Bind(host::Node& row, int index) {
    if (index < 0 || index >= int(rows_.size())) return;
    const auto& r = rows_[size_t(index)];
    auto& icon = PartAt<host::Image>(row, "Icon", "image");
    if (auto atlas = Context().addresses.GetSpriteAtlas("SpriteAtlas/BusinessAtlas.spriteatlas")) {
        if (auto sprite = atlas->GetSprite("industry_" + std::to_string(r.id))) icon.sprite = std::move(sprite);
    }
    PartAt<host::Text>(row, "Name", "text").text = r.name + "  Lv." + std::to_string(r.level) + "/" + std::to_string(r.maxLevel);
    PartAt<host::Text>(row, "Detail", "text").text =
        "每轮收入 " + NumberText(r.income) + "  每轮 " + std::to_string(int(std::lround(r.cycle))) + "秒";
    const float progress = model_->CycleProgress(r.id);
    PartAt<ProgressBar>(row, "Bar", "progress bar").SetValue(progress, 1.0);
    PartAt<host::Text>(row, "Bar/Text", "text").text = r.unlocked ? std::to_string(int(progress * 100.0f)) + "%" : "";
    auto& button = PartAt<CostButton>(row, "levelBtn", "cost button");
    button.GetNode().SetActive(r.canLevel);
    MainManager& main = Context().main;
    if (r.canLevel) button.SetCost("Money", r.nextCost, [&main] { return main.ItemNum(ids::kMoney); });
    auto& lock = PartAt<PadlockOverlay>(row, "Lock", "padlock");
    if (r.unlocked) {
        lock.Unlock();
    } else {
        lock.Lock(r.lockHint.empty() ? "尚未解锁" : r.lockHint);
    }
    const int32_t id = r.id;
    rowTaps_[&row] = button.GetButton().onClick.Subscribe([this, id] { model_->LevelUp(id); });
}

}  // namespace mg
