/*
 * Substitutes in one left-to-right pass over the source text, so a "{0}" that arrives inside the
 * argument is left as it is.
 */
#include "features/FeatureText.h"

namespace mg {

std::string FormatText(std::string_view text, std::string_view arg0) {
    constexpr std::string_view kSlot = "{0}";
    std::string out;
    size_t from = 0;
    for (size_t at = text.find(kSlot); at != std::string_view::npos; at = text.find(kSlot, from)) {
        out.append(text.substr(from, at - from));
        out.append(arg0);
        from = at + kSlot.size();
    }
    out.append(text.substr(from));
    return out;
}

}  // namespace mg
