// The team line-up, opened from the headquarters' soldier tab: every unlocked soldier kind with
// its reserve and team count, steppers and a slider that move soldiers between the two within
// what the rules allow, and the team's total attack and hit points as they change.
#pragma once

#include "framework/PageClass.h"
#include "host/Event.h"
#include "rules/HeadQuartersModel.h"

#include <cstdint>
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

class TeamManagePop final : public PageClass<TeamManagePop> {
public:
    static constexpr std::string_view kTypeName = "TeamManagePop";

    // Finds "Window/Team/Text", the list "Window/List" and "Window/closeBtn"; follows the team,
    // soldier and training events.
    void Init() override;

private:
    void Refresh();
    void Bind(host::Node& row, int index);

    std::unique_ptr<HeadQuartersModel> model_;
    std::vector<HeadQuartersModel::SoldierRow> kinds_;
    host::Text* teamText_ = nullptr;
    host::Text* empty_ = nullptr;
    RecycleList* list_ = nullptr;
    std::vector<host::Subscription> subscriptions_;
    // The controls of each list row, replaced whenever the row is filled for another kind.
    std::unordered_map<host::Node*, std::vector<host::Subscription>> rowTaps_;
};

}  // namespace mg
