#include "screens/ScreenComponents.h"

#include "host/ui/ComponentRegistry.h"
#include "screens/CommonRewardPopCpt.h"
#include "screens/HangupPopCpt.h"

namespace mg {

void RegisterScreenComponents(host::ComponentRegistry& registry) {
    registry.RegisterSimple<HangupPopCpt>("HangupPopCpt");
    registry.RegisterSimple<CommonRewardPopCpt>("CommonRewardPopCpt");
}

}  // namespace mg
