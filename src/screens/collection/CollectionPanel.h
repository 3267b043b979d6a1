// The souvenir screen, opened from the headquarters: every souvenir, owned or locked, with its
// icon in its grade colour, stars, perks (now and after the next star), the material the next
// star costs and the star-up button; on top, what the owned souvenirs add to the attributes.
#pragma once

#include "framework/PageClass.h"
#include "host/Event.h"
#include "rules/CollectionPanelModel.h"

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host {
class Node;
class Text;
}  // namespace host

namespace mg {

class RecycleList;

class CollectionPanel final : public PageClass<CollectionPanel> {
public:
    static constexpr std::string_view kTypeName = "CollectionPanel";

    // Finds its parts, fills the list and follows the souvenir and item events.
    void Init() override;
    // As a tap on the star-up button of souvenir `id`.
    void LevelUp(int32_t id);

private:
    void Refresh();
    void Bind(host::Node& row, int index);

    std::unique_ptr<CollectionPanelModel> model_;
    std::vector<CollectionPanelModel::Row> rows_;
    RecycleList* list_ = nullptr;
    host::Text* summary_ = nullptr;
    std::vector<host::Subscription> subscriptions_;
    // The tap of each list row, replaced whenever the row is filled for another souvenir.
    std::unordered_map<host::Node*, host::Subscription> rowTaps_;
};

}  // namespace mg
