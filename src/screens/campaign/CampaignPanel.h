// The campaign screen: the chapters one under the other in a scrolling list, each with its
// levels as buttons (grey and locked, orange and open, green and won) and, while locked, the
// padlock with what unlocks it and the unlock button with its money cost. A tap on an open or
// won level opens the level pop-up. The second tab holds the bounties.
#pragma once

#include "framework/PageClass.h"
#include "host/Event.h"
#include "rules/CampaignPanelModel.h"
#include "screens/campaign/CampaignOfferRoot.h"

#include <map>
#include <memory>
#include <vector>

namespace host {
class Node;
}

namespace mg {

class RecycleList;

class CampaignPanel final : public PageClass<CampaignPanel> {
public:
    static constexpr std::string_view kTypeName = "CampaignPanel";
    static constexpr int kLevelSlots = 10;  // level buttons "Levels/Level1".."Level10" of a chapter row

    // Takes the title bar ("TitleBar") and the chapter list ("List").
    void Init() override;
    void PanelBacked() override;

    static constexpr int kChapterTab = 0;
    static constexpr int kOfferTab = 1;

    const CampaignPanelModel* Model() const { return model_.get(); }
    const CampaignOfferRoot* Offers() const { return offers_.get(); }

private:
    void BindChapter(host::Node& row, int index);
    void WireRow(host::Node& row);
    void TapLevel(host::Node& row, int slot);
    void ShowTab(int index);

    std::unique_ptr<CampaignPanelModel> model_;
    RecycleList* list_ = nullptr;
    std::map<const host::Node*, int> rowChapter_;  // which chapter a reused row shows now
    std::vector<host::Subscription> rowTaps_;
    host::Subscription level_;
    host::Subscription items_;
    std::unique_ptr<CampaignOfferRoot> offers_;  // the bounty tab ("Offers")
    host::Subscription tab_;
};

}  // namespace mg
