// SDL's dummy audio driver for the tests and benchmarks that play sounds: it
// plays in real time, and none of them plays through a real card.
#pragma once

#include <cstdlib>

// Chosen as the program starts, before SDL is first loaded; a test or
// benchmark that plays checks it.
inline const bool piloteFactice = [] {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}();
