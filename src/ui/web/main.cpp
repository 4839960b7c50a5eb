// STEINFALL in the browser: the game runs in a Web Worker beside its page, and keeps its files in
// the origin's private file system. The worker's script calls steinfall_start once the folder is
// there.

#include <emscripten.h>

#include "platform/Clock.h"
#include "platform/Random.h"
#include "ui/web/WebGame.h"

extern "C" EMSCRIPTEN_KEEPALIVE void steinfall_start() {
    static steinfall::WebWindow window;
    static const steinfall::SystemClock clock;
    static steinfall::MersenneRandom random;
    steinfall::WebGame::start(window, clock, random);
}
