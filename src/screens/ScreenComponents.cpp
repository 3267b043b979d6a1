/*
 * Binds three component classes to their type names; ResourceBar::Attach depends on the last, as
 * it throws when the built bar carries no such component.
 */
#include "screens/ScreenComponents.h"

#include "host/ui/ComponentRegistry.h"
#include "screens/CommonRewardPopCpt.h"
#include "screens/HangupPopCpt.h"
#include "screens/ResourceBar.h"

namespace mg {

void RegisterScreenComponents(host::ComponentRegistry& registry) {
    registry.RegisterSimple<HangupPopCpt>("HangupPopCpt");
    registry.RegisterSimple<CommonRewardPopCpt>("CommonRewardPopCpt");
    registry.RegisterSimple<ResourceBar>("ResourceBar");
}

}  // namespace mg
