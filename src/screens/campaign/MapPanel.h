// A chapter's map, opened from the chapter's map button on the campaign screen: the chapter's
// levels along a path that winds up the map background (grey and locked, orange and open, green
// and won), scrolling when they do not fit; a tap on an open or won level opens the level
// pop-up. While the chapter is locked, its unlock with the fame and money it needs, and the
// badge that lights once the player can pay.
#pragma once

#include "framework/PageClass.h"
#include "host/Event.h"
#include "rules/MapPanelModel.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace host {
class Node;
}

namespace mg {

class MapPanel final : public PageClass<MapPanel> {
public:
    static constexpr std::string_view kTypeName = "MapPanel";
    static constexpr float kUnlockClearance = 250.0f;  // the map's bottom edge above the unlock panel
    static constexpr int kDotsBetween = 4;  // path dots from one copy of the picture to the next

    // Takes the title bar, the map ("Map" with the samples "Content/Level", "Content/Dot" and
    // "Content/Tile", a copy of the map picture)
    // and the unlock panel ("Unlock").
    void Init() override;
    void PanelBacked() override;
    // Shows chapter `chapterId` (a row of the chapter table).
    void ApplyInfo(int32_t chapterId);
    const MapPanelModel* Model() const { return model_.get(); }

private:
    void BuildPath();
    void ShowStates();
    void ShowUnlock();
    void ScrollToFocus();

    std::unique_ptr<MapPanelModel> model_;
    host::Node* content_ = nullptr;
    std::vector<host::Node*> levels_;
    std::vector<host::Node*> dots_;
    std::vector<host::Node*> tiles_;
    float mapTop_ = 0;     // the template's gaps above and below the map
    float mapBottom_ = 0;
    std::vector<host::Subscription> taps_;
    host::Subscription level_;
    host::Subscription items_;
    host::Subscription unlock_;
};

}  // namespace mg
