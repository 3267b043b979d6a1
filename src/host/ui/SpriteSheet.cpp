#include "host/ui/SpriteSheet.h"

#include <simdjson.h>

#include <stdexcept>

namespace host {

namespace {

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

}  // namespace

std::shared_ptr<SpriteSheet> SpriteSheet::Parse(std::string_view json, std::string address) {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (parser.parse(simdjson::padded_string(json)).get(root) != simdjson::SUCCESS) return nullptr;
    simdjson::dom::object object;
    if (root.get(object) != simdjson::SUCCESS) return nullptr;
    std::string_view image;
    simdjson::dom::object sprites;
    if (object["image"].get(image) != simdjson::SUCCESS || object["sprites"].get(sprites) != simdjson::SUCCESS) {
        return nullptr;
    }
    auto sheet = std::make_shared<SpriteSheet>();
    sheet->address_ = std::move(address);
    sheet->image_ = std::string(image);
    for (auto [key, value] : sprites) {
        std::string where = sheet->address_ + ": sprite \"" + std::string(key) + "\"";
        simdjson::dom::element rectValue;
        if (value["rect"].get(rectValue) != simdjson::SUCCESS) throw std::runtime_error(where + ": \"rect\" is missing");
        std::vector<int> r = ReadInts(rectValue, 4, where + " \"rect\"");
        SpriteFrame frame{r[0], r[1], r[2], r[3]};
        if (frame.w <= 0 || frame.h <= 0) throw std::runtime_error(where + ": \"rect\" has no area");
        simdjson::dom::element borderValue;
        if (value["border"].get(borderValue) == simdjson::SUCCESS) {
            std::vector<int> b = ReadInts(borderValue, 4, where + " \"border\"");
            frame.borderLeft = b[0];
            frame.borderBottom = b[1];
            frame.borderRight = b[2];
            frame.borderTop = b[3];
        }
        sheet->frames_[std::string(key)] = frame;
    }
    return sheet;
}

const SpriteFrame* SpriteSheet::Find(std::string_view name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : &it->second;
}

std::optional<Sprite> SpriteSheet::GetSprite(std::string_view name) const {
    const SpriteFrame* frame = Find(name);
    if (!frame) return std::nullopt;
    return Sprite{shared_from_this(), std::string(name), *frame};
}

std::vector<std::string> SpriteSheet::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, frame] : frames_) out.push_back(name);
    return out;
}

}  // namespace host
