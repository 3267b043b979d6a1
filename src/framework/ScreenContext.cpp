#include "framework/ScreenContext.h"

#include "framework/TipsManager.h"

namespace mg {

TipsManager* ScreenContext::Tips() const { return TipsManager::instance; }

}  // namespace mg
