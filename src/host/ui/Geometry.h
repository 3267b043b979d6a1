// Small value types of the screen layout: points, rectangles and colours. Layout coordinates
// are design units with y pointing up and the origin at the bottom-left of the design screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    bool operator==(const Vec2&) const = default;
};

// An axis-aligned rectangle: `min` is the bottom-left corner.
struct Rect {
    Vec2 min;
    Vec2 size;

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
    Rect Intersect(const Rect& o) const;
    bool operator==(const Rect&) const = default;
};

// Straight (not premultiplied) RGBA, each channel 0-1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;

    // "#RRGGBB" or "#RRGGBBAA"; nothing when the text is not of that form.
    static std::optional<Color> FromHex(std::string_view text);
    std::string ToHex() const;
    // One channel as a byte, rounded and clamped.
    static uint8_t ToByte(float channel);
};

// Maps a node's local layout space to design space: p' = offset + scale * p.
struct Transform2D {
    Vec2 offset;
    Vec2 scale{1.0f, 1.0f};

    Vec2 Apply(Vec2 p) const { return offset + scale * p; }
    Vec2 Inverse(Vec2 p) const;
    Rect Apply(const Rect& r) const;
    Transform2D Then(const Transform2D& inner) const;  // this ∘ inner
};

}  // namespace host
