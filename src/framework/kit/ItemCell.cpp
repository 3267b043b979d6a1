/*
 * Fills one item cell from config rows and routes its tap. Awake must run first: it resolves the
 * parts that SetItem and SetAmount write to unchecked, and saves the template's icon as the
 * placeholder. The lookup by id ends in the SetItem overload that takes rows, which ends in
 * SetAmount, so a change of amount alone leaves frame and icon untouched.
 */
#include "framework/kit/ItemCell.h"

#include "config/Tables.h"
#include "framework/kit/ItemIcons.h"
#include "framework/kit/KitParts.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"
#include "rules/MathTools.h"

namespace mg {

std::unique_ptr<host::Component> ItemCell::Clone() const {
    // Copies share the icon source and the detail opener; a callback given through SetOnTap is not
    // carried over.
    return std::make_unique<ItemCell>(icons_, openDetail_);
}

void ItemCell::Awake() {
    host::Node& node = GetNode();
    frame_ = &kit::Part<host::Image>(node, "", "frame image");
    icon_ = &kit::Part<host::Image>(node, "Icon", "icon image");
    amount_ = &kit::Part<host::Text>(node, "Amount", "amount text");
    outline_ = node.Find("AmountOutline");
    placeholderSprite_ = icon_->sprite;
    placeholderColor_ = icon_->color;
    tap_ = kit::Part<host::Button>(node, "", "button").onClick.Subscribe([this] { Tap(); });
}

void ItemCell::SetItem(const cfg::item::ItemConfig& item, const cfg::common::QualityInfoConfig* quality,
                       double amount) {
    itemId_ = item.Id;
    std::optional<host::Color> colour = quality ? host::Color::FromHex(quality->Color) : std::nullopt;
    frame_->color = colour.value_or(kNeutralFrame);
    std::optional<host::Sprite> sprite = icons_ ? icons_->Icon(item.Icon) : std::nullopt;
    showsArt_ = sprite.has_value();
    if (sprite) {
        icon_->sprite = std::move(sprite);
        icon_->color = host::Color{};
    } else {
        // A cell can be refilled with another item, so the previous art and its tint must be
        // undone here.
        icon_->sprite = placeholderSprite_;
        icon_->color = placeholderColor_;
    }
    SetAmount(amount);
}

void ItemCell::SetItem(const cfg::Tables& tables, int32_t itemId, double amount) {
    const cfg::item::ItemConfig& item = tables.TbItemConfig().Get(itemId);
    SetItem(item, tables.TbQualityInfoConfig().GetOrDefault(item.Quality), amount);
}

void ItemCell::SetAmount(double amount) {
    std::string text = MathTools::GetAbbrevateNum(amount);
    amount_->text = text;
    if (!outline_) return;
    // The outline is made of text copies, inactive ones included, that must read the same as the
    // amount.
    for (host::Text* copy : outline_->GetComponentsInChildren<host::Text>(true)) copy->text = text;
}

void ItemCell::Tap() {
    if (onTap_) {
        onTap_(itemId_);
    } else if (openDetail_ && *openDetail_) {
        (*openDetail_)(itemId_);
    }
}

host::Color ItemCell::FrameColor() const {
    return frame_ ? frame_->color : host::Color{};
}

bool ItemCell::ShowsIcon() const {
    return showsArt_;
}

}  // namespace mg
