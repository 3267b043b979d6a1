// The draw result pop-up (page DrawResultPop): the cards of one single or ten-draw, turned up
// one after another, each popping in with its quality's frame colour and a sound; ten fit on
// screen in two rows of five. 跳过 turns up the rest at once; 确定 closes once all are shown.
#pragma once

#include "features/DrawResultItem.h"
#include "framework/PageClass.h"
#include "host/Event.h"

#include <memory>
#include <vector>

namespace host {
class AudioClip;
class Node;
}  // namespace host

namespace mg {

class DrawResultPopCpt final : public PageClass<DrawResultPopCpt> {
public:
    static constexpr std::string_view kTypeName = "DrawResultPopCpt";
    // Seconds before the first card and between two cards, and the length of a card's pop.
    static constexpr float kFirstDelay = 0.25f;
    static constexpr float kInterval = 0.3f;
    static constexpr float kPopSeconds = 0.22f;
    static constexpr int kPerRow = 5;

    // Finds "Window/Cards" with its hidden sample "Card", "Window/skipBtn" and "Window/closeBtn".
    void Init() override;
    // The lines of the draw, in draw order: one card each, all face down.
    void ApplyInfo(const std::vector<DrawResultItem>& results);
    void Update(const host::FrameTime& time) override;
    // Leaving (its closing clip plays) shows the full screens below again.
    void Destroy() override;
    void OnDestroy() override;
    // Turns up every card not shown yet, at once.
    void Skip();

    int Revealed() const { return revealed_; }
    bool AllRevealed() const { return revealed_ >= static_cast<int>(cards_.size()); }
    const std::vector<DrawResultItem>& Results() const { return results_; }

private:
    struct Card {
        host::Node* node = nullptr;
        float age = 0.0f;  // seconds since it was turned up
    };
    void Fill(host::Node& card, const DrawResultItem& line);
    void Reveal(int index, bool withSound);
    void ShowButtons();
    void ShowPanelsAgain();

    std::vector<DrawResultItem> results_;
    std::vector<Card> cards_;
    host::Node* cardsRoot_ = nullptr;
    host::Node* sample_ = nullptr;
    host::Node* skip_ = nullptr;
    host::Node* close_ = nullptr;
    std::shared_ptr<const host::AudioClip> sound_;
    // The full screens, hidden while the opaque result covers them (none when not hidden).
    host::Node* hiddenPanels_ = nullptr;
    std::weak_ptr<void> hiddenPanelsLife_;
    float clock_ = 0.0f;
    float baseScale_ = 1.0f;
    int revealed_ = 0;
    host::Subscription skipTap_;
    host::Subscription closeTap_;
};

}  // namespace mg
