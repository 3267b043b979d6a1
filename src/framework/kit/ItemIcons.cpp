/*
 * Looks up item sprites in an atlas that is fetched at the first request and kept, with each gap
 * reported once.
 */
#include "framework/kit/ItemIcons.h"

#include "framework/AddressManager.h"
#include "host/Log.h"

#include <exception>

namespace mg {

std::optional<host::Sprite> ItemIcons::Icon(std::string_view icon) {
    if (!sheetLooked_) {
        // Set before the attempt, so a load that throws or yields nothing is not tried again by
        // this object.
        sheetLooked_ = true;
        try {
            sheet_ = addresses_.GetSpriteAtlas(kAtlas);
            if (!sheet_) log_.Error(std::string("item icons: ") + kAtlas + " is not a sprite sheet; cells show a placeholder");
        } catch (const std::exception& e) {
            log_.Error(std::string("item icons: ") + e.what() + "; cells show a placeholder");
        }
    }
    if (!sheet_) return std::nullopt;
    std::string name = kPrefix + std::string(icon);
    std::optional<host::Sprite> sprite = sheet_->GetSprite(name);
    // insert reports true just for a new name, which keeps repeats out of the log.
    if (!sprite && missing_.insert(name).second) {
        log_.Error("item icons: " + std::string(kAtlas) + " has no sprite " + name + "; its cells show a placeholder");
    }
    return sprite;
}

}  // namespace mg
