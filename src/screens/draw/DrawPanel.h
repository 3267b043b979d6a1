// The draw screen (宝库, page DrawPanel): a tab per coin pool (a padlock while the pool before
// it is not complete, a badge while its coin is held), and the pool shown with its picture,
// the collection progress, the guarantee counters, the coins held, the odds button, the single
// and ten-draw buttons with their price and the free video draw. DrawPanelModel holds the
// rules behind the buttons; the screen follows the draw and inventory events.
#pragma once

#include "features/DrawPanelModel.h"
#include "framework/PageClass.h"
#include "host/Event.h"

#include <memory>
#include <vector>

namespace host {
class Node;
class Text;
}  // namespace host

namespace mg {

class CostButton;
class RedDotInfo;

class DrawPanel final : public PageClass<DrawPanel> {
public:
    static constexpr std::string_view kTypeName = "DrawPanel";

    // Takes the title bar, makes a tab per pool from the hidden sample "Pools/Pool" (named
    // "Pools/Pool1"…), and wires "Card/prevBtn", "Card/nextBtn", "Card/oddsBtn",
    // "Card/oneBtn", "Card/tenBtn" and "Card/videoBtn".
    void Init() override;
    void PanelBacked() override;

    const DrawPanelModel* Model() const { return model_.get(); }

private:
    // Shows the pool the model points at and the state of every tab.
    void Refresh();
    void TapPool(int index);
    void Text(const char* path, const std::string& text);

    std::unique_ptr<DrawPanelModel> model_;
    std::vector<host::Node*> tabs_;
    std::vector<RedDotInfo*> badges_;
    CostButton* one_ = nullptr;
    CostButton* ten_ = nullptr;
    std::vector<host::Subscription> subscriptions_;
};

}  // namespace mg
