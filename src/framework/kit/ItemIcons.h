// The item icons of "SpriteAtlas/ItemIconAtlas.spriteatlas", sprite "Icon_" + the item's Icon.
// Until the sheet or one of its sprites exists, an icon is missing: the cell shows its neutral
// placeholder and the gap is logged once per sheet and per sprite, not once per cell.
#pragma once

#include "host/ui/SpriteSheet.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace host {
class Log;
}

namespace mg {

class AddressManager;

class ItemIcons {
public:
    static constexpr const char* kAtlas = "SpriteAtlas/ItemIconAtlas.spriteatlas";
    static constexpr const char* kPrefix = "Icon_";

    ItemIcons(AddressManager& addresses, host::Log& log) : addresses_(addresses), log_(log) {}

    // The sprite of an item whose Icon column is `icon`; none while the art is missing.
    std::optional<host::Sprite> Icon(std::string_view icon);

private:
    AddressManager& addresses_;
    host::Log& log_;
    bool sheetLooked_ = false;
    std::shared_ptr<const host::SpriteSheet> sheet_;
    std::set<std::string, std::less<>> missing_;
};

}  // namespace mg
