/*
 * Shows a long list through a small pool of row copies. SetCount sizes the content node; Layout,
 * also run in each LateUpdate, works out from the scroll offset which entries are due and calls
 * Bind for slots whose index differs. Setting a slot's index to -1 is therefore how SetCount and
 * Refresh force a refill. Count and binder may be set before Awake, since both are kept and rows
 * appear with the first Layout after it.
 */
#include "framework/kit/RecycleList.h"

#include "framework/kit/GuideNodeInfo.h"
#include "host/ui/Node.h"
#include "host/ui/ScrollList.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mg {

std::unique_ptr<host::Component> RecycleList::Clone() const {
    auto copy = std::make_unique<RecycleList>();
    copy->row = row;
    copy->spacing = spacing;
    copy->padding = padding;
    return copy;
}

void RecycleList::Awake() {
    host::Node& node = GetNode();
    scroll_ = node.GetComponent<host::ScrollList>();
    if (!scroll_) throw std::runtime_error("list " + node.Path() + ": needs a ScrollList on the same node");
    content_ = node.Find(scroll_->content);
    sample_ = node.Find(row);
    // Rows are added to the content as copies of the sample, so the sample has to be its direct
    // child.
    if (!content_ || !sample_ || sample_->Parent() != content_) {
        throw std::runtime_error("list " + node.Path() + ": no sample row \"" + row + "\" in the content \"" +
                                 scroll_->content + "\"");
    }
    scroll_->vertical = true;
    scroll_->layout = false;  // this list places its rows itself
    sample_->SetActive(false);
    // Pinned to the top edge and stretched across, the content grows downwards when its height
    // changes.
    content_->rect.anchorMin = {0.0f, 1.0f};
    content_->rect.anchorMax = {1.0f, 1.0f};
    content_->rect.pivot = {0.5f, 1.0f};
    content_->rect.sizeDelta.x = 0.0f;
    ResizeContent();
}

float RecycleList::RowPitch() const {
    // Measured on the sample, so rows are taken to be equally high whatever the binder does to
    // them.
    return sample_ ? sample_->rect.sizeDelta.y * sample_->rect.localScale.y + spacing : 0.0f;
}

int RecycleList::RowsThatFit() const {
    float pitch = RowPitch();
    if (!HasNode() || pitch <= 0.0f) return 0;
    return int(std::ceil(GetNode().LocalRect().size.y / pitch));
}

void RecycleList::ResizeContent() {
    if (!content_) return;
    // Spacing lies between rows, so the last one's is taken off: 10 rows of pitch 110 with spacing
    // 10 and padding 20 give 40 + 1100 - 10 = 1130.
    float length = count_ > 0 ? 2.0f * padding + float(count_) * RowPitch() - spacing : 0.0f;
    content_->rect.sizeDelta.y = length;
    scroll_->SetOffset(scroll_->Offset());  // within the new length
}

void RecycleList::SetCount(int count) {
    count_ = std::max(0, count);
    for (Slot& slot : rows_) slot.index = -1;
    if (scroll_) {
        ResizeContent();
        Layout();
    }
}

void RecycleList::Refresh() {
    for (Slot& slot : rows_) slot.index = -1;
    Layout();
}

void RecycleList::ScrollTo(int index) {
    if (!scroll_) return;
    scroll_->StopMovement();
    scroll_->SetOffset(padding + float(std::clamp(index, 0, std::max(0, count_ - 1))) * RowPitch());
    Layout();
}

host::Node* RecycleList::RowAt(int index) const {
    for (const Slot& slot : rows_) {
        if (slot.index == index && slot.node->ActiveSelf()) return slot.node;
    }
    return nullptr;
}

void RecycleList::Layout() {
    if (!scroll_) return;
    float pitch = RowPitch();
    if (pitch <= 0.0f) return;
    // Enough rows to cover the window wherever it stands, never more than the entries.
    size_t wanted = size_t(std::clamp(RowsThatFit() + 2, 0, count_));
    while (rows_.size() > wanted) {
        rows_.back().node->Destroy();
        rows_.pop_back();
    }
    while (rows_.size() < wanted) {
        host::Node& made = content_->AddChild(sample_->Clone());
        rows_.push_back(Slot{&made, -1});
    }
    if (rows_.empty()) return;
    int pool = int(rows_.size());
    int first = int(std::floor((scroll_->Offset() - padding) / pitch));
    // At offset 250 with pitch 110 and padding 20, first is floor(230 / 110) = 2. With 10 entries
    // and a pool of 7 it stops at 3, so index stays below count_.
    first = std::clamp(first, 0, std::max(0, count_ - pool));
    for (int index = first; index < first + pool; ++index) {
        // Each entry has a fixed row (index modulo the pool), so a scroll by one row refills one.
        Slot& slot = rows_[size_t(index % pool)];
        if (slot.index != index) Bind(slot, index);
    }
}

void RecycleList::Bind(Slot& slot, int index) {
    host::Node& node = *slot.node;
    slot.index = index;
    node.SetName("Row" + std::to_string(index));
    node.rect.anchorMin.y = 1.0f;
    node.rect.anchorMax.y = 1.0f;
    node.rect.pivot.y = 1.0f;
    node.rect.localPosition.y = -(padding + float(index) * RowPitch());
    node.SetActive(true);
    GuideNodeInfo::SetGuideNodeInfo(node, identity_ ? identity_(index) : std::to_string(index), index);
    // Called last, so the binder gets the row named, placed, active and stamped, and can override
    // any of that.
    if (binder_) binder_(node, index);
}

}  // namespace mg
