// The pages the draws open: the draw result pop-up and the confirm pop-up that offers a video
// draw. The framework implements it with the page manager; tests record it.
#pragma once

#include "features/DrawResultItem.h"

#include <functional>
#include <string>
#include <vector>

namespace mg {

class DrawPresentation {
public:
    virtual ~DrawPresentation() = default;
    // Page DrawResultPop with every line of one single or ten-draw.
    virtual void OpenDrawResultPop(const std::vector<DrawResultItem>& results) = 0;
    // Page GeneralConfirmPop in its variant with a video button; `confirm` runs on its confirm,
    // cancel does nothing.
    virtual void OpenVideoConfirmPop(const std::string& text, std::function<void()> confirm) = 0;
};

}  // namespace mg
