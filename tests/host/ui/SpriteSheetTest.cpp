/*
 * Checks how sprite sheets are loaded from a folder of SVG files or from one picture, how
 * rectangles are packed into a sheet, and how frames are scaled. The loading tests write sheet
 * documents and art into a temporary folder, then ask a SpriteSheetLibrary for the sheet. The
 * packing and scaling tests work on plain numbers and need no files. Both the loading and the
 * random packing tests use Overlap() to compare each pair of frames, with the padding as the gap
 * that must stay free.
 */
#include "host/ui/ShelfPacker.h"
#include "host/ui/SpriteSheetLibrary.h"
#include "host/ui/TempAssets.h"

#include <gtest/gtest.h>

#include <random>

namespace host {
namespace {

// The art is 8 by 8, unlike the sizes the sheet documents ask for, so a frame of 48 by 40 can only
// have come from the document.
const char* kSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><rect width="8" height="8" fill="#ff0000"/></svg>)";

// The message `fn` throws, or "(no error)".
template <typename F>
std::string ErrorOf(F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        return e.what();
    }
    // This text contains none of the fragments the tests look for, so a call that wrongly succeeds
    // fails the check.
    return "(no error)";
}

// True when the frames are closer than `gap` on both axes. The comparisons are strict, so a
// distance of exactly `gap` is allowed: with a gap of 2, a frame covering x 0 to 10 is clear of
// one starting at 12 but not of one starting at 11.
bool Overlap(const SpriteFrame& a, const SpriteFrame& b, int gap) {
    return a.x < b.x + b.w + gap && b.x < a.x + a.w + gap && a.y < b.y + b.h + gap && b.y < a.y + a.h + gap;
}

// Each test gets its own empty folder. The order of the members matters: the assets are made from
// the folder and the library from the assets.
class VectorSheetTest : public ::testing::Test {
protected:
    testing_assets::TempAssets files;
    Assets assets = files.Assets();
    SpriteSheetLibrary sheets{assets};

    void Art(std::initializer_list<const char*> names) {
        for (const char* n : names) files.Write(std::string("Art/Kit/") + n + ".svg", kSquare);
    }
};

TEST_F(VectorSheetTest, EverySvgOfTheFolderIsASpriteAtItsSizeInDesignUnitsAndApartFromTheOthers) {
    Art({"Panel", "Coin", "Gem", "Star"});
    // A file that isn't an SVG, to show that it doesn't become a sprite.
    files.Write("Art/Kit/notes.txt", "not art");
    files.Write("SpriteAtlas/Kit.spriteatlas", R"({"svg": "Art/Kit", "size": [48, 40],
        "sprites": {"Panel": {"size": [96, 120], "border": [30, 20, 30, 40]}}})");
    auto sheet = sheets.Get("SpriteAtlas/Kit.spriteatlas");
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->IsVector());
    // The names come back in alphabetical order, not in the order the files were written. The loop
    // below relies on this: index 2 is Panel, the one sprite with a size of its own.
    EXPECT_EQ(sheet->Names(), (std::vector<std::string>{"Coin", "Gem", "Panel", "Star"}));
    ASSERT_NE(sheet->SourceOf("Gem"), nullptr);
    EXPECT_EQ(*sheet->SourceOf("Gem"), "Art/Kit/Gem.svg");

    const SpriteFrame* panel = sheet->Find("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->w, 96);
    EXPECT_EQ(panel->h, 120);
    // The document lists a border as left, bottom, right, top.
    EXPECT_EQ(panel->borderLeft, 30);
    EXPECT_EQ(panel->borderBottom, 20);
    EXPECT_EQ(panel->borderRight, 30);
    EXPECT_EQ(panel->borderTop, 40);
    std::vector<SpriteFrame> frames;
    for (const std::string& name : sheet->Names()) frames.push_back(*sheet->Find(name));
    for (size_t i = 0; i < frames.size(); ++i) {
        const SpriteFrame& f = frames[i];
        if (i != 2) {
            // Folds width and height into one number, 48040 for 48 by 40, so that a single check
            // covers both.
            EXPECT_EQ(f.w * 1000 + f.h, 48 * 1000 + 40) << sheet->Names()[i] << " keeps the default size";
        }
        EXPECT_GE(f.x, SpriteSheet::kPadding);
        EXPECT_GE(f.y, SpriteSheet::kPadding);
        EXPECT_LE(f.x + f.w + SpriteSheet::kPadding, sheet->LayoutWidth());
        EXPECT_LE(f.y + f.h + SpriteSheet::kPadding, sheet->LayoutHeight());
        for (size_t j = i + 1; j < frames.size(); ++j) {
            EXPECT_FALSE(Overlap(f, frames[j], SpriteSheet::kPadding)) << sheet->Names()[i] << " and " << sheet->Names()[j];
        }
    }
}

TEST_F(VectorSheetTest, BrokenSheetDocumentsFailNamingTheAtlasAndWhatIsWrong) {
    Art({"Panel"});
    struct Case {
        const char* doc;
        std::vector<std::string> expected;
    };
    // Each document breaks one rule, and the message must contain all the fragments beside it. In
    // the border case Panel gives no size, so the default 64 applies and borders of 40 + 40 = 80
    // can't fit its width.
    const Case cases[] = {
        {R"({"svg": "Art/Kit", "size": [64, 64], "sprites": {"Buton": {"size": [10, 10]}}})",
         {"SpriteAtlas/Bad.spriteatlas", "\"Buton\"", "Art/Kit/Buton.svg"}},
        {R"({"svg": "Art/Kit", "sprites": {}})", {"SpriteAtlas/Bad.spriteatlas", "\"size\" is missing"}},
        {R"({"svg": "Art/Nowhere", "size": [64, 64]})", {"SpriteAtlas/Bad.spriteatlas", "no .svg files in Art/Nowhere"}},
        {R"({"svg": "Art/Kit", "size": [64, 0]})", {"\"size\"", "at least 1 by 1"}},
        {R"({"svg": "Art/Kit", "size": [64, 64], "sprites": {"Panel": {"border": [40, 0, 40, 0]}}})",
         {"\"Panel\"", "\"border\"", "fit"}},
        {R"({"svg": "Art/Kit", "size": [64, 64], "sprites": {"Panel": {"boder": [1, 1, 1, 1]}}})",
         {"\"Panel\"", "unknown key \"boder\""}},
        {R"({"svg": "Art/Kit", "sizes": [64, 64]})", {"unknown key \"sizes\""}},
    };
    for (const Case& c : cases) {
        files.Write("SpriteAtlas/Bad.spriteatlas", c.doc);
        // The address stays the same while the file's text changes, so a new library makes sure
        // nothing kept from the previous case can answer.
        SpriteSheetLibrary fresh(assets);
        const std::string error = ErrorOf([&] { fresh.Get("SpriteAtlas/Bad.spriteatlas"); });
        for (const std::string& part : c.expected) EXPECT_NE(error.find(part), std::string::npos) << c.doc << "\n" << error;
    }
}

TEST_F(VectorSheetTest, ImageSheetsStillLoadAsBefore) {
    // The PNG is never written: the sheet must load from its document alone, with the picture
    // known by its key. The rect reads x, y, width, height.
    files.Write("Sprites/Old.spriteatlas", R"({"image": "Sprites/Old.png", "sprites": {"A": {"rect": [4, 2, 16, 8]}}})");
    auto sheet = sheets.Get("Sprites/Old.spriteatlas");
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->IsVector());
    EXPECT_EQ(sheet->PictureKey(), "Sprites/Old.png");
    EXPECT_EQ(sheet->Find("A")->x, 4);
    EXPECT_EQ(sheet->Find("A")->w, 16);
}

TEST(ShelfPackerTest, PackedRectanglesNeverTouchAndStayInTheSheet) {
    // The fixed seed makes the sizes repeat from run to run. All cases draw from this one
    // generator, so changing one case also changes the sizes in those after it.
    std::mt19937 rng(7);
    struct Case {
        int count;
        int maxSide;
        int maxWidth;
    };
    // Many small icons, a few full-screen pictures wider than half the sheet, one wider than it.
    for (Case c : {Case{60, 128, 2048}, Case{11, 640, 2048}, Case{5, 3000, 2048}, Case{1, 64, 2048}}) {
        std::vector<ShelfPacker::Size> sizes;
        std::uniform_int_distribution<int> side(1, c.maxSide);
        for (int i = 0; i < c.count; ++i) sizes.push_back({side(rng), side(rng)});
        const int pad = 2;
        ShelfPacker::Layout layout = ShelfPacker::Pack(sizes, pad, c.maxWidth);
        ASSERT_EQ(layout.positions.size(), sizes.size());
        long long used = 0;
        for (size_t i = 0; i < sizes.size(); ++i) {
            // The packer returns positions as Size values, where w holds x and h holds y.
            SpriteFrame a{layout.positions[i].w, layout.positions[i].h, sizes[i].w, sizes[i].h};
            used += (long long)a.w * a.h;
            EXPECT_GE(a.x, pad);
            EXPECT_GE(a.y, pad);
            EXPECT_LE(a.x + a.w + pad, layout.width);
            EXPECT_LE(a.y + a.h + pad, layout.height);
            for (size_t j = i + 1; j < sizes.size(); ++j) {
                SpriteFrame b{layout.positions[j].w, layout.positions[j].h, sizes[j].w, sizes[j].h};
                EXPECT_FALSE(Overlap(a, b, pad)) << "case of " << c.count << ": " << i << " and " << j;
            }
        }
        int widest = 0;
        for (auto s : sizes) widest = std::max(widest, s.w);
        // The width limit gives way to a picture that can't fit it: one 3000 wide raises the limit
        // from 2048 to 3000 + 2 * 2 = 3004.
        EXPECT_LE(layout.width, std::max(c.maxWidth, widest + 2 * pad));
        // Small sets are left out because padding can outweigh the pictures: a single 1 by 1
        // picture needs at least 5 by 5.
        if (c.count > 10) {
            EXPECT_LT((long long)layout.width * layout.height, used * 2) << "packing wastes more than it holds";
        }
    }
}

// Eleven full-screen backgrounds fit one sheet whose longer side phone GPUs can take at twice
// the design size, instead of one tall column.
TEST(ShelfPackerTest, ASheetOfBackgroundsStaysWithinTheLongestSide) {
    const std::vector<ShelfPacker::Size> backgrounds(11, ShelfPacker::Size{320, 568});
    // One column would be 11 * 570 + 2 = 6272 high. Six to a row in two rows takes 1934 by 1142,
    // about 2.21 million, under the limit below of about 2.6 million.
    const ShelfPacker::Layout layout = ShelfPacker::Pack(backgrounds, 2, 2048);
    EXPECT_LE(std::max(layout.width, layout.height), ShelfPacker::kLongestSide);
    EXPECT_LT((long long)layout.width * layout.height, 11LL * 320 * 568 * 13 / 10) << "no more than 30 % waste";
}

TEST(ScaleFrameTest, NeighboursStayApartAtAnyScale) {
    // Two frames two design units apart, at scales that do not divide evenly.
    const SpriteFrame a{3, 5, 33, 17, 5, 6, 7, 8};
    const SpriteFrame b{38, 5, 21, 17};
    // The first frame ends at 3 + 33 = 36 and the second starts at 38. At 0.75 these become 27 and
    // 28.5, so careless rounding could close the gap. The width may be off by up to 1, a border by
    // up to half.
    for (float s : {0.75f, 1.0f, 1.25f, 1.5f, 2.0f, 3.0f}) {
        SpriteFrame pa = ScaleFrame(a, s);
        SpriteFrame pb = ScaleFrame(b, s);
        EXPECT_LT(pa.x + pa.w, pb.x) << s;
        EXPECT_NEAR(pa.w, 33 * s, 1.0f) << s;
        EXPECT_NEAR(pa.borderTop, 8 * s, 0.5f) << s;
        EXPECT_LE(pa.borderLeft + pa.borderRight, pa.w);
    }
}

}  // namespace
}  // namespace host
