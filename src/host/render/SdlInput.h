// Feeds SDL's mouse, touch, wheel and keyboard events to a scene's pointer input, converting
// window pixels to design coordinates. Touch presses also arrive as synthetic mouse events;
// those are skipped so a tap counts once.
#pragma once

#include "host/render/ViewTransform.h"

union SDL_Event;

namespace host {

class Scene;

// True when the event was pointer or text input (and went to the scene).
bool DispatchSdlInput(const SDL_Event& event, Scene& scene, const ViewTransform& view, int windowWidth,
                      int windowHeight);

}  // namespace host
