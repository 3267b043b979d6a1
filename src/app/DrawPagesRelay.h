// The draw pages the session hands the draw rules: each one is logged (so a run without a
// window says what it would show) and, while screens are up, opened on them.
#pragma once

#include "features/DrawPresentation.h"
#include "host/Log.h"

#include <string>

namespace mg::app {

class DrawPagesRelay final : public DrawPresentation {
public:
    explicit DrawPagesRelay(host::Log& log) : log_(log) {}

    // Where to open the pages besides the log; null: the log only.
    void ShowOn(DrawPresentation* screens) { screens_ = screens; }

    void OpenDrawResultPop(const std::vector<DrawResultItem>& results) override {
        std::string line = "打开页面 DrawResultPop:";
        for (const DrawResultItem& r : results) line += " " + std::to_string(r.id) + "×" + std::to_string(r.num);
        log_.Info(line);
        if (screens_) screens_->OpenDrawResultPop(results);
    }
    void OpenVideoConfirmPop(const std::string& text, std::function<void()> confirm) override {
        log_.Info("打开页面 GeneralConfirmPop: " + text);
        if (screens_) screens_->OpenVideoConfirmPop(text, std::move(confirm));
    }

private:
    host::Log& log_;
    DrawPresentation* screens_ = nullptr;
};

}  // namespace mg::app
