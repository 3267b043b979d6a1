// The base of every screen, pop-up and tab page: a component on the page's screen object.
// The page manager creates pages, shows them by their type and destroys them when they leave
// their stack; the six virtual operations below are what screens override.
#pragma once

#include "framework/PageName.h"
#include "host/ui/Component.h"
#include "host/Event.h"

namespace host {
class AnimationPlayer;
}

namespace mg {

class PageManager;
struct ScreenContext;

class Page : public host::Component {
public:
    PageName name{};
    PageType type{};
    // The animation player on the page's own object, if any ("In" and "Out" clips).
    host::AnimationPlayer* Ani = nullptr;

    std::string_view TypeName() const override { return "Page"; }
    std::unique_ptr<host::Component> Clone() const override;
    void OnAnimationEvent(std::string_view event) override;
    void OnDestroy() override;

    // Finds Ani and plays its "In" clip when it has one.
    virtual void Init();
    // Plays "Out" when there is one (its end destroys the page); otherwise destroys at once.
    virtual void Destroy();
    // Destroys the page's screen object.
    virtual void DestroySelf();
    // Shows the page.
    virtual void Open();
    // The page is on top again because what covered it went away: shows it.
    virtual void PanelBacked();
    // Hides the page (it stays loaded).
    virtual void Close();
    // What a page's own close, back or answer control calls: a full screen that is the
    // current one goes back to the screen below, a pop-up leaves the pop-up stack; a page the
    // page manager does not hold (a tab page, a test's page) is destroyed.
    void CloseSelf();

    bool IsLeaving() const { return leaving_; }
    // What this page may use (handed in by the page manager before Init). A page made without
    // a context (a bare test of a template) throws std::logic_error here.
    ScreenContext& Context() const;
    bool HasContext() const { return context_ != nullptr; }

private:
    friend class PageManager;
    PageManager* manager_ = nullptr;
    ScreenContext* context_ = nullptr;
    bool leaving_ = false;
    host::Subscription outFinished_;
};

}  // namespace mg
