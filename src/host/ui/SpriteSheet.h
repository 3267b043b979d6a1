// A sprite sheet: named rectangles of one picture. Its document (for example
// "SpriteAtlas/CommonAtlas.spriteatlas") is JSON in one of two forms:
//   {"svg": "Art/CommonAtlas", "size": [128, 128],
//    "sprites": {"Panel": {"size": [96, 96], "border": [32, 32, 32, 32]}}}
// where every .svg file of the folder is a sprite named after its file, drawn at "size"
// design pixels unless its entry says otherwise, and packed with the others into one picture
// made in memory when the sheet is first drawn; or, for a picture kept as a file,
//   {"image": "SpriteAtlas/ItemIconAtlas.png",
//    "sprites": {"Icon_coin": {"rect": [x, y, w, h], "border": [left, bottom, right, top]}}}
// with pixel rectangles measured from the image's top-left corner. Frames are in design
// units; "border" (for sliced drawing) is optional.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Assets;

struct SpriteFrame {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    int borderLeft = 0;
    int borderBottom = 0;
    int borderRight = 0;
    int borderTop = 0;
};

// The frame in the pixels of a picture drawn at `scale` pixels per design unit. Edges are
// rounded, not sizes, so frames that do not overlap in design units do not overlap in pixels.
SpriteFrame ScaleFrame(const SpriteFrame& frame, float scale);

class SpriteSheet;

// One sprite of a sheet, what an image component shows.
struct Sprite {
    std::shared_ptr<const SpriteSheet> sheet;
    std::string name;
    SpriteFrame frame;
};

class SpriteSheet : public std::enable_shared_from_this<SpriteSheet> {
public:
    // Gap in design units between packed sprites and at the edges of the packed picture.
    static constexpr int kPadding = 2;
    // Packed pictures are at most this wide in design units (wider at higher display scales).
    static constexpr int kMaxPackedWidth = 2048;

    // The sheet described by `json`, or nothing when the document is not a sprite sheet.
    // A sheet document with a broken entry throws, naming the address and the sprite; the
    // SVG form lists its folder through `assets`.
    static std::shared_ptr<SpriteSheet> Parse(std::string_view json, std::string address, const Assets& assets);

    const std::string& Address() const { return address_; }
    // The picture file of the image form; empty for sheets drawn from SVG files.
    const std::string& ImageAddress() const { return image_; }
    bool IsVector() const { return image_.empty(); }
    // What the picture of this sheet is known by in texture caches.
    const std::string& PictureKey() const { return image_.empty() ? address_ : image_; }
    // The SVG file of sprite `name` (vector sheets only); null when there is none.
    const std::string* SourceOf(std::string_view name) const;
    // The packed picture's size in design units (vector sheets only).
    int LayoutWidth() const { return layoutWidth_; }
    int LayoutHeight() const { return layoutHeight_; }

    const SpriteFrame* Find(std::string_view name) const;
    // The sprite `name`, or nothing when the sheet has none of that name.
    std::optional<Sprite> GetSprite(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    std::string address_;
    std::string image_;
    std::map<std::string, SpriteFrame, std::less<>> frames_;
    std::map<std::string, std::string, std::less<>> sources_;
    int layoutWidth_ = 0;
    int layoutHeight_ = 0;
};

}  // namespace host
