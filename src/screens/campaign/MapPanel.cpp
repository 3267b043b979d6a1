/*
 * Clones a chapter's tiles, dots and levels from hidden samples and keeps their colours, words and
 * unlock price up to date. ApplyInfo makes the model, builds the nodes, fills in the states and
 * then scrolls; later events and a return to the page only fill in the states again. The unlock
 * handler and the two refresh methods can run before a chapter is chosen, so they test model_
 * first. The map gives up height to the unlock panel, so ShowUnlock decides the view height that
 * ScrollToFocus reads.
 */
#include "screens/campaign/MapPanel.h"

#include "config/GameIds.h"
#include "framework/PageManager.h"
#include "framework/RedDotHelper.h"
#include "framework/RedDotInfo.h"
#include "framework/ScreenContext.h"
#include "framework/kit/CostButton.h"
#include "framework/kit/GuideNodeInfo.h"
#include "framework/kit/TitleBar.h"
#include "screens/campaign/LevelStateLook.h"
#include "host/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Node.h"
#include "host/ui/ScrollList.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "screens/ScreenParts.h"
#include "screens/campaign/LevelPop.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

namespace mg {

namespace {
// The red-dot leaves of the chapters' unlocks start here: chapter 1 is 41.
constexpr int32_t kChapterBadgeBase = 40;

}  // namespace

void MapPanel::Init() {
    Page::Init();
    PartAt<TitleBar>(GetNode(), "TitleBar", "title bar").SetTitle("地图");
    content_ = GetNode().Find("Map/Content");
    // BuildPath dereferences the three samples without a test, so a missing one must stop the page
    // here. A missing "Map/Content" ends in the same error, at the first sample.
    for (const char* sample : {"Level", "Dot", "Tile"}) {
        host::Node* node = content_ != nullptr ? content_->Find(sample) : nullptr;
        if (node == nullptr) {
            throw std::runtime_error("screen " + GetNode().Path() + ": no sample \"Map/Content/" + sample + "\"");
        }
        node->SetActive(false);
    }
    GetNode().Find("Unlock")->SetActive(false);
    // The map ends above the unlock panel while it shows, and at the template's place otherwise.
    const host::Node& map = *GetNode().Find("Map");
    // The map stretches with its parent, so its size and position encode two gaps. With a size
    // delta of -300 and a y of -50, the top gap is 150 + 50 = 200 and the bottom gap 150 - 50 =
    // 100. They are read once, before ShowUnlock first overwrites the rect they come from.
    mapTop_ = -map.rect.sizeDelta.y / 2.0f - map.rect.localPosition.y;
    mapBottom_ = -map.rect.sizeDelta.y / 2.0f + map.rect.localPosition.y;
    unlock_ = PartAt<CostButton>(GetNode(), "Unlock/unlockBtn", "unlock button").GetButton().onClick.Subscribe([this] {
        if (model_ != nullptr) model_->Unlock();
    });
    // A level event can change any level's look, so it refreshes everything; items matter only to
    // the price and the badge.
    level_ = Context().main.LevelEvent.Subscribe([this] { ShowStates(); });
    items_ = Context().main.ItemEvent.Subscribe([this] { ShowUnlock(); });
}

void MapPanel::PanelBacked() {
    Page::PanelBacked();
    ShowStates();
}

// The order matters: BuildPath needs the new model, ShowStates needs the new nodes, and
// ScrollToFocus needs the map height that ShowStates settles through ShowUnlock.
void MapPanel::ApplyInfo(int32_t chapterId) {
    model_ = std::make_unique<MapPanelModel>(Context().main, chapterId);
    PartAt<TitleBar>(GetNode(), "TitleBar", "title bar").SetTitle(model_->Chapter().name);
    BuildPath();
    ShowStates();
    ScrollToFocus();
}

// Can run again for another chapter: the old copies are destroyed and their pointers dropped
// before new ones are made, while the samples stay for the next build. The tap handlers go with
// their buttons.
void MapPanel::BuildPath() {
    for (host::Node* node : levels_) node->Destroy();
    for (host::Node* node : dots_) node->Destroy();
    for (host::Node* node : tiles_) node->Destroy();
    tiles_.clear();
    levels_.clear();
    dots_.clear();
    taps_.clear();
    const host::Node& map = *GetNode().Find("Map");
    content_->rect.sizeDelta.y = model_->ContentHeight(map.LocalRect().size.y);
    const host::Node& levelSample = *content_->Find("Level");
    const host::Node& dotSample = *content_->Find("Dot");
    const CampaignChapterView chapter = model_->Chapter();
    const host::Node& tileSample = *content_->Find("Tile");
    for (int tile = 0; tile < model_->TileCount(); ++tile) {
        host::Node& copy = content_->AddChild(tileSample.Clone(), 0);  // under the path and the levels
        copy.SetName("Tile" + std::to_string(tile + 1));
        // Tile 0 sits at the bottom and each further copy one tile height higher, the direction in
        // which the path climbs.
        copy.rect.localPosition = {0.0f, MapPanelModel::kTileHeight * static_cast<float>(tile)};
        copy.SetActive(true);
        tiles_.push_back(&copy);
    }
    for (int i = 0; i < model_->LevelCount(); ++i) {
        // The picture draws the path within one copy; dots carry it on to the next copy.
        if (i > 0 && i % MapPanelModel::kLevelsPerTile == 0) {
            const MapPoint from = model_->LevelPoint(i - 1);
            const MapPoint to = model_->LevelPoint(i);
            for (int k = 1; k <= kDotsBetween; ++k) {
                // Divides by one more than the number of dots, so neither end is covered by a dot:
                // four dots fall at 0.2, 0.4, 0.6 and 0.8 of the way between the two levels.
                const float t = static_cast<float>(k) / static_cast<float>(kDotsBetween + 1);
                host::Node& dot = content_->AddChild(dotSample.Clone());
                dot.SetName("Dot" + std::to_string(i) + "_" + std::to_string(k));
                dot.rect.localPosition = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
                dot.SetActive(true);
                dots_.push_back(&dot);
            }
        }
        host::Node& node = content_->AddChild(levelSample.Clone());
        node.SetName("Level" + std::to_string(i + 1));
        const MapPoint at = model_->LevelPoint(i);
        node.rect.localPosition = {at.x, at.y};
        node.SetActive(true);
        GuideNodeInfo::SetGuideNodeInfo(node, std::to_string(chapter.levels[static_cast<size_t>(i)].id), i);
        auto* button = node.GetComponent<host::Button>();
        if (button == nullptr) throw std::runtime_error("screen " + GetNode().Path() + ": the sample \"Level\" is no button");
        // The handler keeps the index, not the state, so the model judges each tap by the state at
        // that moment. Without a level id nothing opens.
        taps_.push_back(button->onClick.Subscribe([this, i] {
            const std::optional<int32_t> levelId = model_->TapLevel(i);
            if (!levelId) return;
            Context().log.Info("选择关卡" + std::to_string(*levelId));
            if (auto* pop = dynamic_cast<LevelPop*>(Context().OpenIfBuilt(PageName::LevelPop))) pop->ApplyInfo(*levelId);
        }));
        levels_.push_back(&node);
    }
}

void MapPanel::ShowStates() {
    if (model_ == nullptr) return;
    const CampaignChapterView chapter = model_->Chapter();
    // Bounded by both lists, since the nodes date from the last BuildPath while the chapter is
    // read afresh.
    for (size_t i = 0; i < levels_.size() && i < chapter.levels.size(); ++i) {
        const CampaignLevelView& level = chapter.levels[i];
        if (auto* image = levels_[i]->GetComponent<host::Image>()) image->color = LevelStateColor(level.state);
        PartAt<host::Text>(*levels_[i], "Title", "text").text = level.title;
        PartAt<host::Text>(*levels_[i], "Plate/Name", "text").text = level.name;
        PartAt<host::Text>(*levels_[i], "State", "text").text = LevelStateText(level.state);
    }
    ShowUnlock();
}

void MapPanel::ShowUnlock() {
    if (model_ == nullptr) return;
    const CampaignChapterView chapter = model_->Chapter();
    host::Node& unlock = *GetNode().Find("Unlock");
    unlock.SetActive(!chapter.unlocked);
    host::Node& map = *GetNode().Find("Map");
    // While the chapter is locked, the bottom gap is at least kUnlockClearance; a larger template
    // gap is kept. A template gap of 100 becomes 250, one of 300 stays.
    const float bottom = chapter.unlocked ? mapBottom_ : std::max(mapBottom_, kUnlockClearance);
    // The reverse of the sums in Init. Gaps of 200 above and 250 below give a size delta of -450
    // and a y of 25, so the top edge stays where it was.
    map.rect.sizeDelta.y = -(mapTop_ + bottom);
    map.rect.localPosition.y = (bottom - mapTop_) / 2.0f;
    if (auto* scroll = map.GetComponent<host::ScrollList>()) scroll->SetOffset(scroll->Offset());  // within the new size
    if (chapter.unlocked) return;
    PartAt<host::Text>(unlock, "Hint", "text").text = chapter.lockHint;
    // A locked chapter further on shows its hint without a button; the button needs both its turn
    // in the order and the previous chapter done.
    unlock.Find("unlockBtn")->SetActive(chapter.nextToUnlock && chapter.previousDone);
    MainManager& main = Context().main;
    PartAt<CostButton>(unlock, "unlockBtn", "unlock button").SetCost("Money", chapter.moneyCost, main.ItemNum(ids::kMoney));
    auto& badge = PartAt<RedDotInfo>(unlock, "unlockBtn/Badge", "badge");
    // ChapterIndex counts from 0, so the first chapter gets 40 + 0 + 1 = 41.
    badge.Id = kChapterBadgeBase + model_->ChapterIndex() + 1;
    badge.Show(RedDotHelper(main).Count(badge.Id));
}

void MapPanel::ScrollToFocus() {
    auto& scroll = PartAt<host::ScrollList>(GetNode(), "Map", "scroll list");
    const float view = GetNode().Find("Map")->LocalRect().size.y;
    const float height = content_->rect.sizeDelta.y;
    // The content's top is offset 0; the path climbs from its bottom.
    const float fromTop = height - model_->LevelPoint(model_->FocusIndex()).y;
    // A scroll still under way would carry the view off the focus again.
    scroll.StopMovement();
    // Puts the focus level in the middle of the view. With a height of 2000, a level at y 300 and
    // a view of 800, the offset is 1700 - 400 = 1300. A level at y 1900 would give -300, so the
    // offset stays at 0, the top.
    scroll.SetOffset(std::max(0.0f, fromTop - view / 2.0f));
}

}  // namespace mg
