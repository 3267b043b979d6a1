#include "host/ui/ShelfPacker.h"

#include <algorithm>
#include <numeric>

namespace host {

ShelfPacker::Layout ShelfPacker::PackAtWidth(const std::vector<Size>& sizes, const std::vector<size_t>& order,
                                             int padding, int width) {
    Layout layout;
    layout.positions.resize(sizes.size());
    int x = padding;
    int y = padding;
    int shelfHeight = 0;
    int used = 0;
    for (size_t i : order) {
        const Size& s = sizes[i];
        if (x > padding && x + s.w + padding > width) {
            y += shelfHeight + padding;
            x = padding;
            shelfHeight = 0;
        }
        layout.positions[i] = Size{x, y};
        x += s.w + padding;
        used = std::max(used, x);
        shelfHeight = std::max(shelfHeight, s.h);
    }
    layout.width = std::max(used, 2 * padding);
    layout.height = y + shelfHeight + padding;
    return layout;
}

ShelfPacker::Layout ShelfPacker::Pack(const std::vector<Size>& sizes, int padding, int maxWidth) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Tallest first, so each shelf wastes little above its shorter sprites; ties keep the
    // input order, so the same sheet always packs the same way.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].h > sizes[b].h; });
    int widest = 0;
    for (const Size& s : sizes) widest = std::max(widest, s.w);
    const int narrowest = widest + 2 * padding;
    const int widestSheet = std::max(narrowest, maxWidth);
    // The smallest sheet whose longer side stays within `kLongestSide`, so every texture fits
    // the limits of phone GPUs; among equal areas the squarer one. When no width fits, the
    // squarest sheet.
    const auto fits = [](const Layout& l) { return std::max(l.width, l.height) <= kLongestSide; };
    const auto better = [&](const Layout& a, const Layout& b) {
        if (fits(a) != fits(b)) return fits(a);
        if (!fits(a)) return std::max(a.width, a.height) < std::max(b.width, b.height);
        const long long areaA = (long long)a.width * a.height;
        const long long areaB = (long long)b.width * b.height;
        return areaA < areaB || (areaA == areaB && std::max(a.width, a.height) < std::max(b.width, b.height));
    };
    Layout best = PackAtWidth(sizes, order, padding, narrowest);
    const int step = std::max(16, (widestSheet - narrowest) / 32);
    for (int width = narrowest + step; width <= widestSheet + step - 1; width += step) {
        Layout candidate = PackAtWidth(sizes, order, padding, std::min(width, widestSheet));
        if (better(candidate, best)) best = std::move(candidate);
    }
    return best;
}

}  // namespace host
