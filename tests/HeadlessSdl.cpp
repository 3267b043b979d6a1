// Tests never open a window or a sound card: SDL's dummy video and audio drivers are the
// default for every test program (set before any test starts; a value already in the
// environment wins).
#include <cstdlib>

namespace {

const bool kHeadlessSdl = [] {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

}  // namespace
