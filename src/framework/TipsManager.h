// Short floating texts: tips ("金币不足") and money pops ("+1200"), each its own channel. A
// channel shows at most one new text per 0.3 s of game time, keeps each for 1.5 s and has 3
// rows; texts beyond the waiting limit (6 tips, 4 money pops) are dropped. A scene object with
// a static `instance`; its template holds the two row samples and the two start positions.
#pragma once

#include "host/ui/Component.h"

#include <deque>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace host {
class Node;
}

namespace mg {

class TipTextItemCpt;

class TipsManager final : public host::Component {
public:
    static inline TipsManager* instance = nullptr;

    // `localize` gives the text of a localization id (for ShowTipL10N).
    explicit TipsManager(std::function<std::string(int)> localize) : localize_(std::move(localize)) {}

    std::string_view TypeName() const override { return "TipsManager"; }
    std::unique_ptr<host::Component> Clone() const override;
    // Sets `instance` and makes 3 hidden rows of each sample.
    void Awake() override;
    void Update(const host::FrameTime& time) override;
    void OnDestroy() override;

    void ShowTip(std::string content);
    void ShowTipL10N(int id);
    void ShowMoney(std::string content);

    static constexpr size_t kTipQueueLimit = 6;
    static constexpr size_t kMoneyQueueLimit = 4;
    static constexpr size_t kRows = 3;
    static constexpr double kInterval = 0.3;
    static constexpr double kLife = 1.5;

    // Paths from the manager's node to the samples and start positions.
    std::string tipsItemPath = "TipsItem";
    std::string moneyItemPath = "MoneyItem";
    std::string startPosPath = "startPos";
    std::string moneyPosPath = "MoneyPos";

    host::Node* TipsItem = nullptr;
    host::Node* MoneyItem = nullptr;
    host::Node* startPos = nullptr;
    host::Node* MoneyPos = nullptr;
    std::vector<TipTextItemCpt*> pool;
    std::vector<TipTextItemCpt*> pool1;
    std::vector<TipTextItemCpt*> showingTips;
    std::vector<TipTextItemCpt*> showingTips1;
    std::deque<std::string> waitingTips;
    std::deque<std::string> waitingTips1;
    // No show yet: the first text appears at once.
    double showTipLastTime = -std::numeric_limits<double>::infinity();
    double showTipLastTime1 = -std::numeric_limits<double>::infinity();

private:
    struct Channel {
        host::Node* start;
        std::vector<TipTextItemCpt*>& idle;
        std::vector<TipTextItemCpt*>& showing;
        std::deque<std::string>& waiting;
        double& lastShow;
    };
    void Step(Channel channel, double now);
    void Show(Channel channel, const std::string& text, double now);
    void MakeRows(host::Node* sample, std::vector<TipTextItemCpt*>& into);

    std::function<std::string(int)> localize_;
};

}  // namespace mg
