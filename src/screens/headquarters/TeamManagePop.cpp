/*
 * Lets the player set how many soldiers of each unlocked kind stand in the team. Refresh keeps the
 * unlocked rows of the model in kinds_, and Bind fills a list row from them and wires its steppers
 * and slider. These controls only ask the model for a change; the new numbers come back through
 * the subscribed events, which run Refresh again.
 */
#include "screens/headquarters/TeamManagePop.h"

#include "framework/AddressManager.h"
#include "framework/ScreenContext.h"
#include "framework/kit/RecycleList.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Node.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "rules/NumberText.h"
#include "screens/ScreenParts.h"

#include <cmath>
#include <string>

namespace mg {

void TeamManagePop::Init() {
    Page::Init();
    host::Node& root = GetNode();
    model_ = std::make_unique<HeadQuartersModel>(Context().main);
    teamText_ = &PartAt<host::Text>(root, "Window/Team/Text", "text");
    empty_ = &PartAt<host::Text>(root, "Window/Empty", "text");
    list_ = &PartAt<RecycleList>(root, "Window/List", "recycle list");
    list_->SetRowIdentity([this](int i) { return i < int(kinds_.size()) ? std::to_string(kinds_[size_t(i)].id) : ""; });
    list_->SetBinder([this](host::Node& row, int i) { Bind(row, i); });
    subscriptions_.push_back(PartAt<host::Button>(root, "Window/closeBtn", "button").onClick.Subscribe([this] { CloseSelf(); }));
    MainManager& main = Context().main;
    // A move changes the team's totals; a recruit the reserve; a training the attributes.
    subscriptions_.push_back(main.TeamPropertyEvent.Subscribe([this] { Refresh(); }));
    subscriptions_.push_back(main.SoldierRecruitEvent.Subscribe([this] { Refresh(); }));
    subscriptions_.push_back(main.SoldierTrainEvent.Subscribe([this] { Refresh(); }));
    Refresh();
}

void TeamManagePop::Refresh() {
    kinds_.clear();
    for (auto& kind : model_->Soldiers()) {
        // Locked kinds drop out, so an index here differs from the model's own; the controls
        // therefore work by soldier id.
        if (kind.unlocked) kinds_.push_back(std::move(kind));
    }
    teamText_->text = model_->TeamLine();
    // The notice stands in for the list while no kind is unlocked.
    empty_->GetNode().SetActive(kinds_.empty());
    list_->SetCount(int(kinds_.size()));
}

void TeamManagePop::Bind(host::Node& row, int index) {
    if (index < 0 || index >= int(kinds_.size())) return;
    const auto& k = kinds_[size_t(index)];
    auto& icon = PartAt<host::Image>(row, "Icon", "image");
    if (auto atlas = Context().addresses.GetSpriteAtlas("SpriteAtlas/CatIconAtlas.spriteatlas")) {
        if (auto sprite = atlas->GetSprite("soldier_" + std::to_string(k.id))) icon.sprite = std::move(sprite);
    }
    PartAt<host::Text>(row, "Name", "text").text = k.name;
    PartAt<host::Text>(row, "Stats", "text").text =
        "攻击 " + NumberText(k.atk) + "  生命 " + NumberText(k.hp) + "  占位 " + std::to_string(k.value);
    PartAt<host::Text>(row, "Count", "text").text =
        "储备 " + NumberText(k.reserve) + "   上阵 " + NumberText(k.team);
    // Copied for the handlers below, which live on after kinds_ is rebuilt.
    const int32_t id = k.id;
    const int32_t most = model_->MostInTeam(id);
    auto& slider = PartAt<host::Slider>(row, "slider", "slider");
    // The slider shows the share of the possible maximum: 5 of 20 puts it at 0.25, and a maximum
    // of 0 puts it at 0 without dividing. It is set without notifying because the row's previous
    // handler is still subscribed here and would change the team for the kind shown before.
    slider.SetValueWithoutNotify(most > 0 ? float(k.team) / float(most) : 0.0f);
    slider.interactable = most > 0;
    auto& taps = rowTaps_[&row];
    taps.clear();
    // A refused step tips why (reserve empty, team full, none in the team).
    taps.push_back(PartAt<host::Button>(row, "minusBtn", "button").onClick.Subscribe([this, id] { model_->MoveToTeam(id, -1); }));
    taps.push_back(PartAt<host::Button>(row, "plusBtn", "button").onClick.Subscribe([this, id] { model_->MoveToTeam(id, 1); }));
    taps.push_back(slider.onValueChanged.Subscribe([this, id](float v) {
        // The maximum is asked for again at each change, since it may have moved since the row was
        // filled. The product is rounded to the nearest soldier: 0.33 of 20 is 6.6 and gives 7.
        model_->SetTeamCount(id, int32_t(std::lround(v * float(model_->MostInTeam(id)))));
    }));
}

}  // namespace mg
