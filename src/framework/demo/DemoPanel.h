// A stand-in first screen until the real main panel lands: it shows that pages, pop-ups and
// tips work, on screen and in headless screenshots. "OpenPop" opens the rule pop-up and
// "ShowTip" shows a tip.
#pragma once

#include "framework/Page.h"
#include "host/Event.h"

namespace mg {

class DemoPanel final : public Page {
public:
    std::string_view TypeName() const override { return "DemoPanel"; }
    void Init() override;

private:
    host::Subscription openPop_;
    host::Subscription showTip_;
    int tipCount_ = 0;
};

}  // namespace mg
