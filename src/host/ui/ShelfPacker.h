// Places the sprites of a sheet side by side on shelves (rows as tall as their tallest
// sprite), tallest first, with a gap between them and at the sheet's edges so that sampling
// one sprite never picks up its neighbour. Several sheet widths are tried and the smallest
// area wins, which keeps the memory of the packed picture low.
#pragma once

#include <cstddef>
#include <vector>

namespace host {

class ShelfPacker {
public:
    struct Size {
        int w = 0;
        int h = 0;
    };
    struct Layout {
        std::vector<Size> positions;  // x, y of each input rectangle's top-left corner, in input order
        int width = 0;
        int height = 0;
    };

    // The longest side a packed sheet should have, in design units: 2048, so the picture stays
    // within the 4096-pixel textures phone GPUs take at twice the design size.
    static constexpr int kLongestSide = 2048;

    // Packs `sizes` no wider than `maxWidth` (a wider rectangle gets a sheet of its own width).
    static Layout Pack(const std::vector<Size>& sizes, int padding, int maxWidth);

private:
    static Layout PackAtWidth(const std::vector<Size>& sizes, const std::vector<std::size_t>& order, int padding, int width);
};

}  // namespace host
