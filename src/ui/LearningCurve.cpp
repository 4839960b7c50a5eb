/*
 * Builds the learning-curve picture: axes, a grey 50 % line and percent labels first, then a dot
 * per block joined by red lines, then dates under at most five blocks. With no blocks, only the
 * scale and a sentence naming the games the first block needs.
 */
#include "ui/LearningCurve.h"

#include <algorithm>

#include "ui/BilanzTexts.h"

namespace steinfall {

namespace {
constexpr int width = 7200;
constexpr int height = 2700;
// Where 0 % and 100 % lie, and the first and last block.
constexpr int plotLeft = 900;
constexpr int plotRight = width - 450;
constexpr int plotTop = 200;
constexpr int plotBottom = 2100;
constexpr int scaleRight = plotLeft - 120;
constexpr int datesMiddle = plotBottom + 300;
constexpr int dotRadius = 50;
// More dates would run into each other.
constexpr std::size_t mostDates = 5;

int heightOf(int percent) {
    // Maps a percent linearly onto the plot: 0 lands on 2100, 100 on 200, and 50 on 2100 - 1900 *
    // 50 / 100 = 1150.
    return plotBottom - (plotBottom - plotTop) * percent / 100;
}

// The blocks whose days stand under the line: the first, the last, and some evenly between.
std::vector<std::size_t> datedBlocks(std::size_t blocks) {
    std::vector<std::size_t> dated;
    const std::size_t count = std::min(blocks, mostDates);
    for (std::size_t label = 0; label < count; ++label) {
        // Spreads the labels from the first block to the last by integer division: 9 blocks give
        // 0, 2, 4, 6, 8; a single block gives just 0, so count - 1 is never zero.
        dated.push_back(count == 1 ? 0 : label * (blocks - 1) / (count - 1));
    }
    return dated;
}

void drawScale(Drawing& drawing) {
    using Anchor = Drawing::Anchor;
    drawing.lines.push_back({plotLeft, plotTop, plotLeft, plotBottom, Colour::WindowText, 1});
    drawing.lines.push_back({plotLeft, plotBottom, plotRight, plotBottom, Colour::WindowText, 1});
    drawing.lines.push_back({plotLeft, heightOf(50), plotRight, heightOf(50), Colour::Grey, 1});
    for (const int percent : {0, 50, 100}) {
        drawing.texts.push_back({scaleRight, heightOf(percent), std::to_string(percent) + " %",
                                 Anchor::Right, Colour::WindowText});
    }
}
}  // namespace

Drawing learningCurveDrawing(const GameTally& games) {
    Drawing drawing;
    drawing.width = width;
    drawing.height = height;
    drawScale(drawing);
    const std::vector<CurveBlock>& curve = games.curve();
    if (curve.empty()) {
        drawing.texts.push_back({(plotLeft + plotRight) / 2, heightOf(75),
                                 "Die Linie beginnt nach " + std::to_string(games.gamesPerBlock()) +
                                     " Spielen gegen den Computer.",
                                 Drawing::Anchor::Centre, Colour::WindowText});
        return drawing;
    }
    const auto count = static_cast<int>(curve.size());
    const auto xOf = [count](std::size_t block) {
        // Each block takes an equal slice of the 5850-twip plot width and sits at the slice's
        // middle; with 2 blocks the x values are 900 + 1462 = 2362 and 900 + 4387 = 5287.
        return plotLeft + (plotRight - plotLeft) * (2 * static_cast<int>(block) + 1) / (2 * count);
    };
    const auto yOf = [&](std::size_t block) {
        // The computer's wins times 100 over games per block, truncated to a whole percent.
        return heightOf(curve[block].wins * 100 / games.gamesPerBlock());
    };
    for (std::size_t block = 0; block < curve.size(); ++block) {
        if (block > 0) {
            drawing.lines.push_back(
                {xOf(block - 1), yOf(block - 1), xOf(block), yOf(block), Colour::LightRed, 2});
        }
        drawing.dots.push_back({xOf(block), yOf(block), dotRadius, Colour::LightRed});
    }
    for (const std::size_t block : datedBlocks(curve.size())) {
        // A block with no first date gets no label, and no other block takes its place.
        if (!curve[block].firstDate) continue;
        drawing.texts.push_back({xOf(block), datesMiddle, dateTextOf(*curve[block].firstDate),
                                 Drawing::Anchor::Centre, Colour::WindowText});
    }
    return drawing;
}

}  // namespace steinfall
