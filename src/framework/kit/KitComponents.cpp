/*
 * Ties template type names to the code that builds kit components. Pieces without settings are
 * registered by type alone, while those with settings read their JSON fields into a pattern object
 * from which copies are made. ItemCell reads no fields but needs shared services, so its maker
 * captures them. A piece's Clone decides which settings survive copying, so a field added here
 * needs a line there too.
 */
#include "framework/kit/KitComponents.h"

#include "framework/kit/Badge.h"
#include "framework/kit/CostButton.h"
#include "framework/kit/CountdownText.h"
#include "framework/kit/GeneralConfirmPopCpt.h"
#include "framework/kit/GuideNodeInfo.h"
#include "framework/kit/ItemCell.h"
#include "framework/kit/ItemIcons.h"
#include "framework/kit/PadlockOverlay.h"
#include "framework/kit/ProgressBar.h"
#include "framework/kit/RecycleList.h"
#include "framework/kit/SliderPopCpt.h"
#include "framework/kit/TabStrip.h"
#include "framework/kit/TitleBar.h"
#include "host/ui/ComponentRegistry.h"

#include <string>

namespace mg {

// The icon source created below keeps references to services.addresses and services.log, so both
// must outlive the registry and the cells made from it.
void RegisterKitComponents(host::ComponentRegistry& registry, const KitServices& services) {
    registry.RegisterSimple<TitleBar>("TitleBar");
    registry.RegisterSimple<CountdownText>("CountdownText");
    registry.RegisterSimple<Badge>("Badge");
    registry.RegisterSimple<PadlockOverlay>("PadlockOverlay");
    registry.RegisterSimple<GeneralConfirmPopCpt>(std::string(GeneralConfirmPopCpt::kTypeName));
    registry.RegisterSimple<SliderPopCpt>(std::string(SliderPopCpt::kTypeName));

    registry.Register("GuideNodeInfo", [](host::JsonFields& f, host::TemplateContext&) {
        auto marker = std::make_shared<GuideNodeInfo>();
        marker->Name = f.RequiredString("name");
        return host::CopiesOf(marker);
    });
    registry.Register("RecycleList", [](host::JsonFields& f, host::TemplateContext&) {
        auto list = std::make_shared<RecycleList>();
        // Passing the member's own value as the fallback keeps the default in one place, the
        // class.
        list->row = f.String("row", list->row);
        list->spacing = f.Float("spacing", 0.0f);
        list->padding = f.Float("padding", 0.0f);
        return host::CopiesOf(list);
    });
    registry.Register("TabStrip", [](host::JsonFields& f, host::TemplateContext&) {
        auto strip = std::make_shared<TabStrip>();
        strip->sample = f.String("sample", strip->sample);
        strip->onColor = f.Colour("onColor", strip->onColor);
        strip->offColor = f.Colour("offColor", strip->offColor);
        strip->onTextColor = f.Colour("onTextColor", strip->onTextColor);
        strip->offTextColor = f.Colour("offTextColor", strip->offTextColor);
        strip->raise = f.Float("raise", strip->raise);
        strip->gap = f.Float("gap", strip->gap);
        return host::CopiesOf(strip);
    });
    registry.Register("ProgressBar", [](host::JsonFields& f, host::TemplateContext&) {
        auto bar = std::make_shared<ProgressBar>();
        bar->percent = f.Bool("percent", false);
        bar->fillSpeed = f.Float("fillSpeed", bar->fillSpeed);
        // Zero passes: SetValue then snaps the fill instead of letting it run.
        if (bar->fillSpeed < 0.0f) f.Fail("fillSpeed", "must not be negative");
        return host::CopiesOf(bar);
    });
    registry.Register("CostButton", [](host::JsonFields& f, host::TemplateContext&) {
        auto button = std::make_shared<CostButton>();
        button->shortColor = f.Colour("shortColor", button->shortColor);
        return host::CopiesOf(button);
    });
    // One icon source for every cell, so a missing icon is logged once, not once per cell.
    auto icons = std::make_shared<ItemIcons>(services.addresses, services.log);
    // The handler is copied once and shared by the cells, so later changes to services do not
    // reach them. An empty handler still gives a non-null pointer, hence ItemCell::Tap tests both
    // the pointer and the function.
    auto openDetail = std::make_shared<const ItemCell::TapHandler>(services.openItemDetail);
    registry.Register("ItemCell", [icons, openDetail](host::JsonFields&, host::TemplateContext&) -> host::ComponentMaker {
        return [icons, openDetail] { return std::make_unique<ItemCell>(icons, openDetail); };
    });
}

}  // namespace mg
