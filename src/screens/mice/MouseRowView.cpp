/*
 * Writes one mouse into a list row, so the mice tabs share the same icon, name, level and
 * attribute texts. The sprite sheet is fetched once at construction, and the attribute names must
 * be set before Show meets a row with an Attrs text.
 */
#include "screens/mice/MouseRowView.h"

#include "framework/AddressManager.h"
#include "host/ui/Image.h"
#include "host/ui/Node.h"
#include "host/ui/SpriteSheet.h"
#include "host/ui/Text.h"

namespace mg {

MouseRowView::MouseRowView(AddressManager& addresses)
    : sheet_(addresses.GetSpriteAtlas("SpriteAtlas/MouseAtlas.spriteatlas")) {}

std::string MouseRowView::NameText(const MouseRosterModel::MouseRow& mouse) {
    return mouse.name + (mouse.isMan ? "（公）" : "（母）");
}

std::string MouseRowView::AttrsText(const MouseRosterModel::MouseRow& mouse, bool twoLines) const {
    std::string out;
    for (size_t i = 0; i < MouseRosterModel::kAttributes; ++i) {
        // In two-line mode the break falls before the third value: four attributes become two
        // lines of two.
        if (i > 0) out += (twoLines && i == 2) ? "\n" : "  ";
        out += names_[i] + " " + std::to_string(mouse.values[i]);
    }
    return out;
}

// Parts a row template lacks are skipped, so differing rows can use it. An unknown star sprite
// leaves the icon unchanged.
void MouseRowView::Show(host::Node& row, const MouseRosterModel::MouseRow& mouse) const {
    if (host::Node* icon = row.Find("Icon")) {
        auto* image = icon->GetComponent<host::Image>();
        if (image && sheet_) {
            if (auto sprite = sheet_->GetSprite("mouse_" + std::to_string(mouse.star))) image->sprite = std::move(sprite);
        }
    }
    if (host::Node* n = row.Find("Name"); n && n->GetComponent<host::Text>()) n->GetComponent<host::Text>()->text = NameText(mouse);
    if (host::Node* n = row.Find("Level"); n && n->GetComponent<host::Text>()) {
        n->GetComponent<host::Text>()->text = std::to_string(mouse.star) + "星  Lv." + std::to_string(mouse.level);
    }
    if (host::Node* n = row.Find("Attrs"); n && n->GetComponent<host::Text>()) n->GetComponent<host::Text>()->text = AttrsText(mouse, true);
}

}  // namespace mg
