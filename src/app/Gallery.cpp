/*
 * Draws every sprite sheet onto a labelled PNG page. For each atlas, Layout first fixes the page
 * size and the place of every sprite without drawing; Draw then builds a throwaway scene from
 * those cells, renders it in software and saves it. The returned sheets carry the same cells, so a
 * caller can find each sprite in its PNG. Scene units equal pixels throughout.
 */
#include "app/Gallery.h"

#include "host/Files.h"
#include "host/render/FontLibrary.h"
#include "host/render/SceneRenderer.h"
#include "host/render/SoftwareCanvas.h"
#include "host/ui/Image.h"
#include "host/ui/Node.h"
#include "host/ui/Scene.h"
#include "host/ui/SpriteSheetLibrary.h"
#include "host/ui/Text.h"

#include <algorithm>
#include <stdexcept>

namespace mg::app {

namespace {

constexpr int kSheetWidth = 1240;
constexpr int kMargin = 20;
constexpr int kGap = 16;
constexpr int kMinCell = 200;
// Height of the strip kept under each row for the names; Layout reserves it and Draw writes into
// it.
constexpr int kLabel = 30;
constexpr int kTitle = 56;
const host::Color kLight{0.86f, 0.86f, 0.86f, 1.0f};
const host::Color kDark{0.74f, 0.74f, 0.74f, 1.0f};

// A node at a pixel rectangle measured from the top-left corner of the root (y down).
host::Node& Place(host::Node& parent, const std::string& name, int x, int y, int w, int h) {
    // Anchor and pivot both sit at the parent's top-left corner, where the scene's y axis points
    // up; hence the negated y.
    host::Node& node = parent.AddChild(std::make_unique<host::Node>(name));
    node.rect.anchorMin = node.rect.anchorMax = {0.0f, 1.0f};
    node.rect.pivot = {0.0f, 1.0f};
    node.rect.localPosition = {float(x), -float(y)};
    node.rect.sizeDelta = {float(w), float(h)};
    return node;
}

void Label(host::Node& parent, const std::string& text, int x, int y, int w, int h, float size) {
    auto& label = Place(parent, "Label", x, y, w, h).AddComponent<host::Text>();
    label.text = text;
    label.fontSize = size;
    label.color = host::Color{0.15f, 0.1f, 0.05f, 1.0f};
    label.wrap = false;
}

// The file name up to its first dot: "SpriteAtlas/Main.spriteatlas" gives "Main".
std::string Stem(const std::string& address) {
    size_t slash = address.find_last_of('/');
    std::string name = address.substr(slash == std::string::npos ? 0 : slash + 1);
    return name.substr(0, name.find('.'));
}

// Lays the sprites out in rows, each cell as wide as its sprite (at least kMinCell) with the
// name underneath.
GallerySheet Layout(const host::SpriteSheet& sheet) {
    GallerySheet out;
    out.atlas = sheet.Address();
    int x = kMargin;
    int y = kTitle;
    int rowHeight = 0;
    for (const std::string& name : sheet.Names()) {
        const host::SpriteFrame* f = sheet.Find(name);
        const int cellW = std::max(f->w, kMinCell);
        // Five cells of the minimum width fit: the fifth starts at 884 and ends at 1084, while a
        // sixth at 1100 would need 1320 with its margin. The first test keeps an overwide sprite
        // from wrapping at the start of a row, which would leave an empty row above it.
        if (x > kMargin && x + cellW + kMargin > kSheetWidth) {
            x = kMargin;
            y += rowHeight + kLabel + kGap;
            rowHeight = 0;
        }
        // Centres a narrow sprite in its cell: one 100 wide in a 200 cell starts 50 in.
        out.cells.push_back(GalleryCell{name, x + (cellW - f->w) / 2, y, f->w, f->h});
        x += cellW + kGap;
        rowHeight = std::max(rowHeight, f->h);
    }
    out.width = kSheetWidth;
    // The last row never reached the wrap above, so its height and label strip are added here. A
    // sheet without sprites still gets a page 106 high.
    out.height = y + rowHeight + kLabel + kMargin;
    return out;
}

}  // namespace

// Squares alternate from a light one at the corner: (0,0) is light, (16,0) dark, (16,16) light
// again. Draw has to paint the same pattern.
host::Color Gallery::CheckerAt(int x, int y) {
    return ((x / kChecker) + (y / kChecker)) % 2 == 0 ? kLight : kDark;
}

std::vector<GallerySheet> Gallery::Draw(const host::Assets& assets, const std::filesystem::path& outDir) {
    const std::filesystem::path font = host::FontLibrary::FindDefault(assets);
    // Checked before the output folder is made, so a missing font leaves nothing behind.
    if (font.empty()) throw std::runtime_error("no Chinese font found (Fonts/wqy-microhei.ttc in the assets, or the system's)");
    host::FontLibrary fonts(font);
    std::filesystem::create_directories(outDir);
    host::SpriteSheetLibrary sheets(assets);
    std::vector<GallerySheet> written;
    for (const std::string& address : assets.List("SpriteAtlas", ".spriteatlas")) {
        std::shared_ptr<const host::SpriteSheet> sheet = sheets.Get(address);
        if (!sheet) throw std::runtime_error(address + " is not a sprite sheet");
        GallerySheet page = Layout(*sheet);
        page.png = outDir / (Stem(address) + ".png");

        host::Scene scene(host::Vec2{float(page.width), float(page.height)});
        host::Node& root = scene.Root();
        // The dark squares of the checker over a light fill.
        for (int cy = 0; cy < page.height; cy += kChecker) {
            // Even rows start their dark squares at 16 and odd rows at 0, in step with CheckerAt.
            // Only the dark ones need nodes because the page is cleared to kLight.
            for (int cx = (cy / kChecker) % 2 == 0 ? kChecker : 0; cx < page.width; cx += 2 * kChecker) {
                Place(root, "Checker", cx, cy, kChecker, kChecker).AddComponent<host::Image>().color = kDark;
            }
        }
        // The title ends at 48, above the first row at 56.
        Label(root, address, kMargin, 8, page.width - 2 * kMargin, kTitle - 16, 28.0f);
        for (const GalleryCell& cell : page.cells) {
            auto& image = Place(root, cell.sprite, cell.x, cell.y, cell.w, cell.h).AddComponent<host::Image>();
            image.sprite = sheet->GetSprite(cell.sprite);
            const int labelW = std::max(cell.w, kMinCell);
            // Undoes the centring done in Layout, so the label spans the full cell: for a sprite
            // 100 wide, 50 is taken off again.
            Label(root, cell.sprite, cell.x + (cell.w - labelW) / 2, cell.y + cell.h + 2, labelW, kLabel - 4, 20.0f);
        }
        host::SoftwareCanvas canvas(page.width, page.height);
        host::SceneRenderer renderer(canvas.Renderer(), assets, fonts);
        renderer.Draw(scene, kLight);
        std::string error;
        // A failed write ends the run; pages saved before it stay on disk.
        if (!canvas.SavePng(page.png, &error)) throw std::runtime_error("cannot write " + page.png.string() + ": " + error);
        written.push_back(std::move(page));
    }
    return written;
}

}  // namespace mg::app
