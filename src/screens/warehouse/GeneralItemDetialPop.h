// The item detail pop-up, opened from any item cell: the item's icon in its grade frame, its
// name, grade, category, amount held and description; for an item a player uses by hand the
// use button (with the amount chooser when more than one can go at once).
#pragma once

#include "framework/PageClass.h"
#include "host/Event.h"
#include "rules/ItemDetailModel.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace host {
class Node;
class Text;
}  // namespace host

namespace mg {

class ItemCell;

class GeneralItemDetialPop final : public PageClass<GeneralItemDetialPop> {
public:
    static constexpr std::string_view kTypeName = "GeneralItemDetialPop";

    // Takes its parts and the buttons "Window/useBtn" and "Window/closeBtn".
    void Init() override;
    // Shows item `itemId` (a row of the item table).
    void ApplyInfo(int32_t itemId);
    int32_t ItemId() const { return model_ ? model_->Id() : 0; }
    // As a tap on the use button: one unit, or the chooser when several can go.
    void AskUse();

private:
    void Show();

    std::unique_ptr<ItemDetailModel> model_;
    ItemCell* cell_ = nullptr;
    host::Text* name_ = nullptr;
    host::Text* quality_ = nullptr;
    host::Text* held_ = nullptr;
    host::Text* desc_ = nullptr;
    host::Node* useBtn_ = nullptr;
    host::Subscription use_, close_, items_;
};

}  // namespace mg
