#pragma once

#include <QKeyEvent>

#include "ui/Keys.h"

namespace steinfall {

// A Qt key event in the terms of the keys every window shares. Enter, Return and Select read as
// a carriage return; keys no window reacts to read as a zero character.
inline KeyPress keyPressOf(const QKeyEvent& event) {
    const int key = event.key();
    char character = 0;
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        character = static_cast<char>('0' + (key - Qt::Key_0));
    } else if (key == Qt::Key_Space) {
        character = ' ';
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select) {
        character = '\r';
    }
    const bool plain = (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    return {character, plain, event.isAutoRepeat()};
}

}  // namespace steinfall
