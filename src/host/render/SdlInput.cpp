/*
 * Sorts SDL events by type and passes pointer, wheel and text events on to the scene's input, with
 * positions turned into design coordinates through the given view. The result tells the caller
 * whether the event was taken, so the rest can be handled elsewhere. The view and window size
 * should be the ones the scene is shown with, or presses land on the wrong nodes.
 */
#include "host/render/SdlInput.h"

#include "host/ui/Scene.h"

#include <SDL.h>

namespace host {

bool DispatchSdlInput(const SDL_Event& event, Scene& scene, const ViewTransform& view, int windowWidth,
                      int windowHeight) {
    PointerInput& input = scene.Input();
    auto mouse = [&](int x, int y) { return view.ToDesign(Vec2{float(x), float(y)}); };
    // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide is pixel
    // 400.
    auto finger = [&](float x, float y) { return view.ToDesign(Vec2{x * float(windowWidth), y * float(windowHeight)}); };
    // Finger ids are large; keep them apart from the mouse (pointer 0).
    auto fingerId = [](SDL_FingerID id) { return int(id & 0x3FFFFFFF) + 1; };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
            input.PointerDown(0, mouse(event.button.x, event.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            input.PointerMove(0, mouse(event.motion.x, event.motion.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
            input.PointerUp(0, mouse(event.button.x, event.button.y));
            return true;
        case SDL_MOUSEWHEEL: {
            int x = 0;
            int y = 0;
            // The position is asked for separately, as the wheel event's x and y hold the scroll
            // amounts.
            SDL_GetMouseState(&x, &y);
            input.Scroll(mouse(x, y), Vec2{float(event.wheel.x), float(event.wheel.y)});
            return true;
        }
        case SDL_FINGERDOWN:
            input.PointerDown(fingerId(event.tfinger.fingerId), finger(event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            input.PointerMove(fingerId(event.tfinger.fingerId), finger(event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_FINGERUP:
            input.PointerUp(fingerId(event.tfinger.fingerId), finger(event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_TEXTINPUT:
            input.TextInput(event.text.text);
            return true;
        case SDL_KEYDOWN:
            // Backspace and Enter do not arrive as SDL text input, so they are picked out of the
            // key presses.
            if (event.key.keysym.sym == SDLK_BACKSPACE) {
                input.Backspace();
                return true;
            }
            if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
                input.Submit();
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace host
