// One item as every screen shows it (rewards, warehouse, shop, costs): a square in the colour
// of the item's quality, the icon in the middle and the abbreviated amount at the bottom right
// with a dark outline. A tap opens the item's detail: the cell's own callback if it was given
// one, else the game's item-detail opener.
#pragma once

#include "host/Event.h"
#include "host/ui/Component.h"
#include "host/ui/Geometry.h"
#include "host/ui/SpriteSheet.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace cfg {
class Tables;
namespace common {
class QualityInfoConfig;
}
namespace item {
class ItemConfig;
}
}  // namespace cfg

namespace host {
class Image;
class Text;
}  // namespace host

namespace mg {

class ItemIcons;

class ItemCell final : public host::Component {
public:
    using TapHandler = std::function<void(int32_t itemId)>;

    // `icons` may be none (no icons at all); `openDetail` is what a tap does when the cell has
    // no callback of its own (it may be empty).
    ItemCell(std::shared_ptr<ItemIcons> icons, std::shared_ptr<const TapHandler> openDetail)
        : icons_(std::move(icons)), openDetail_(std::move(openDetail)) {}

    // The frame colour of an item whose quality has no row or an unreadable colour.
    static constexpr host::Color kNeutralFrame{0.62f, 0.62f, 0.62f, 1.0f};

    std::string_view TypeName() const override { return "ItemCell"; }
    std::unique_ptr<host::Component> Clone() const override;
    void Awake() override;
    void OnDestroy() override { tap_.Reset(); }

    // Shows `item` with the colour of its quality row (none: the neutral frame) and `amount`.
    void SetItem(const cfg::item::ItemConfig& item, const cfg::common::QualityInfoConfig* quality, double amount);
    // As above with the rows of the game's tables; an id without an item row is an error.
    void SetItem(const cfg::Tables& tables, int32_t itemId, double amount);
    void SetAmount(double amount);
    void SetOnTap(TapHandler onTap) { onTap_ = std::move(onTap); }
    // What a tap does: the cell's callback, else the item-detail opener.
    void Tap();

    int32_t ItemId() const { return itemId_; }
    host::Color FrameColor() const;
    // The item's own art is shown (not the placeholder).
    bool ShowsIcon() const;

private:
    std::shared_ptr<ItemIcons> icons_;
    std::shared_ptr<const TapHandler> openDetail_;
    TapHandler onTap_;
    host::Subscription tap_;
    host::Image* frame_ = nullptr;
    host::Image* icon_ = nullptr;
    host::Text* amount_ = nullptr;
    host::Node* outline_ = nullptr;
    // The icon's look from the template: the placeholder while the art is missing.
    std::optional<host::Sprite> placeholderSprite_;
    host::Color placeholderColor_;
    int32_t itemId_ = 0;
    bool showsArt_ = false;
};

}  // namespace mg
