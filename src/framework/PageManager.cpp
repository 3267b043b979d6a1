/*
 * Opening goes through LoadPage, which makes or reuses a page in loadedDic, and then OpenPage
 * stacks and shows it by type. Closing takes a page off the lists first, destroys it second and
 * tells the page now on top last. The lists hold plain pointers to pages owned by their scene
 * objects, so Forget must drop a page from all of them before it dies; Page::OnDestroy calls it
 * for that reason.
 */
#include "framework/PageManager.h"

#include "framework/MonoSingle.h"
#include "host/Log.h"
#include "host/ui/JsonFields.h"
#include "host/ui/Scene.h"
#include "host/ui/TemplateLibrary.h"

#include <algorithm>

namespace mg {

namespace {

std::string Describe(PageName id) {
    std::string_view text = PageNameText(id);
    return text.empty() ? "page id " + std::to_string(int32_t(id))
                        : std::string(text) + " (" + std::to_string(int32_t(id)) + ")";
}

void Remove(std::vector<Page*>& list, const Page* p) {
    list.erase(std::remove(list.begin(), list.end(), p), list.end());
}

}  // namespace

void PageManager::Awake() {
    configDic.clear();
    loadedDic.clear();
    PanelList.clear();
    PopList.clear();
    Panel = nullptr;
    page = nullptr;
    std::vector<PageConfig> rows = services_.loadConfigs ? services_.loadConfigs() : std::vector<PageConfig>{};
    for (PageConfig& row : rows) {
        // Copied before the row is moved from, because the error message below still needs it.
        PageName id = row.name;
        if (!configDic.emplace(id, std::move(row)).second) {
            throw PageConfigError("page configuration: " + Describe(id) + " has more than one row");
        }
    }
    Init();
}

void PageManager::OnDestroy() {
    // With no back pointer, a listed page that is destroyed later skips its call to Forget on this
    // manager.
    for (auto& [id, p] : loadedDic) p->manager_ = nullptr;
    for (Page* p : PanelList) p->manager_ = nullptr;
    for (Page* p : PopList) p->manager_ = nullptr;
    loadedDic.clear();
    PanelList.clear();
    PopList.clear();
    Panel = nullptr;
    page = nullptr;
    MonoSingle<PageManager>::OnDestroyed(this);
}

void PageManager::Init() {
    if (!services_.scene) throw std::logic_error("PageManager: no scene to find the page containers in");
    Panels = services_.scene->Find("UGUI/Panels");
    Pops = services_.scene->Find("UGUI/Popups");
    if (!Panels || !Pops) throw PageError("PageManager: the scene has no \"UGUI/Panels\" and \"UGUI/Popups\" containers");
    // Stays hidden until OpenPop first activates it.
    Pops->SetActive(false);
}

void PageManager::SetParent(host::Node& t, host::Node& parent) {
    if (t.Parent() != &parent) t.SetParent(parent);
    t.rect.pivot = parent.rect.pivot;
    t.rect.Stretch();
    t.rect.localScale = {1.0f, 1.0f};
}

host::Node& PageManager::SetParent(std::unique_ptr<host::Node> t, host::Node& parent) {
    host::Node& placed = parent.AddChild(std::move(t));
    // Already under parent by now, so this call only sets the pivot, stretch and scale.
    SetParent(placed, parent);
    return placed;
}

void PageManager::LoadPage(PageName id) {
    // A page on its way out is not handed new data: a new one takes its place, once made.
    Page* leaving = nullptr;
    if (auto it = loadedDic.find(id); it != loadedDic.end()) {
        if (!it->second->IsLeaving()) return;
        leaving = it->second;
    }
    auto row = configDic.find(id);
    if (row == configDic.end()) {
        throw PageError("PageManager: " + Describe(id) + " has no row in the page configuration PanelConfig/PanelConfig.json");
    }
    const PageConfig& config = row->second;
    std::unique_ptr<host::Node> object;
    try {
        object = services_.templates->Instantiate("UI/" + config.path);
    } catch (const host::TemplateError& e) {
        throw PageError("PageManager: the template of " + Describe(id) + " cannot be loaded: " + e.what());
    }
    Page* created = object->GetComponent<Page>();
    if (!created) throw PageError("PageManager: the template UI/" + config.path + " of " + Describe(id) + " has no page component");
    object->SetName(std::string(PageNameText(id)));
    // All four are set before Init runs, since a page's override may already use its context or
    // its manager.
    created->name = config.name;
    created->type = config.type;
    created->manager_ = this;
    created->context_ = context_;
    host::Node& container = config.type == PageType::Panel ? *Panels : *Pops;
    host::Node& placed = container.AddChild(std::move(object));
    placed.rect.localScale = {1.0f, 1.0f};
    placed.rect.Stretch();
    try {
        created->Init();
    } catch (...) {
        // Without its manager the failed page does not call Forget when it is destroyed. loadedDic
        // has not been touched yet, so a page on its way out stays listed.
        created->manager_ = nullptr;
        placed.Destroy();
        throw;
    }
    // If the old page was the current full screen, Panel falls back to the one below, and OpenPage
    // then stacks the new page above that.
    if (leaving) Forget(*leaving);
    loadedDic[id] = created;
}

Page* PageManager::OpenPage(PageName id) {
    LoadPage(id);
    Page* opened = loadedDic.at(id);
    switch (opened->type) {
        // Each PopBack takes a pop-up off the list before destroying it, which lets the loop
        // advance. With A and B open above a screen, B closes and A is told it is uncovered, then
        // A closes and the screen is told.
        case PageType::Panel: {
            while (!PopList.empty()) PopBack();
            if (opened == Panel) {
                // Already the current full screen: shown again, not stacked twice.
                opened->Open();
                break;
            }
            if (Panel) Panel->Close();
            opened->Open();
            Panel = opened;
            if (services_.log) services_.log->Info("记录页面" + std::string(PageNameText(id)));
            // A screen reopened from lower in the stack moves to the top instead of appearing
            // twice: opening A in [A, B, C] gives [B, C, A], so going back leads to C.
            Remove(PanelList, opened);
            PanelList.push_back(opened);
            break;
        }
        case PageType::Popup:
        case PageType::Tips:
            page = opened;
            OpenPop();
            break;
        // Created and returned, but put on neither stack and not opened here.
        case PageType::Loading:
            break;
    }
    return opened;
}

void PageManager::OpenPop() {
    if (!page) return;
    Pops->SetActive(true);
    page->Open();
    // A pop-up already stacked keeps its place.
    if (std::find(PopList.begin(), PopList.end(), page) == PopList.end()) PopList.push_back(page);
}

void PageManager::PopBack() {
    if (PopList.empty()) {
        UncoverTop();
        return;
    }
    ClosePop(*PopList.back());
}

void PageManager::ClosePop(Page& pop) {
    // Comes before Destroy because a page with an "Out" clip lives on until the clip ends, and
    // must not be found or uncovered meanwhile.
    Forget(pop);
    pop.Destroy();
    UncoverTop();
}

void PageManager::UncoverTop() {
    if (!PopList.empty()) {
        PopList.back()->PanelBacked();
    } else if (Panel) {
        Panel->PanelBacked();
    }
}

void PageManager::BackToLastPanel() {
    // The bottom full screen (the main panel) has no way back.
    if (PanelList.size() < 2) {
        if (services_.log) services_.log->Error("PageManager: BackToLastPanel with no full screen to go back to");
        return;
    }
    // Unlisted before Destroy: the page's OnDestroy calls Forget, and if that removed the entry
    // first, pop_back would drop the screen below as well. From [Main, Shop], Shop leaves and Main
    // becomes Panel.
    Page* top = PanelList.back();
    loadedDic.erase(top->name);
    PanelList.pop_back();
    top->Destroy();
    Panel = PanelList.back();
    Panel->PanelBacked();
}

Page* PageManager::GetPage(PageName id) const {
    auto it = loadedDic.find(id);
    return it == loadedDic.end() ? nullptr : it->second;
}

void PageManager::Forget(Page& gone) {
    // Matches by pointer, not by id: when a replaced page finally dies, its id may already belong
    // to the new page, whose entry must stay. Calling this again for the same page changes
    // nothing.
    for (auto it = loadedDic.begin(); it != loadedDic.end();) {
        it = it->second == &gone ? loadedDic.erase(it) : std::next(it);
    }
    Remove(PanelList, &gone);
    Remove(PopList, &gone);
    if (page == &gone) page = nullptr;
    // Only moves the pointer; showing the screen below is left to the caller.
    if (Panel == &gone) Panel = PanelList.empty() ? nullptr : PanelList.back();
}

}  // namespace mg
