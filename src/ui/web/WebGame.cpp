/*
 * Keeps the one running game in a file-local holder and forwards the page's events, which the
 * worker's script calls as C functions, to that game's window. start replaces any earlier holder,
 * runs the game's start-up and tells the page that start-up is handled. Until start has run, each
 * event function does nothing.
 */
#include "ui/web/WebGame.h"

#include <emscripten.h>

#include <memory>

#include "app/Form1.h"

namespace steinfall {

namespace {

struct Running {
    WebWindow& window;
    Form1 game;
};

std::unique_ptr<Running> running;

}  // namespace

void WebGame::start(WebWindow& window, const Clock& clock, RandomSource& random) {
    running.reset(new Running{window, Form1(window, clock, random, folder)});
    running->game.startUp();
    // If start-up ended the program, the page already has its end message, so no handled message
    // follows it.
    if (!window.ended()) window.tellEventHandled();
}

}  // namespace steinfall

using steinfall::running;

// What the worker's script calls for the page's events, one at a time.
extern "C" {

EMSCRIPTEN_KEEPALIVE void steinfall_click(int control) {
    if (running) running->window.clickedOnPage(static_cast<steinfall::Control>(control));
}

EMSCRIPTEN_KEEPALIVE void steinfall_key(int character, int plain, int repeated) {
    if (running) {
        running->window.keyPressed({static_cast<char>(character), plain != 0, repeated != 0});
    }
}

EMSCRIPTEN_KEEPALIVE void steinfall_help() {
    if (running) running->window.showHelp();
}

EMSCRIPTEN_KEEPALIVE void steinfall_bilanz() {
    if (running) running->window.showBilanz();
}
}
