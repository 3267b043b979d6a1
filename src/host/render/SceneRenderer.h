// Draws a scene with an SDL renderer (a window's, or the software renderer of a surface for
// headless screenshots): the design screen fitted into the output, nodes in tree order,
// images as sprites or plain colours, texts through the text cache, transparency groups
// multiplied down the tree, and scroll lists clipping their content.
#pragma once

#include "host/render/ScaledImageCache.h"
#include "host/render/TextCache.h"
#include "host/render/TextureCache.h"
#include "host/render/ViewTransform.h"
#include "host/ui/Geometry.h"

typedef struct SDL_Renderer SDL_Renderer;

namespace host {

class Assets;
class FontLibrary;
class Image;
class Node;
class Scene;
class Text;

class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, const Assets& assets, FontLibrary& fonts);

    // Clears the output to `background` and draws `scene` fitted into it (no present).
    void Draw(Scene& scene, Color background = Color{0.0f, 0.0f, 0.0f, 1.0f});

    // Pixels per design unit at which SVG sheets are drawn (1 by default, the design size).
    // A change draws them again on their next use.
    void SetArtScale(float scale);
    float ArtScale() const { return textures_.ArtScale(); }
    // The art scale that suits a view drawing the design screen at `viewScale`.
    static float ArtScaleFor(float viewScale);

    const ViewTransform& View() const { return view_; }
    TextCache& Texts() { return texts_; }
    TextureCache& Textures() { return textures_; }
    ScaledImageCache& PreparedSprites() { return prepared_; }
    // On the software renderer sprites are drawn from copies prepared at their size.
    bool PreparesSprites() const { return prepareSprites_; }
    // Nodes drawn in the last frame (images and texts).
    size_t DrawnLastFrame() const { return drawn_; }

private:
    struct Clip {
        bool active = false;
        Rect pixels;  // top-left origin
    };
    void DrawNode(Node& node, const Transform2D& parentWorld, const Rect& parentRect, float alpha, Clip clip);
    // `mirror` (SDL_RendererFlip bits) flips a simple image whose node is scaled by a negative
    // factor, so a fighter drawn facing right faces left on the enemy's side.
    void DrawImage(const Image& image, const Node& node, const Rect& pixels, float alpha, int mirror);
    void DrawText(const Text& text, const Rect& pixels, float nodeScale, float alpha);
    void ApplyClip(const Clip& clip);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    TextCache texts_;
    ScaledImageCache prepared_;
    bool prepareSprites_ = false;
    ViewTransform view_;
    size_t drawn_ = 0;
};

}  // namespace host
