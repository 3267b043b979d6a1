/*
 * Lays out the results of a draw as cards cloned from a hidden sample and turns them up on a
 * clock. ApplyInfo builds the cards face down; Update then calls Reveal as the clock passes each
 * card's time and animates the pops, while Skip reveals the rest in one go. The count revealed_
 * drives it all: cards below it are shown, and once it reaches the number of cards the close
 * button replaces the skip button. Init also hides the panels below, and both ways of being
 * destroyed bring them back.
 */
#include "screens/draw/DrawResultPopCpt.h"

#include "config/Tables.h"
#include "framework/AddressManager.h"
#include "framework/AudioManager.h"
#include "framework/PageManager.h"
#include "framework/ScreenContext.h"
#include "framework/kit/ItemIcons.h"
#include "host/ui/Button.h"
#include "host/ui/FrameTime.h"
#include "host/ui/Image.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "rules/MathTools.h"
#include "screens/ScreenParts.h"

#include <algorithm>
#include <string>

namespace mg {

namespace {

// A pop that overshoots a little and settles: 0 → 1.12 → 1.
float PopScale(float t) {
    // Ages run past the pop's length on its last frame, so anything from 1 up gives exactly 1 and
    // the card ends at its true size. Below that the curve starts at 0.3, passes 0.71 at t = 0.3,
    // peaks at 1.12 at t = 0.6 and falls through 1.06 at t = 0.8.
    if (t >= 1.0f) return 1.0f;
    if (t < 0.6f) return 0.3f + (1.12f - 0.3f) * (t / 0.6f);
    return 1.12f - 0.12f * ((t - 0.6f) / 0.4f);
}

host::Color QualityColour(const cfg::Tables& tables, cfg::Quality quality) {
    const auto* row = tables.TbQualityInfoConfig().GetOrDefault(quality);
    // A quality without a row and a colour that does not parse both end in the same neutral grey,
    // so a card still gets a frame.
    std::optional<host::Color> colour = row ? host::Color::FromHex(row->Color) : std::nullopt;
    return colour.value_or(host::Color{0.62f, 0.62f, 0.62f, 1.0f});
}

}  // namespace

void DrawResultPopCpt::Init() {
    Page::Init();
    host::Node& root = GetNode();
    cardsRoot_ = root.Find("Window/Cards");
    sample_ = cardsRoot_ ? cardsRoot_->FindChild("Card") : nullptr;
    if (!sample_) throw std::runtime_error("screen " + root.Path() + ": no \"Window/Cards/Card\"");
    // The sample stays among the children of the cards' root as the template for later clones, so
    // it has to be hidden itself.
    sample_->SetActive(false);
    skip_ = root.Find("Window/skipBtn");
    close_ = root.Find("Window/closeBtn");
    skipTap_ = PartAt<host::Button>(root, "Window/skipBtn", "button").onClick.Subscribe([this] { Skip(); });
    closeTap_ = PartAt<host::Button>(root, "Window/closeBtn", "button").onClick.Subscribe([this] {
        // The tap checks again that all is shown, besides the button being hidden until then.
        if (AllRevealed()) CloseSelf();
    });
    sound_ = Context().addresses.LoadAudioClipAsync("Effect/draw_reveal");
    // The result's backdrop is opaque and fills the screen: the full screens below cannot be
    // seen, so they are not drawn (the software renderer would blend them every frame).
    if (host::Node* panels = Context().pages.PanelContainer(); panels && panels->ActiveSelf()) {
        // Remembered only if it was showing, so a container that was already hidden is not
        // switched on when this page leaves.
        panels->SetActive(false);
        hiddenPanels_ = panels;
        hiddenPanelsLife_ = panels->LifeToken();
    }
    // With no cards yet, 0 revealed of 0 counts as all revealed, so the close button is up until
    // ApplyInfo brings cards.
    ShowButtons();
}

void DrawResultPopCpt::Destroy() {
    ShowPanelsAgain();
    Page::Destroy();
}

void DrawResultPopCpt::OnDestroy() {
    ShowPanelsAgain();
    Page::OnDestroy();
}

void DrawResultPopCpt::ShowPanelsAgain() {
    // The life token is tested before the pointer is touched, because the container may be gone by
    // now. Clearing the pointer afterwards makes a second call harmless, which matters as Destroy
    // and OnDestroy both come here.
    if (hiddenPanels_ && !hiddenPanelsLife_.expired() && !hiddenPanels_->IsDestroyed()) hiddenPanels_->SetActive(true);
    hiddenPanels_ = nullptr;
}

void DrawResultPopCpt::ApplyInfo(const std::vector<DrawResultItem>& results) {
    // Cards of an earlier call go first, so the page can be given a new result while open.
    for (Card& card : cards_) card.node->Destroy();
    cards_.clear();
    results_ = results;
    revealed_ = 0;
    clock_ = 0.0f;
    // A single card is shown larger: it is the whole result.
    baseScale_ = results_.size() == 1 ? 1.5f : 1.0f;
    const int count = static_cast<int>(results_.size());
    // Rounded up: 5 cards make 1 row, 6 make 2.
    const int rows = (count + kPerRow - 1) / kPerRow;
    const host::Vec2 size = sample_->rect.sizeDelta;
    const float gapX = 14.0f;
    const float gapY = 24.0f;
    for (int i = 0; i < count; ++i) {
        host::Node& card = cardsRoot_->AddChild(sample_->Clone());
        card.SetName("Card" + std::to_string(i + 1));
        const int row = i / kPerRow;
        // Counts the cards in this row so that a short last row is centred. With 7 cards the
        // second row holds 2, which sit half a step left and right of the middle.
        const int inRow = std::min(kPerRow, count - row * kPerRow);
        const int column = i % kPerRow;
        card.rect.localPosition = {(float(column) - float(inRow - 1) / 2.0f) * (size.x + gapX),
                                   (float(rows - 1) / 2.0f - float(row)) * (size.y + gapY)};
        Fill(card, results_[size_t(i)]);
        card.SetActive(false);
        cards_.push_back(Card{&card, 0.0f});
    }
    ShowButtons();
}

void DrawResultPopCpt::Fill(host::Node& card, const DrawResultItem& line) {
    ScreenContext& context = Context();
    const cfg::Tables& tables = context.main.Tables();
    std::string name;
    cfg::Quality quality = cfg::Quality::White;
    std::optional<host::Sprite> icon;
    std::string tag;
    if (line.type == DrawResultType::Colleciton) {
        const auto& row = tables.TbCollectionConfig().Get(line.id);
        name = row.Name;
        quality = row.Quality;
        icon = context.addresses.GetCollectionIcon(row.Icon);
        tag = "藏品";
    } else {
        // Industries are looked up in the item table like plain items; only the tag tells them
        // apart.
        const auto& row = tables.TbItemConfig().Get(line.id);
        name = row.Name;
        quality = row.Quality;
        icon = ItemIcons(context.addresses, context.log).Icon(row.Icon);
        if (line.type == DrawResultType::Industry) tag = "产业";
    }
    const host::Color colour = QualityColour(tables, quality);
    PartAt<host::Image>(card, "Frame", "image").color = colour;
    PartAt<host::Image>(card, "Glow", "image").color = host::Color{colour.r, colour.g, colour.b, 0.55f};
    if (icon) {
        auto& image = PartAt<host::Image>(card, "Icon", "image");
        image.sprite = std::move(icon);
        image.color = host::Color{};
    }
    PartAt<host::Text>(card, "Name", "text").text = name;
    PartAt<host::Text>(card, "Num", "text").text = line.type == DrawResultType::Item ? "×" + MathTools::GetAbbrevateNum(line.num) : "";
    host::Node* tagNode = card.Find("Tag");
    if (tagNode) {
        tagNode->SetActive(!tag.empty());
        PartAt<host::Text>(card, "Tag/Text", "text").text = tag;
    }
}

void DrawResultPopCpt::Update(const host::FrameTime& time) {
    if (cards_.empty()) return;
    // Card i is due at 0.25 + 0.3 × i seconds: the first at 0.25, the tenth at 2.95. A long frame
    // may turn up several cards at once.
    clock_ += time.deltaTime;
    while (!AllRevealed() && clock_ >= kFirstDelay + kInterval * float(revealed_)) Reveal(revealed_, true);
    for (int i = 0; i < revealed_; ++i) {
        Card& card = cards_[size_t(i)];
        if (card.age >= kPopSeconds) continue;
        card.age += time.deltaTime;
        const float scale = baseScale_ * PopScale(card.age / kPopSeconds);
        card.node->rect.localScale = {scale, scale};
    }
}

void DrawResultPopCpt::Skip() {
    if (AllRevealed()) return;
    // One sound for the lot, on the last card.
    while (!AllRevealed()) Reveal(revealed_, revealed_ == int(cards_.size()) - 1);
    // Reveal has just put the new cards at the small start of their pop. Setting full age and size
    // ends that, also for cards caught in mid-pop, and Update then leaves them alone.
    for (Card& card : cards_) {
        card.age = kPopSeconds;
        card.node->rect.localScale = {baseScale_, baseScale_};
    }
}

// Cards must be turned up in order, since the count becomes index + 1; both callers pass revealed_
// itself.
void DrawResultPopCpt::Reveal(int index, bool withSound) {
    Card& card = cards_[size_t(index)];
    card.node->SetActive(true);
    card.age = 0.0f;
    card.node->rect.localScale = {baseScale_ * PopScale(0.0f), baseScale_ * PopScale(0.0f)};
    revealed_ = index + 1;
    if (withSound && sound_) Context().audio.PlayEffect(sound_);
    if (AllRevealed()) ShowButtons();
}

void DrawResultPopCpt::ShowButtons() {
    skip_->SetActive(!AllRevealed());
    close_->SetActive(AllRevealed());
}

}  // namespace mg
