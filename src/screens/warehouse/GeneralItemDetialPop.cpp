/*
 * Shows one item's card and lets the player use the item. Init binds the parts and draws once
 * without a model; ApplyInfo then builds the model for an item and draws again through the same
 * Show, which also runs on the item event so the card follows grants and spends. A use goes to the
 * model, either directly or from the slider's callback.
 */
#include "screens/warehouse/GeneralItemDetialPop.h"

#include "framework/PageManager.h"
#include "framework/ScreenContext.h"
#include "framework/kit/ItemCell.h"
#include "framework/kit/SliderPopCpt.h"
#include "host/ui/Button.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "screens/ScreenParts.h"

namespace mg {

void GeneralItemDetialPop::Init() {
    Page::Init();
    host::Node& root = GetNode();
    cell_ = &PartAt<ItemCell>(root, "Window/Item", "item cell");
    // The cell of the pop-up itself opens nothing more.
    cell_->SetOnTap([](int32_t) {});
    name_ = &PartAt<host::Text>(root, "Window/Name", "text");
    quality_ = &PartAt<host::Text>(root, "Window/Quality", "text");
    held_ = &PartAt<host::Text>(root, "Window/Held", "text");
    desc_ = &PartAt<host::Text>(root, "Window/Desc", "text");
    useBtn_ = root.Find("Window/useBtn");
    use_ = PartAt<host::Button>(root, "Window/useBtn", "button").onClick.Subscribe([this] { AskUse(); });
    close_ = PartAt<host::Button>(root, "Window/closeBtn", "button").onClick.Subscribe([this] { CloseSelf(); });
    items_ = Context().main.ItemEvent.Subscribe([this] { Show(); });
    Show();
}

// Needs Init first, since Show writes through the part pointers found there. A further call
// replaces the model and so the item shown.
void GeneralItemDetialPop::ApplyInfo(int32_t itemId) {
    model_ = std::make_unique<ItemDetailModel>(Context().main, itemId);
    Show();
}

void GeneralItemDetialPop::Show() {
    if (!model_) {
        // Opened without an item (the page list's own check): an empty card.
        name_->text.clear();
        quality_->text.clear();
        held_->text.clear();
        desc_->text.clear();
        useBtn_->SetActive(false);
        return;
    }
    cell_->SetItem(Context().main.Tables(), model_->Id(), model_->Held());
    name_->text = model_->Name();
    const std::string type = model_->TypeText();
    // An item without a category text shows its grade alone, with no empty label behind it.
    quality_->text = model_->QualityText() + (type.empty() ? "" : "   类别：" + type);
    held_->text = model_->HeldText();
    desc_->text = model_->Desc();
    useBtn_->SetActive(model_->Usable());
}

void GeneralItemDetialPop::AskUse() {
    if (!model_) return;
    const int64_t most = model_->MostUsable();
    // With 0 or 1 there is no amount to choose, so one unit is asked for at once; with 5 the
    // slider opens instead.
    if (most <= 1) {
        model_->Use(1);  // refused when none is held: the model tips why
        return;
    }
    auto* pop = Context().pages.OpenPage<SliderPopCpt>(PageName::SliderPop);
    if (!pop) return;
    pop->ApplyInfo({1, most, 1, 1, [this](int64_t n) { model_->Use(n); }, "使用数量"});
}

}  // namespace mg
