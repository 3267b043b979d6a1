// A long vertical list that costs what a screenful costs: it sits on a node with a ScrollList
// (which clips, drags and glides) and keeps only as many row objects as fit in the window plus
// two, copies of the template's sample row. As the list scrolls, a row that leaves one end is
// moved to the other and the binder fills it for its new index.
#pragma once

#include "host/ui/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace host {
class Node;
class ScrollList;
}  // namespace host

namespace mg {

class RecycleList final : public host::Component {
public:
    // Fills `row` for the entry at `index` (0-based).
    using Binder = std::function<void(host::Node& row, int index)>;

    std::string row = "Content/Row";  // the sample row, a path from the list's node; kept hidden
    float spacing = 0.0f;
    float padding = 0.0f;

    std::string_view TypeName() const override { return "RecycleList"; }
    std::unique_ptr<host::Component> Clone() const override;
    void Awake() override;
    void LateUpdate(const host::FrameTime&) override { Layout(); }

    void SetBinder(Binder binder) { binder_ = std::move(binder); }
    // The identity stamped on each row's guide markers (with the index); none: the index.
    void SetRowIdentity(std::function<std::string(int)> identity) { identity_ = std::move(identity); }
    // A new number of entries: every row is filled again, and the position stays within the
    // new length.
    void SetCount(int count);
    int Count() const { return count_; }
    // Fills every row again (the entries changed but not their number).
    void Refresh();
    // Scrolls so that entry `index` is at the top (or as near as the end allows).
    void ScrollTo(int index);

    // How many row objects exist: at most what fits in the window plus two.
    size_t RowsAlive() const { return rows_.size(); }
    // How many rows fit in the window.
    int RowsThatFit() const;
    // The row showing entry `index`, or none when it is not in the window.
    host::Node* RowAt(int index) const;
    float RowPitch() const;
    host::ScrollList* Scroll() const { return scroll_; }

    // Places the rows for the current position, filling those whose entry changed (also done
    // after every update).
    void Layout();

private:
    struct Slot {
        host::Node* node = nullptr;
        int index = -1;  // the entry it shows, -1 for none yet
    };
    void Bind(Slot& slot, int index);
    void ResizeContent();

    Binder binder_;
    std::function<std::string(int)> identity_;
    host::ScrollList* scroll_ = nullptr;
    host::Node* content_ = nullptr;
    host::Node* sample_ = nullptr;
    std::vector<Slot> rows_;
    int count_ = 0;
};

}  // namespace mg
