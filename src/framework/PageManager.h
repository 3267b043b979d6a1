// Creates pages on demand from the page configuration and keeps two stacks: the full screens
// (one visible at a time, the ones below hidden but kept) and the pop-ups above the current
// full screen. Screens never create or destroy each other: they call OpenPage with a PageName
// and leave with PopBack (pop-ups) or BackToLastPanel (full screens). A scene manager, reached
// through MonoSingle<PageManager>.
#pragma once

#include "framework/Page.h"
#include "framework/PageConfig.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace host {
class Log;
class Node;
class Scene;
class TemplateLibrary;
}  // namespace host

namespace mg {

struct ScreenContext;

// A page that cannot be opened: no configuration row, a template that cannot be loaded, or
// one without a page component. Nothing was shown and the stacks are unchanged.
class PageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PageManager final : public host::Component {
public:
    struct Services {
        host::Scene* scene = nullptr;
        host::TemplateLibrary* templates = nullptr;
        host::Log* log = nullptr;
        // The page configuration rows (LoadPageConfigs over the assets, in the game).
        std::function<std::vector<PageConfig>()> loadConfigs;
    };

    explicit PageManager(Services services) : services_(std::move(services)) {}

    std::string_view TypeName() const override { return "PageManager"; }
    // Builds the maps from the page configuration, then Init().
    void Awake() override;
    void OnDestroy() override;

    // Creates the page if needed and shows it by its type; returns it for the caller to hand
    // it its data. Throws PageError (stacks unchanged) when the page cannot be made.
    Page* OpenPage(PageName id);
    // OpenPage, as the page class the caller expects (PageError if it is another).
    template <class T>
    T* OpenPage(PageName id);
    // Closes the front pop-up and tells what is then on top that it is uncovered.
    void PopBack();
    // Closes the pop-up `pop` wherever it is in the stack (a pop-up closing itself), and tells
    // what is then on top that it is uncovered. From then on, opening its page makes a new one,
    // even while this one still plays its way out.
    void ClosePop(Page& pop);
    // Closes the current full screen and returns to the one below.
    void BackToLastPanel();
    // Creates the page if it does not exist yet.
    void LoadPage(PageName id);
    // Shows `page` as a pop-up.
    void OpenPop();
    // The existing page of that id, or none.
    Page* GetPage(PageName id) const;
    // Finds the two containers and hides the pop-up container.
    void Init();
    // Puts `t` under `parent` and makes it fill it (local position zero, scale one).
    static void SetParent(host::Node& t, host::Node& parent);
    static host::Node& SetParent(std::unique_ptr<host::Node> t, host::Node& parent);

    // What is open, for tests and tools (screens open and close pages only through the
    // operations above).
    const std::map<PageName, PageConfig>& Configs() const { return configDic; }
    // The full screens, bottom first; the last is the current one.
    const std::vector<Page*>& PanelStack() const { return PanelList; }
    Page* CurrentPanel() const { return Panel; }
    // The pop-ups above the current full screen, oldest first.
    const std::vector<Page*>& PopStack() const { return PopList; }
    host::Node* PanelContainer() const { return Panels; }
    host::Node* PopContainer() const { return Pops; }
    // The context every page is handed before its Init (null: pages without one, in tests).
    void SetContext(ScreenContext* context) { context_ = context; }

private:
    std::map<PageName, PageConfig> configDic;
    std::map<PageName, Page*> loadedDic;
    std::vector<Page*> PanelList;
    Page* Panel = nullptr;
    std::vector<Page*> PopList;
    host::Node* Panels = nullptr;
    host::Node* Pops = nullptr;
    Page* page = nullptr;
    ScreenContext* context_ = nullptr;

    friend class Page;
    // A page's object went: it leaves every list (pages destroyed by a scene change too).
    void Forget(Page& gone);
    // Tells the front pop-up, or else the current full screen, that it is on top again.
    void UncoverTop();
    Services services_;
};

template <class T>
T* PageManager::OpenPage(PageName id) {
    Page* opened = OpenPage(id);
    T* typed = dynamic_cast<T*>(opened);
    if (!typed) throw PageError("PageManager: page " + std::string(PageNameText(id)) + " is not of the expected class");
    return typed;
}

}  // namespace mg
