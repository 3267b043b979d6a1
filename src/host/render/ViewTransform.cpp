/*
 * Fit works out one scale and the offset of the bars; the other methods apply them forwards or
 * backwards, flipping y on the way.
 */
#include "host/render/ViewTransform.h"

#include <algorithm>

namespace host {

ViewTransform ViewTransform::Fit(Vec2 designSize, int outputWidth, int outputHeight) {
    ViewTransform v;
    v.design = designSize;
    // An empty size keeps scale 1 and no offset, avoiding a division by zero.
    if (designSize.x <= 0.0f || designSize.y <= 0.0f || outputWidth <= 0 || outputHeight <= 0) return v;
    // The smaller ratio wins: 720×1280 in 1000×1280 gives scale 1 and bars of 140 pixels.
    v.scale = std::min(float(outputWidth) / designSize.x, float(outputHeight) / designSize.y);
    v.offset = {(float(outputWidth) - designSize.x * v.scale) / 2.0f, (float(outputHeight) - designSize.y * v.scale) / 2.0f};
    return v;
}

Vec2 ViewTransform::ToPixels(Vec2 p) const {
    return {offset.x + p.x * scale, offset.y + (design.y - p.y) * scale};
}

Vec2 ViewTransform::ToDesign(Vec2 px) const {
    if (scale <= 0.0f) return {};
    return {(px.x - offset.x) / scale, design.y - (px.y - offset.y) / scale};
}

Rect ViewTransform::ToPixelRect(const Rect& r) const {
    // With y up, the top-left corner is at the smallest x and the largest y.
    Vec2 topLeft = ToPixels({r.min.x, r.Max().y});
    return Rect{topLeft, r.size * scale};
}

}  // namespace host
