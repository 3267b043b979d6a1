/*
 * Builds a table of named frames from a JSON document and answers lookups by name. Parse first
 * decides which of the two forms it has. The image form takes its rectangles as written, while the
 * SVG form lists a folder, gives each file a size, and lets ShelfPacker choose the positions. A
 * document that is not a sheet yields null, but a fault inside a recognised sheet throws with its
 * location. The lookups only read what Parse filled in.
 */
#include "host/ui/SpriteSheet.h"

#include "host/Files.h"
#include "host/ui/ShelfPacker.h"

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace host {

namespace {

// Demands exactly count elements and real JSON integers: a value such as 1.5 is refused, not
// rounded.
std::vector<int> ReadInts(simdjson::dom::element value, size_t count, const std::string& where) {
    simdjson::dom::array array;
    if (value.get(array) != simdjson::SUCCESS || array.size() != count) {
        throw std::runtime_error(where + ": expected an array of " + std::to_string(count) + " integers");
    }
    std::vector<int> out;
    for (simdjson::dom::element e : array) {
        int64_t v = 0;
        if (e.get(v) != simdjson::SUCCESS) throw std::runtime_error(where + ": expected integers");
        out.push_back(int(v));
    }
    return out;
}

// The frame's w and h must be set before this call, because the border is checked against them. A
// missing "border" leaves the four fields at zero. Opposite sides may meet but not overlap: 48 +
// 48 fits a sprite 96 wide, 48 + 49 throws.
void ReadBorder(simdjson::dom::element entry, const std::string& where, SpriteFrame& frame) {
    simdjson::dom::element borderValue;
    if (entry["border"].get(borderValue) != simdjson::SUCCESS) return;
    std::vector<int> b = ReadInts(borderValue, 4, where + " \"border\"");
    if (*std::min_element(b.begin(), b.end()) < 0 || b[0] + b[2] > frame.w || b[1] + b[3] > frame.h) {
        throw std::runtime_error(where + ": \"border\" must be at least 0 and fit in the sprite");
    }
    frame.borderLeft = b[0];
    frame.borderBottom = b[1];
    frame.borderRight = b[2];
    frame.borderTop = b[3];
}

// A [w, h] of at least one design unit each.
ShelfPacker::Size ReadSize(simdjson::dom::element value, const std::string& where) {
    std::vector<int> s = ReadInts(value, 2, where);
    if (s[0] <= 0 || s[1] <= 0) throw std::runtime_error(where + ": must be at least 1 by 1");
    return ShelfPacker::Size{s[0], s[1]};
}

// Cuts four characters without looking at them, so the address has to end in ".svg", as the
// filtered list in Parse provides. "Art/Common/Panel.svg" becomes "Panel".
std::string Stem(const std::string& address) {
    size_t slash = address.find_last_of('/');
    std::string name = slash == std::string::npos ? address : address.substr(slash + 1);
    return name.substr(0, name.size() - 4);  // ".svg"
}

// A misspelled key would otherwise be ignored and its default used without notice.
void RejectUnknownKeys(simdjson::dom::object object, std::initializer_list<std::string_view> known, const std::string& where) {
    for (auto [key, value] : object) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            throw std::runtime_error(where + ": unknown key \"" + std::string(key) + "\"");
        }
    }
}

}  // namespace

// For x = 3, w = 5 at scale 1.5 the edges 4.5 and 12 round to 5 and 12, so the width is 7. A
// neighbour starting at 8 begins at pixel 12, just where this one ends; rounding the width 7.5 to
// 8 would have overlapped it.
SpriteFrame ScaleFrame(const SpriteFrame& f, float scale) {
    auto at = [scale](int v) { return int(std::lround(float(v) * scale)); };
    SpriteFrame p;
    p.x = at(f.x);
    p.y = at(f.y);
    // A frame too small for the scale still covers one pixel.
    p.w = std::max(1, at(f.x + f.w) - p.x);
    p.h = std::max(1, at(f.y + f.h) - p.y);
    // Rounding can make opposite borders larger than the frame together, so the second gets only
    // what the first leaves: a width of 10 with borders 5 and 5 at scale 0.5 becomes 5 with
    // borders 3 and 2.
    p.borderLeft = std::min(at(f.borderLeft), p.w);
    p.borderRight = std::min(at(f.borderRight), p.w - p.borderLeft);
    p.borderTop = std::min(at(f.borderTop), p.h);
    p.borderBottom = std::min(at(f.borderBottom), p.h - p.borderTop);
    return p;
}

std::shared_ptr<SpriteSheet> SpriteSheet::Parse(std::string_view json, std::string address, const Assets& assets) {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (parser.parse(simdjson::padded_string(json)).get(root) != simdjson::SUCCESS) return nullptr;
    simdjson::dom::object object;
    if (root.get(object) != simdjson::SUCCESS) return nullptr;
    std::string_view image;
    std::string_view svg;
    simdjson::dom::object sprites;
    const bool vector = object["svg"].get(svg) == simdjson::SUCCESS;
    const bool hasSprites = object["sprites"].get(sprites) == simdjson::SUCCESS;
    // "svg" wins when both forms are present, and there "sprites" is optional. The image form
    // needs both "image" and "sprites".
    if (!vector && (object["image"].get(image) != simdjson::SUCCESS || !hasSprites)) return nullptr;

    auto sheet = std::make_shared<SpriteSheet>();
    sheet->address_ = std::move(address);
    if (!vector) {
        // The view points into the parser's memory, which ends with this function, so the sheet
        // takes its own copy.
        sheet->image_ = std::string(image);
        for (auto [key, value] : sprites) {
            std::string where = sheet->address_ + ": sprite \"" + std::string(key) + "\"";
            simdjson::dom::element rectValue;
            if (value["rect"].get(rectValue) != simdjson::SUCCESS) throw std::runtime_error(where + ": \"rect\" is missing");
            std::vector<int> r = ReadInts(rectValue, 4, where + " \"rect\"");
            SpriteFrame frame{r[0], r[1], r[2], r[3]};
            if (frame.w <= 0 || frame.h <= 0) throw std::runtime_error(where + ": \"rect\" has no area");
            ReadBorder(value, where, frame);
            sheet->frames_[std::string(key)] = frame;
        }
        return sheet;
    }

    // Refers to the sheet's copy because the address parameter has been moved from.
    const std::string& where = sheet->address_;
    RejectUnknownKeys(object, {"svg", "size", "sprites"}, where);
    simdjson::dom::element sizeValue;
    if (object["size"].get(sizeValue) != simdjson::SUCCESS) throw std::runtime_error(where + ": \"size\" is missing");
    const ShelfPacker::Size defaultSize = ReadSize(sizeValue, where + " \"size\"");
    const std::string folder(svg);
    std::vector<std::string> files = assets.List(folder, ".svg");
    if (files.empty()) throw std::runtime_error(where + ": no .svg files in " + folder + " (" + assets.PathOf(folder).string() + ")");
    for (const std::string& file : files) sheet->sources_.emplace(Stem(file), file);
    // Leaving "sprites" out is fine, but a value of the wrong type must not pass as absent.
    if (object["sprites"].error() != simdjson::NO_SUCH_FIELD && !hasSprites) {
        throw std::runtime_error(where + ": \"sprites\" must be an object");
    }

    // These three vectors share one index per sprite. They are filled in the map's sorted name
    // order, which also settles how the packer orders sprites of equal height.
    std::vector<std::string> names;
    std::vector<ShelfPacker::Size> sizes;
    std::vector<SpriteFrame> frames;
    for (const auto& [name, file] : sheet->sources_) {
        names.push_back(name);
        sizes.push_back(defaultSize);
        frames.push_back(SpriteFrame{0, 0, defaultSize.w, defaultSize.h});
    }
    if (hasSprites) {
        for (auto [key, value] : sprites) {
            const std::string name(key);
            const std::string at = where + ": sprite \"" + name + "\"";
            auto it = std::find(names.begin(), names.end(), name);
            if (it == names.end()) throw std::runtime_error(at + " has no file " + folder + "/" + name + ".svg");
            simdjson::dom::object entry;
            if (value.get(entry) != simdjson::SUCCESS) throw std::runtime_error(at + ": must be an object");
            RejectUnknownKeys(entry, {"size", "border"}, at);
            const size_t i = size_t(it - names.begin());
            simdjson::dom::element own;
            if (value["size"].get(own) == simdjson::SUCCESS) sizes[i] = ReadSize(own, at + " \"size\"");
            // Set before ReadBorder, which checks the border against the sprite's own size and not
            // the default.
            frames[i].w = sizes[i].w;
            frames[i].h = sizes[i].h;
            ReadBorder(value, at, frames[i]);
        }
    }
    ShelfPacker::Layout layout = ShelfPacker::Pack(sizes, kPadding, kMaxPackedWidth);
    for (size_t i = 0; i < names.size(); ++i) {
        // The packer reuses Size for positions, so w holds x and h holds y.
        frames[i].x = layout.positions[i].w;
        frames[i].y = layout.positions[i].h;
        sheet->frames_[names[i]] = frames[i];
    }
    sheet->layoutWidth_ = layout.width;
    sheet->layoutHeight_ = layout.height;
    return sheet;
}

// The pointer leads into the sheet's map, so it must not outlive the sheet.
const std::string* SpriteSheet::SourceOf(std::string_view name) const {
    auto it = sources_.find(name);
    return it == sources_.end() ? nullptr : &it->second;
}

const SpriteFrame* SpriteSheet::Find(std::string_view name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : &it->second;
}

std::optional<Sprite> SpriteSheet::GetSprite(std::string_view name) const {
    const SpriteFrame* frame = Find(name);
    if (!frame) return std::nullopt;
    // The sprite shares ownership and so keeps its sheet alive. shared_from_this needs a sheet
    // already held by a shared_ptr, as Parse creates it.
    return Sprite{shared_from_this(), std::string(name), *frame};
}

std::vector<std::string> SpriteSheet::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, frame] : frames_) out.push_back(name);
    return out;
}

}  // namespace host
