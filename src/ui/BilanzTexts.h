#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "ui/Bilanz.h"

namespace steinfall {

// What the view "Bilanz" says, in UTF-8 and German, one figure a line ("Erklärte Spiele: 300,
// seit dem 5.3.2026"), so that a screen reader reads each with its name.
struct BilanzTexts {
    std::vector<std::string> figures;
    // The learning curve in words, point by point.
    std::string curve;
    // "In den ersten 20 Spielen gewann der Computer 6 (30 %), in den letzten 20 gewann er 14
    // (70 %)."; before there are 20, how many more are needed.
    std::string sentence;
};

BilanzTexts bilanzTexts(const Bilanz& bilanz);

// What `steinfall --bilanz` prints: the title, the figures, the curve and the sentence, each
// line ended by a line feed.
std::string bilanzReport(const Bilanz& bilanz);

// D.M.YYYY, as the log writes it.
std::string dateTextOf(std::chrono::sys_days date);

}  // namespace steinfall
