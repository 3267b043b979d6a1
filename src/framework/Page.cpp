#include "framework/Page.h"

#include "framework/PageManager.h"
#include "host/anim/AnimationPlayer.h"
#include "host/ui/Node.h"
#include "host/ui/TransparencyGroup.h"

#include <stdexcept>
#include <typeinfo>

namespace mg {

std::unique_ptr<host::Component> Page::Clone() const {
    if (typeid(*this) == typeid(Page)) return std::make_unique<Page>();
    return host::Component::Clone();
}

ScreenContext& Page::Context() const {
    if (!context_) throw std::logic_error("page " + std::string(PageNameText(name)) + ": made without a screen context");
    return *context_;
}

void Page::Init() {
    Ani = GetNode().GetComponent<host::AnimationPlayer>();
    if (Ani && Ani->HasClip("In")) Ani->Play("In");
}

void Page::Destroy() {
    if (leaving_) return;
    leaving_ = true;
    // A hidden page cannot play anything: it goes at once, as does one without "Out".
    if (Ani && Ani->HasClip("Out") && GetNode().ActiveInHierarchy()) {
        // While it leaves it no longer takes taps (a second close would close what is below).
        auto* group = GetNode().GetComponent<host::TransparencyGroup>();
        if (!group) group = &GetNode().AddComponent<host::TransparencyGroup>();
        group->interactable = false;
        // An "Out" clip without its DestroySelf event still ends the page when it ends.
        outFinished_ = Ani->onFinished.Subscribe([this](const std::string& clip) {
            if (clip == "Out" && !GetNode().IsDestroyed()) DestroySelf();
        });
        Ani->Play("Out");
        return;
    }
    DestroySelf();
}

void Page::OnAnimationEvent(std::string_view event) {
    if (event == "DestroySelf") DestroySelf();
}

void Page::DestroySelf() {
    GetNode().Destroy();
}

void Page::Open() {
    GetNode().SetActive(true);
}

void Page::PanelBacked() {
    GetNode().SetActive(true);
}

void Page::Close() {
    GetNode().SetActive(false);
}

void Page::CloseSelf() {
    if (leaving_) return;
    if (manager_ && type == PageType::Panel) {
        // Only the current full screen has a back control to press; the bottom one (the main
        // panel) has none, which the page manager reports.
        if (manager_->CurrentPanel() == this) manager_->BackToLastPanel();
        if (manager_ && manager_->GetPage(name) == this) return;
    } else if (manager_) {
        manager_->ClosePop(*this);
        return;
    }
    Destroy();
}

void Page::OnDestroy() {
    if (manager_) manager_->Forget(*this);
    manager_ = nullptr;
}

}  // namespace mg
