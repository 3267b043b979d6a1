// Decides whether a window frame must be drawn: only when the picture can have changed. It
// keeps a fingerprint of everything SceneRenderer reads from the scene (the active tree, each
// node's layout, images, button tints, materials, texts, transparency, clipping lists) and the
// output size, and compares it with the fingerprint of the last frame drawn. A screen nobody
// touches, with nothing moving on it, is then neither drawn nor presented.
// What the renderer starts to read, the fingerprint must read too.
#pragma once

#include <cstdint>

namespace host {

class Scene;

class RedrawPolicy {
public:
    // True when this frame must be drawn: the first one, the first after Invalidate, or one
    // whose fingerprint differs from the last drawn frame's. Remembers the new fingerprint.
    bool ShouldDraw(const Scene& scene, int outputWidth, int outputHeight);
    // The window lost or damaged what it showed (exposed, restored): the next frame draws.
    void Invalidate() { valid_ = false; }

    // What the renderer would draw from `scene`, folded into 64 bits.
    static uint64_t Fingerprint(const Scene& scene);

private:
    bool valid_ = false;
    uint64_t last_ = 0;
};

}  // namespace host
