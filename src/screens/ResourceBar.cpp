/*
 * Puts the bar into the screen root and rewrites its three amounts on each inventory event. Attach
 * builds the node, then calls Init, which subscribes and fills the texts; the texts are written
 * without a null check, so Awake has to have found them before Init runs.
 */
#include "screens/ResourceBar.h"
#include "config/GameIds.h"

#include "framework/ScreenRoot.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "rules/MathTools.h"
#include "screens/ScreenParts.h"

#include <stdexcept>

namespace mg {

void ResourceBar::Awake() {
    money_t = &PartAt<host::Text>(GetNode(), "Money/Text", "text");
    diamond_t = &PartAt<host::Text>(GetNode(), "Diamond/Text", "text");
    fame_t = &PartAt<host::Text>(GetNode(), "Fame/Text", "text");
}

void ResourceBar::Init(MainManager& main) {
    main_ = &main;
    items_ = main.ItemEvent.Subscribe([this] { UpRootViewUpdate(); });
    // The subscription only reacts to later events, so the first amounts are written here.
    UpRootViewUpdate();
}

void ResourceBar::UpRootViewUpdate() {
    if (!main_) return;
    money_t->text = MathTools::GetAbbrevateNum(main_->ItemNum(ids::kMoney));
    diamond_t->text = MathTools::GetAbbrevateNum(main_->ItemNum(ids::kDiamond));
    fame_t->text = MathTools::GetAbbrevateNum(main_->ItemNum(ids::kFame));
}

ResourceBar& ResourceBar::Attach(ScreenRoot& screens, MainManager& main) {
    host::Node* root = screens.Scene().Find("UGUI");
    host::Node* pops = root ? root->Find("Popups") : nullptr;
    if (!pops) throw std::runtime_error("the screen root has no \"UGUI/Popups\" to put the resource bar under");
    // The bar takes the index of the pop-up layer: with Popups at 1, the bar goes in at 1 and
    // Popups moves to 2, drawn after it.
    size_t index = 0;
    while (index < root->ChildCount() && root->Child(index) != pops) ++index;
    host::Node& bar = root->AddChild(screens.Templates().Instantiate("UI/ResourceBar"), index);
    auto* component = bar.GetComponent<ResourceBar>();
    if (!component) throw std::runtime_error("UI/ResourceBar has no ResourceBar component");
    component->Init(main);
    return *component;
}

}  // namespace mg
