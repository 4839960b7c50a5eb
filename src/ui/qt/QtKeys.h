#pragma once

#include <QKeyEvent>

#include "ui/Keys.h"

namespace steinfall {

// A Qt key event in the terms of the keys every window shares. Qt's codes for space, digits and
// letters are their ASCII codes, a letter's the capital's; Enter, Return and Select read as a
// carriage return; other keys read as a zero character.
inline KeyPress keyPressOf(const QKeyEvent& event) {
    const int key = event.key();
    char character = 0;
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) {
        character = static_cast<char>(key);
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select) {
        character = '\r';
    }
    const bool plain = (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    return {character, plain, event.isAutoRepeat()};
}

}  // namespace steinfall
