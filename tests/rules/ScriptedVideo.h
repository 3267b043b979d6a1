// A rewarded video driven by the test: it says it is ready when `ready` is set, records every
// scenario tag and showing, and answers a showing at once with `answer` when that is set, or
// holds it until the test calls Finish, as a result that arrives on a later frame.
#pragma once

#include "rules/RewardedVideo.h"

#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace mg::test {

class ScriptedVideo final : public RewardedVideo {
public:
    void SetsShowingScenario(cfg::AdScenario scenario) override { scenarios.push_back(scenario); }
    bool IsReady() override { return ready; }
    void Show(std::function<void(bool)> done) override {
        ++shows;
        if (answer) {
            done(*answer);
        } else {
            pending.push_back(std::move(done));
        }
    }
    // Answers the oldest waiting showing.
    void Finish(bool success) {
        auto done = std::move(pending.front());
        pending.pop_front();
        done(success);
    }

    bool ready = true;
    std::optional<bool> answer;
    int shows = 0;
    std::vector<cfg::AdScenario> scenarios;
    std::deque<std::function<void(bool)>> pending;
};

}  // namespace mg::test
