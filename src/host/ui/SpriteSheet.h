// A sprite sheet: one image and named rectangles in it. Its document (for example
// "SpriteAtlas/ItemIconAtlas.spriteatlas") is JSON:
//   {"image": "SpriteAtlas/ItemIconAtlas.png",
//    "sprites": {"Icon_coin": {"rect": [x, y, w, h], "border": [left, bottom, right, top]}}}
// with pixel rectangles measured from the image's top-left corner; "border" (for sliced
// drawing) is optional.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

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

class SpriteSheet;

// One sprite of a sheet, what an image component shows.
struct Sprite {
    std::shared_ptr<const SpriteSheet> sheet;
    std::string name;
    SpriteFrame frame;
};

class SpriteSheet : public std::enable_shared_from_this<SpriteSheet> {
public:
    // The sheet described by `json`, or nothing when the document is not a sprite sheet.
    // A sheet document with a broken entry throws, naming the address and the sprite.
    static std::shared_ptr<SpriteSheet> Parse(std::string_view json, std::string address);

    const std::string& Address() const { return address_; }
    const std::string& ImageAddress() const { return image_; }
    const SpriteFrame* Find(std::string_view name) const;
    // The sprite `name`, or nothing when the sheet has none of that name.
    std::optional<Sprite> GetSprite(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    std::string address_;
    std::string image_;
    std::map<std::string, SpriteFrame, std::less<>> frames_;
};

}  // namespace host
