// An industry's details, opened from its row on the business screen: its emblem, level, income
// per cycle now and at the next level, the cycle time, and the level-up at its cost; a locked
// industry shows the deed that unlocks it instead. It follows the industry and item events.
#pragma once

#include "framework/PageClass.h"
#include "host/Event.h"
#include "rules/BusinessModel.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace host {
class Node;
class Text;
}  // namespace host

namespace mg {

class CostButton;

class IndustryPop final : public PageClass<IndustryPop> {
public:
    static constexpr std::string_view kTypeName = "IndustryPop";

    // Finds its parts under "Window" and follows the industry and item events.
    void Init() override;
    // Shows industry `id` (a row of the industry table).
    void ApplyInfo(int32_t id);
    int32_t IndustryId() const { return id_; }

private:
    void Show();

    std::unique_ptr<BusinessModel> model_;
    int32_t id_ = 0;
    host::Node* icon_ = nullptr;
    host::Text* name_ = nullptr;
    host::Text* level_ = nullptr;
    host::Text* desc_ = nullptr;
    host::Text* income_ = nullptr;
    host::Text* nextIncome_ = nullptr;
    host::Text* cycle_ = nullptr;
    host::Node* deed_ = nullptr;
    host::Text* full_ = nullptr;
    CostButton* levelBtn_ = nullptr;
    std::vector<host::Subscription> subscriptions_;
};

}  // namespace mg
