/*
 * Walks the node tree once per frame, parents before children, handing down the world transform,
 * layout rectangle, opacity and clip by which a node is placed and drawn. Layout is computed in
 * design units and turned into output pixels through view_, which Draw refits to the output size
 * each time. Images take one of two paths: on the software renderer most sprites are copied from
 * prepared_, while other renderers, and sprites with a material texture transform, draw straight
 * from the sheet's texture. SetArtScale should run between frames, as it can throw away the
 * prepared copies.
 */
#include "host/render/SceneRenderer.h"

#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Scene.h"
#include "host/ui/ScrollList.h"
#include "host/ui/Text.h"
#include "host/ui/TransparencyGroup.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace host {

namespace {

uint8_t Byte(float v) {
    return Color::ToByte(v);
}

SDL_FRect ToF(const Rect& r) {
    return SDL_FRect{r.min.x, r.min.y, r.size.x, r.size.y};
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const Assets& assets, FontLibrary& fonts)
    : renderer_(renderer), textures_(renderer, assets), texts_(renderer, fonts), prepared_(renderer) {
    SDL_RendererInfo info;
    // info is read only when the query succeeded; on failure sprites are drawn straight from their
    // sheets. Keeping the sheets' pixels goes with preparing, since prepared_ scales from a
    // surface and not from a texture.
    prepareSprites_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    textures_.SetKeepPixels(prepareSprites_);
}

void SceneRenderer::Draw(Scene& scene, Color background) {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    view_ = ViewTransform::Fit(scene.DesignSize(), w, h);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Byte(background.r), Byte(background.g), Byte(background.b), Byte(background.a));
    SDL_RenderClear(renderer_);
    drawn_ = 0;
    // Outside the design screen stays background: everything is clipped to it.
    Clip clip{true, view_.ToPixelRect(Rect{{0.0f, 0.0f}, scene.DesignSize()})};
    DrawNode(scene.Root(), Transform2D{}, Rect{}, 1.0f, clip);
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.EndFrame();
    // Runs after the whole tree is drawn, so the sprites used in this frame carry its number and
    // are not counted as idle.
    prepared_.EndFrame();
}

void SceneRenderer::SetArtScale(float scale) {
    // The prepared copies were scaled from sheets at the former art scale, so they go when
    // textures_ reports a change.
    if (textures_.SetArtScale(scale)) prepared_.Clear();
}

float SceneRenderer::ArtScaleFor(float viewScale) {
    // Quarter steps, rounded up so sprites are never magnified much; a limit keeps the
    // memory of the pictures bounded on very large screens.
    return std::clamp(std::ceil(viewScale * 4.0f - 0.01f) / 4.0f, 0.5f, 3.0f);
}

void SceneRenderer::ApplyClip(const Clip& clip) {
    if (!clip.active) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Rounds outwards so that partly covered pixels stay inside: a clip from 10.4 to 20.2 becomes
    // 10 to 21.
    int x0 = int(std::floor(clip.pixels.min.x));
    int y0 = int(std::floor(clip.pixels.min.y));
    int x1 = int(std::ceil(clip.pixels.min.x + clip.pixels.size.x));
    int y1 = int(std::ceil(clip.pixels.min.y + clip.pixels.size.y));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SceneRenderer::DrawNode(Node& node, const Transform2D& parentWorld, const Rect& parentRect, float alpha, Clip clip) {
    if (!node.ActiveInHierarchy()) return;
    if (auto* group = node.GetComponent<TransparencyGroup>()) alpha *= group->alpha;
    // A fully transparent group ends the walk here, so its whole subtree costs no layout or
    // drawing.
    if (alpha <= 0.0f) return;
    Rect local = node.rect.LayoutIn(parentRect);
    Transform2D world = parentWorld.Then(node.rect.LocalTransform(parentRect));
    Rect pixels = view_.ToPixelRect(world.Apply(local));
    // An empty rectangle hides just this node's own image and text; its children are still
    // visited, as they may have a size of their own.
    bool visible = pixels.size.x > 0.0f && pixels.size.y > 0.0f;
    if (visible) {
        const Image* image = node.GetComponent<Image>();
        const Text* text = node.GetComponent<Text>();
        // Set anew for each node that draws, because the renderer still holds whatever clip the
        // previously drawn node left.
        if (image || text) ApplyClip(clip);
        const int mirror = (world.scale.x < 0.0f ? SDL_FLIP_HORIZONTAL : 0) | (world.scale.y < 0.0f ? SDL_FLIP_VERTICAL : 0);
        if (image) DrawImage(*image, node, pixels, alpha, mirror);
        if (text) DrawText(*text, pixels, world.scale.y, alpha);
    }
    // The narrower clip starts after the list's own image and text, so it limits the children
    // alone. Nested lists intersect, and since clip is passed by value, siblings of the list are
    // unaffected.
    if (node.GetComponent<ScrollList>()) {
        Rect inner = clip.active ? clip.pixels.Intersect(pixels) : pixels;
        clip = Clip{true, inner};
    }
    for (size_t i = 0; i < node.ChildCount(); ++i) DrawNode(*node.Child(i), world, local, alpha, clip);
}

void SceneRenderer::DrawImage(const Image& image, const Node& node, const Rect& pixels, float alpha, int mirror) {
    Color c = image.color;
    if (auto* button = node.GetComponent<Button>()) c = c * button->CurrentTint();
    const Material* material = image.material.get();
    if (material) {
        if (const Color* tint = material->GetColor("_Color")) c = c * *tint;
    }
    c.a *= alpha;
    if (c.a <= 0.0f) return;
    ++drawn_;
    if (!image.sprite) {
        // An opaque fill needs no blending, which the software renderer does far faster.
        SDL_SetRenderDrawBlendMode(renderer_, Byte(c.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
        SDL_FRect r = ToF(pixels);
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    const Sprite& sprite = *image.sprite;
    const TextureCache::Picture& picture = textures_.Get(*sprite.sheet);
    SDL_Texture* texture = picture.texture;
    // The sheet's texture is shared by its sprites, so colour and opacity are set for every draw
    // and never assumed from the last one.
    SDL_SetTextureColorMod(texture, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(texture, Byte(c.a));
    // Layout works in design units (`f`); the picture may hold more pixels per unit (`p`).
    const SpriteFrame& f = sprite.frame;
    const SpriteFrame p = ScaleFrame(f, picture.scale);
    SDL_Rect src{p.x, p.y, p.w, p.h};
    if (material) {
        if (const TextureTransform* t = material->GetTexture("_MainTex")) {
            src.x += int(std::lround(t->offset.x * float(p.w)));
            // The vertical offset is negated because source rows count downwards: an offset of
            // 0.25 on a frame 64 pixels high moves the source up by 16.
            src.y += int(std::lround(-t->offset.y * float(p.h)));
            src.w = std::max(1, int(std::lround(float(p.w) * t->tiling.x)));
            src.h = std::max(1, int(std::lround(float(p.h) * t->tiling.y)));
        }
    }
    Rect dst = pixels;
    if (image.preserveAspect && f.w > 0 && f.h > 0) {
        // A 100 by 50 frame in a 200 by 200 rectangle gets the factor 2, the smaller of 2 and 4,
        // and is drawn 200 by 100 with 50 pixels free above and below.
        float fit = std::min(pixels.size.x / float(f.w), pixels.size.y / float(f.h));
        Vec2 size{float(f.w) * fit, float(f.h) * fit};
        dst = Rect{pixels.min + (pixels.size - size) * 0.5f, size};
    }
    bool sliced = image.mode == ImageMode::Sliced &&
                  (f.borderLeft | f.borderRight | f.borderTop | f.borderBottom) != 0;
    // Corners keep their size (scaled with the view) unless the image is too small for them.
    float s = view_.scale;
    float shrink = 1.0f;
    if (sliced) {
        // Borders of 20 and 20 at view scale 1.5 need 60 pixels; in a width of 30 shrink becomes
        // 0.5 and each corner is 15 wide. One factor serves both axes, so corners keep their
        // proportions. The floor of 1 avoids dividing by zero when an axis has no borders.
        shrink = std::min({1.0f, dst.size.x / std::max(1.0f, float(f.borderLeft + f.borderRight) * s),
                           dst.size.y / std::max(1.0f, float(f.borderTop + f.borderBottom) * s)});
    }
    bool scrolled = material && material->GetTexture("_MainTex");
    // The key holds the plain frame and not the shifted src, so a prepared copy could not show a
    // material's offset or tiling.
    if (prepareSprites_ && !scrolled) {
        // The edges are rounded, not the size, so neighbours meet: from 10.4 with width 10.2 the
        // image covers 10 to 21, and one starting at 20.6 begins at 21. Rounding the width to 10
        // would leave a gap.
        int x0 = int(std::lround(dst.min.x));
        int y0 = int(std::lround(dst.min.y));
        SDL_Rect d{x0, y0, int(std::lround(dst.min.x + dst.size.x)) - x0, int(std::lround(dst.min.y + dst.size.y)) - y0};
        if (d.w <= 0 || d.h <= 0) return;
        ScaledImageKey key{sprite.sheet->PictureKey(), p, d.w, d.h, sliced,
                           int(std::lround(s * shrink / picture.scale * 1000.0f)),
                           uint32_t(Byte(c.r)) << 16 | uint32_t(Byte(c.g)) << 8 | uint32_t(Byte(c.b))};
        SDL_Texture* ready = prepared_.Get(key, picture.pixels);
        if (!ready) return;
        // Opacity is not part of the key but set at each draw, so one texture serves a whole fade.
        SDL_SetTextureAlphaMod(ready, Byte(c.a));
        const bool full = Byte(c.a) == 255;
        SDL_SetTextureBlendMode(ready, full && prepared_.Opaque(ready) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const SDL_Rect* middle = full && !mirror ? prepared_.SolidMiddle(ready) : nullptr;
        if (middle) {
            // The solid middle copied as it is, the border around it blended in four strips.
            const SDL_Rect& m = *middle;
            // The strips must not overlap, or translucent pixels would be blended twice. For a 100
            // by 60 panel with its middle at 10, 10 sized 80 by 40, they are 100 by 10 above and
            // below, and 10 by 40 at each side.
            const SDL_Rect strips[4] = {{0, 0, d.w, m.y},
                                        {0, m.y + m.h, d.w, d.h - m.y - m.h},
                                        {0, m.y, m.x, m.h},
                                        {m.x + m.w, m.y, d.w - m.x - m.w, m.h}};
            for (const SDL_Rect& part : strips) {
                if (part.w <= 0 || part.h <= 0) continue;
                SDL_Rect to{d.x + part.x, d.y + part.y, part.w, part.h};
                SDL_RenderCopy(renderer_, ready, &part, &to);
            }
            // Switched after the strips, which need blending. The mode stays on the texture, but
            // the next draw sets it again before copying.
            SDL_SetTextureBlendMode(ready, SDL_BLENDMODE_NONE);
            SDL_Rect to{d.x + m.x, d.y + m.y, m.w, m.h};
            SDL_RenderCopy(renderer_, ready, &m, &to);
            return;
        }
        if (mirror && !sliced) {
            SDL_RenderCopyEx(renderer_, ready, nullptr, &d, 0.0, nullptr, SDL_RendererFlip(mirror));
        } else {
            SDL_RenderCopy(renderer_, ready, nullptr, &d);
        }
        return;
    }
    if (!sliced) {
        SDL_FRect d = ToF(dst);
        if (mirror) {
            SDL_RenderCopyExF(renderer_, texture, &src, &d, 0.0, nullptr, SDL_RendererFlip(mirror));
        } else {
            SDL_RenderCopyF(renderer_, texture, &src, &d);
        }
        return;
    }
    // Nine pieces: corners keep their size, edges stretch one way, the middle both.
    float dl = float(f.borderLeft) * s * shrink;
    float dr = float(f.borderRight) * s * shrink;
    float dt = float(f.borderTop) * s * shrink;
    float db = float(f.borderBottom) * s * shrink;
    int sx[4] = {src.x, src.x + p.borderLeft, src.x + src.w - p.borderRight, src.x + src.w};
    int sy[4] = {src.y, src.y + p.borderTop, src.y + src.h - p.borderBottom, src.y + src.h};
    float dx[4] = {dst.min.x, dst.min.x + dl, dst.min.x + dst.size.x - dr, dst.min.x + dst.size.x};
    float dy[4] = {dst.min.y, dst.min.y + dt, dst.min.y + dst.size.y - db, dst.min.y + dst.size.y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            SDL_Rect ps{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            SDL_FRect pd{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (ps.w <= 0 || ps.h <= 0 || pd.w <= 0.0f || pd.h <= 0.0f) continue;
            SDL_RenderCopyF(renderer_, texture, &ps, &pd);
        }
    }
}

void SceneRenderer::DrawText(const Text& text, const Rect& pixels, float nodeScale, float alpha) {
    if (text.text.empty()) return;
    Color c = text.color;
    c.a *= alpha;
    if (c.a <= 0.0f) return;
    TextKey key;
    key.text = text.text;
    // The sign of the scale is dropped, so text under a mirrored node keeps a positive size and is
    // not flipped. The size in the key is in output pixels: 24 units at view scale 1.5 ask for 36.
    key.pixelSize = std::max(1, int(std::lround(text.fontSize * view_.scale * std::abs(nodeScale))));
    key.wrapWidth = text.wrap ? std::max(1, int(std::floor(pixels.size.x))) : 0;
    key.alignment = int(text.alignment);
    key.lineSpacingPermille = int(std::lround(text.lineSpacing * 1000.0f));
    const TextTexture& t = texts_.Get(key);
    if (!t.texture) return;
    ++drawn_;
    float x = pixels.min.x;
    // Text larger than its box gives a negative shift and sticks out equally on both sides: 120
    // pixels in a box of 100 start 10 to the left.
    if (text.alignment == HAlign::Center) x += (pixels.size.x - float(t.width)) / 2.0f;
    if (text.alignment == HAlign::Right) x += pixels.size.x - float(t.width);
    float y = pixels.min.y;
    if (text.verticalAlignment == VAlign::Middle) y += (pixels.size.y - float(t.height)) / 2.0f;
    if (text.verticalAlignment == VAlign::Bottom) y += pixels.size.y - float(t.height);
    SDL_Texture* texture =
        texts_.Coloured(t, uint32_t(Byte(c.r)) << 16 | uint32_t(Byte(c.g)) << 8 | uint32_t(Byte(c.b)));
    SDL_SetTextureAlphaMod(texture, Byte(c.a));
    // Whole-pixel positions at the texture's own size let the glyphs be copied one to one, without
    // resampling that would blur them.
    SDL_FRect d{std::round(x), std::round(y), float(t.width), float(t.height)};
    SDL_RenderCopyF(renderer_, texture, nullptr, &d);
}

}  // namespace host
