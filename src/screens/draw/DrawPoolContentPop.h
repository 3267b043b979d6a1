// The pool-contents pop-up (page DrawPoolContentPop, the odds button of the draw screen): the
// chance of the next draw by quality, then every entry of the pool in a scrolling list with
// its quality, amount and chance; souvenirs owned and industries held are marked 已拥有.
#pragma once

#include "features/DrawPoolContentModel.h"
#include "framework/PageClass.h"
#include "host/Event.h"

#include <memory>
#include <vector>

namespace host {
class Node;
class Text;
}  // namespace host

namespace mg {

class RecycleList;

class DrawPoolContentPop final : public PageClass<DrawPoolContentPop> {
public:
    static constexpr std::string_view kTypeName = "DrawPoolContentPop";

    // Finds "Window/Title", "Window/Qualities", the list "Window/List" and "Window/closeBtn".
    // Shows the first pool until ApplyInfo names another.
    void Init() override;
    // The pool at `poolIndex` of the draw manager's poolList.
    void ApplyInfo(int poolIndex);

    const std::vector<DrawContentRow>& Rows() const { return rows_; }

private:
    void Bind(host::Node& row, int index);

    std::unique_ptr<DrawPoolContentModel> model_;
    RecycleList* list_ = nullptr;
    host::Text* title_ = nullptr;
    host::Text* qualities_ = nullptr;
    std::vector<DrawContentRow> rows_;
    host::Subscription close_;
};

}  // namespace mg
