#include "host/ui/Geometry.h"

#include <algorithm>
#include <cmath>

namespace host {

Rect Rect::Intersect(const Rect& o) const {
    Vec2 lo{std::max(min.x, o.min.x), std::max(min.y, o.min.y)};
    Vec2 hi{std::min(Max().x, o.Max().x), std::min(Max().y, o.Max().y)};
    Vec2 size{std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)};
    return Rect{lo, size};
}

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int hi = HexDigit(text[i]);
        int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[c] = float(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

uint8_t Color::ToByte(float channel) {
    return uint8_t(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

std::string Color::ToHex() const {
    static const char* digits = "0123456789ABCDEF";
    std::string out = "#";
    for (float c : {r, g, b, a}) {
        uint8_t v = ToByte(c);
        out += digits[v >> 4];
        out += digits[v & 15];
    }
    return out;
}

Vec2 Transform2D::Inverse(Vec2 p) const {
    Vec2 d = p - offset;
    return {scale.x != 0.0f ? d.x / scale.x : 0.0f, scale.y != 0.0f ? d.y / scale.y : 0.0f};
}

Rect Transform2D::Apply(const Rect& r) const {
    Vec2 a = Apply(r.min);
    Vec2 b = Apply(r.Max());
    Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
    Vec2 hi{std::max(a.x, b.x), std::max(a.y, b.y)};
    return Rect{lo, hi - lo};
}

Transform2D Transform2D::Then(const Transform2D& inner) const {
    return Transform2D{Apply(inner.offset), scale * inner.scale};
}

}  // namespace host
