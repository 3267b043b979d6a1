// What the draws show, on the screens: the result pop-up with the cards of a draw, and the
// confirm pop-up that offers a video draw when the coins run short.
#pragma once

#include "features/DrawPresentation.h"

namespace mg {

struct ScreenContext;

class DrawScreenPresentation final : public DrawPresentation {
public:
    explicit DrawScreenPresentation(ScreenContext& context) : context_(context) {}

    void OpenDrawResultPop(const std::vector<DrawResultItem>& results) override;
    void OpenVideoConfirmPop(const std::string& text, std::function<void()> confirm) override;

private:
    ScreenContext& context_;
};

}  // namespace mg
