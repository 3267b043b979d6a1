// Every picture and battle actor the tables name, each with the row that names it, and the
// check that they all resolve through the address manager, so a designer who renames an icon
// or adds a row without its picture hears which name is missing and who asked for it.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace cfg {
class Tables;
}

namespace mg {

class AddressManager;

// One name the data refers to: a sprite of a sheet, or a template ("Cat/…", "Particles/…").
struct ArtReference {
    std::string sheet;     // sheet address; empty for a template
    std::string name;      // the sprite's name, or the template's address
    std::string from;      // who names it, e.g. "item_tbitemconfig 10001 Icon"
    std::vector<std::string> animations;                 // a template: animations it must have
    std::vector<std::pair<std::string, std::vector<std::string>>> events;  // animation → events in order
};

class ArtReferences {
public:
    static constexpr const char* kItemIconAtlas = "SpriteAtlas/ItemIconAtlas.spriteatlas";
    static constexpr const char* kMouseAtlas = "SpriteAtlas/MouseAtlas.spriteatlas";
    static constexpr const char* kCatRoleAtlas = "SpriteAtlas/CatRoleAtlas.spriteatlas";
    static constexpr const char* kBusinessAtlas = "SpriteAtlas/BusinessAtlas.spriteatlas";
    static constexpr const char* kDrawAtlas = "SpriteAtlas/DrawAtlas.spriteatlas";

    // Item icons ("Icon_" + Icon), souvenir cards, soldier portraits and actors (of the player's
    // kinds and of every enemy group), mouse pictures per star and skin, guide portraits,
    // industry and goods emblems, pool pictures and the fight cloud.
    static std::vector<ArtReference> FromTables(const cfg::Tables& tables);
    // One line per reference that does not resolve (or whose template is broken or lacks an
    // animation or event), naming the sheet or template, the name and who asked for it.
    static std::vector<std::string> Missing(const std::vector<ArtReference>& references, AddressManager& addresses);
};

}  // namespace mg
