// Fits the portrait design screen into an output of any size: uniform scale, centred, with
// bars on the sides that do not match. Maps design points (y up) to output pixels (y down)
// and back, for drawing and for pointer input.
#pragma once

#include "host/ui/Geometry.h"

namespace host {

struct ViewTransform {
    Vec2 design{720.0f, 1280.0f};
    float scale = 1.0f;
    Vec2 offset;  // output pixels left and above the design screen

    static ViewTransform Fit(Vec2 designSize, int outputWidth, int outputHeight);
    Vec2 ToPixels(Vec2 designPoint) const;
    Vec2 ToDesign(Vec2 pixel) const;
    // A design rectangle as output pixels: x, y of the top-left corner, width, height.
    Rect ToPixelRect(const Rect& designRect) const;
};

}  // namespace host
