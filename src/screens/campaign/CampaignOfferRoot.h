// The bounty tab of the campaign screen: the offers list (difficulty, enemy army, reward, the
// fight button or the completed mark), the refresh button with the day's free refreshes, the
// video-paid refresh once they are used up, and the time to the next automatic rebuild. The
// campaign screen makes it from its template and shows it when its tab is chosen.
#pragma once

#include "host/Event.h"
#include "rules/OfferPanelModel.h"

#include <map>
#include <memory>
#include <vector>

namespace host {
class Node;
class SpriteSheet;
}  // namespace host

namespace mg {

class RecycleList;
struct ScreenContext;

class CampaignOfferRoot {
public:
    static constexpr int kEnemySlots = 3;   // "Enemy/Enemy1".."Enemy3" of a row
    static constexpr int kRewardSlots = 3;  // "Enemy/Item1".."Item3" of a row

    // `root` is the made "UI/CampaignOfferRoot" template.
    CampaignOfferRoot(const ScreenContext& context, host::Node& root);
    CampaignOfferRoot(const CampaignOfferRoot&) = delete;
    CampaignOfferRoot& operator=(const CampaignOfferRoot&) = delete;

    void SetActive(bool shown);
    const OfferPanelModel& Model() const { return *model_; }

private:
    void ShowAll();
    void ShowButtons();
    void BindRow(host::Node& row, int index);
    void WireRow(host::Node& row);

    const ScreenContext& context_;
    host::Node& root_;
    std::unique_ptr<OfferPanelModel> model_;
    RecycleList* list_ = nullptr;
    std::shared_ptr<const host::SpriteSheet> catIcons_;
    std::map<const host::Node*, int> rowOffer_;  // which bounty a reused row shows now
    std::vector<host::Subscription> rowTaps_;
    int shownCount_ = -1;  // entries the list was last given
    std::vector<host::Subscription> taps_;
    host::Subscription offers_;
};

}  // namespace mg
