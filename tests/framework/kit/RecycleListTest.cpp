/*
 * Scrolls, swipes and refills a real RecycleList, checking that a small set of reused rows shows
 * the right entries and that the motion stays in bounds. The test data lives in names; the binder
 * copies one name into a row whenever the list fills it and counts the call in binds.
 * ExpectWindowFilled then compares the visible rows with names. Names must therefore change before
 * the list is told to fill again, through SetCount or Refresh. Gestures send pointer input and
 * step frames, because the glide moves with scene time.
 */
#include "KitWorld.h"
#include "framework/kit/GuideNodeInfo.h"
#include "framework/kit/RecycleList.h"
#include "host/ui/ScrollList.h"
#include "host/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mg {
namespace {

class RecycleListTest : public ::testing::Test, protected test::KitWorld {
protected:
    RecycleList* list = nullptr;
    host::ScrollList* scroll = nullptr;
    std::vector<std::string> names;
    int binds = 0;

    void SetUp() override {
        host::Node& node = Place("UI/Kit/RecycleList");
        list = node.GetComponent<RecycleList>();
        scroll = list->Scroll();
        // Set before the first Fill, so a binder is in place when the list gets its count. It
        // reads names at the time of the call, and index must lie within that vector.
        list->SetBinder([this](host::Node& row, int index) {
            ++binds;
            row.Find("Name")->GetComponent<host::Text>()->text = names[size_t(index)];
        });
        Fill(1000, "行");
    }
    // names is rebuilt before SetCount, since the list may call the binder from inside it.
    void Fill(int count, const std::string& prefix) {
        names.clear();
        for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
        list->SetCount(count);
    }
    // Returns a marker text for a missing row, so a failed check prints it instead of following a
    // null pointer.
    std::string ShownName(int index) const {
        host::Node* row = list->RowAt(index);
        return row ? row->Find("Name")->GetComponent<host::Text>()->text : "(no row)";
    }
    // Every entry that is (partly) inside the window has its row, filled for it.
    void ExpectWindowFilled() const {
        const float pitch = list->RowPitch();
        const float top = scroll->Offset();
        const float bottom = top + list->GetNode().LocalRect().size.y;
        for (int i = 0; i < list->Count(); ++i) {
            const float rowTop = list->padding + float(i) * pitch;
            // Skips entries wholly outside the window. The pitch includes the gap, so a row ends
            // at rowTop + pitch - spacing. With padding 0, pitch 100, spacing 10 and offset 90,
            // entry 0 ends at 90 and is skipped, while entry 1 is checked.
            if (rowTop + pitch - list->spacing <= top || rowTop >= bottom) continue;
            // A failed ASSERT in a helper leaves only the helper; the calling test goes on.
            ASSERT_EQ(ShownName(i), names[size_t(i)]) << "entry " << i << " at offset " << top;
        }
    }
    host::Vec2 Middle() const { return list->GetNode().WorldRect().Center(); }
    // A finger pressed in the middle, moved `perFrame` up each frame for `frames` frames.
    void Swipe(float perFrame, int frames, bool release = true) {
        host::Vec2 at = Middle();
        scene.Input().PointerDown(0, at);
        for (int i = 0; i < frames; ++i) {
            at.y += perFrame;
            // One move per frame gives the list a steady finger speed: 40 a frame at 60 frames a
            // second is 2400 a second. With release false the finger stays down, and the caller
            // has to lift it.
            scene.Input().PointerMove(0, at);
            scene.Update(1.0f / 60.0f);
        }
        if (release) scene.Input().PointerUp(0, at);
    }
};

TEST_F(RecycleListTest, AThousandRowsCostAScreenfulWhileScrollingThroughAll) {
    // The two rows beyond those that fit allow for one cut off at the top and one at the bottom.
    const size_t cap = size_t(list->RowsThatFit() + 2);
    ASSERT_GT(list->RowsThatFit(), 3);
    EXPECT_LE(list->RowsAlive(), cap);
    ExpectWindowFilled();
    while (scroll->Offset() < scroll->MaxOffset()) {
        scroll->SetOffset(scroll->Offset() + 37.0f);
        scene.Update(1.0f / 60.0f);
        ASSERT_LE(list->RowsAlive(), cap);
        ExpectWindowFilled();
    }
    EXPECT_EQ(ShownName(999), "行999");
    // Each entry is filled about once on the way down: rows are moved, not refilled every frame.
    EXPECT_LT(binds, 1000 + int(cap) * 2);
    EXPECT_EQ(list->GetNode().Find("Content")->ChildCount(), cap + 1) << "the rows and the hidden sample";
}

TEST_F(RecycleListTest, NeverScrollsPastTheFirstOrLastRow) {
    struct Case {
        const char* what;
        float perFrame;  // up reveals what is below
        bool atEnd;
    };
    Fill(30, "行");
    for (const Case& c : {Case{"pulled down at the top", -200.0f, false}, Case{"flung up past the end", 400.0f, true}}) {
        SCOPED_TRACE(c.what);
        Swipe(c.perFrame, 4);
        // Runs for five seconds and checks the bounds on each frame, so overshooting and springing
        // back would fail even if the list came to rest in the right place.
        for (int i = 0; i < 300; ++i) {
            scene.Update(1.0f / 60.0f);
            ASSERT_GE(scroll->Offset(), 0.0f);
            ASSERT_LE(scroll->Offset(), scroll->MaxOffset());
        }
        EXPECT_FLOAT_EQ(scroll->Offset(), c.atEnd ? scroll->MaxOffset() : 0.0f);
        EXPECT_EQ(scroll->Velocity(), 0.0f);
        ExpectWindowFilled();
    }
}

TEST_F(RecycleListTest, AFlingGlidesOnSlowingDownAndComesToRest) {
    Swipe(40.0f, 4);
    const float released = scroll->Offset();
    float speed = scroll->Velocity();
    ASSERT_GT(speed, 1000.0f) << "the finger's speed is carried on";
    int frames = 0;
    // The limit of 600 frames, ten seconds, ends the loop if the glide never stops. The speed must
    // fall on every frame, not just overall.
    while (scroll->Velocity() != 0.0f && frames < 600) {
        scene.Update(1.0f / 60.0f);
        ++frames;
        ASSERT_LT(scroll->Velocity(), speed) << "frame " << frames;
        speed = scroll->Velocity();
    }
    EXPECT_GT(scroll->Offset(), released + 500.0f);
    EXPECT_LT(frames, 600) << "the glide ends";
    const float rest = scroll->Offset();
    Frames(30);
    EXPECT_EQ(scroll->Offset(), rest);

    // A finger that holds still before letting go leaves the list where it is.
    Swipe(40.0f, 2, false);
    // Two moves of 40 have already brought the finger 80 up, so this move adds no distance. The 20
    // frames of holding still must wear off the earlier speed before the finger lifts.
    scene.Input().PointerMove(0, Middle() + host::Vec2{0.0f, 80.0f});
    Frames(20);
    scene.Input().PointerUp(0, Middle() + host::Vec2{0.0f, 80.0f});
    const float held = scroll->Offset();
    Frames(10);
    EXPECT_NEAR(scroll->Offset(), held, 1.0f);
}

TEST_F(RecycleListTest, AShorterListRefillsItsRowsAndKeepsWithinTheNewEnd) {
    list->ScrollTo(990);
    ASSERT_EQ(ShownName(995), "行995");
    // Shrinks the list while it is scrolled far past the new end. The new prefix changes all the
    // names, so a reused row that was not filled again would show its old text.
    Fill(5, "新");
    EXPECT_EQ(list->RowsAlive(), 5u);
    EXPECT_EQ(scroll->Offset(), 0.0f) << "five rows fit: nothing to scroll";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ShownName(i), "新" + std::to_string(i));
    EXPECT_EQ(list->RowAt(995), nullptr);
    // RowsAlive drops at once, but the child count is read after a frame. The six children are
    // five rows and the hidden sample.
    scene.Update(1.0f / 60.0f);
    EXPECT_EQ(list->GetNode().Find("Content")->ChildCount(), 6u) << "the extra rows are gone";

    names[2] = "改";
    // The text was changed behind the list's back, with the same count, so the rows have to be
    // filled again.
    list->Refresh();
    EXPECT_EQ(ShownName(2), "改");
    Fill(0, "");
    EXPECT_EQ(list->RowsAlive(), 0u);
    EXPECT_EQ(scroll->MaxOffset(), 0.0f);
}

TEST_F(RecycleListTest, RowsCarryTheirEntryInTheirGuideMarkerAndName) {
    list->SetRowIdentity([](int index) { return "industry" + std::to_string(index + 100); });
    // The rows were filled before the identity function was set; this writes it into their
    // markers. Entry 3 becomes industry103.
    list->Refresh();
    host::Node* row = list->RowAt(3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Name(), "Row3");
    EXPECT_EQ(list->GetNode().Find("Content/Row3"), row);
    GuideNodeInfo* marker = row->GetComponent<GuideNodeInfo>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->IndexInList, 3);
    EXPECT_EQ(marker->SubIdentity, "industry103");
    // Markers can be found by identity, here entry 4 as 104 - 100, or by their index in the list.
    EXPECT_EQ(GuideNodeInfo::Find(scene.Root(), "ListRow", "industry104", -1), list->RowAt(4)->GetComponent<GuideNodeInfo>());
    EXPECT_EQ(GuideNodeInfo::Find(scene.Root(), "ListRow", "", 2), list->RowAt(2)->GetComponent<GuideNodeInfo>());
}

}  // namespace
}  // namespace mg
