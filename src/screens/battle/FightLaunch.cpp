#include "screens/battle/FightLaunch.h"

#include "framework/PageName.h"
#include "framework/ScreenContext.h"

namespace mg {

bool OpenFight(const ScreenContext& context, int32_t /*index*/, FightType /*type*/) {
    // Until the battle page is in the game this only reports that it is missing.
    return context.OpenIfBuilt(PageName::FightPop) != nullptr;
}

}  // namespace mg
