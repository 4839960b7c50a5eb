/*
 * Builds the four named settings a match can play with, each filling the name, the description and
 * the three switches of ComputerSetting in the order they are declared.
 */
#include "ComputerSetting.h"

#include <utility>

namespace steinfall {

namespace {
// Fixes computesMoves to true, so among these four settings only rolling() turns the move-mode
// switch off.
ComputerSetting computed(std::string name, std::string description, bool keepsMemory,
                         bool praisesGoodMoves) {
    return {std::move(name), std::move(description), true, keepsMemory, praisesGoodMoves};
}
}  // namespace

ComputerSetting learning() {
    return computed("learns", "computed move, memory kept", true, false);
}

ComputerSetting learningWithPraise() {
    return computed("learns+praise", "as learns, \"Guter Zug\" for good moves", true, true);
}

ComputerSetting rolling() {
    return {"rolls", "rolled move", false, true, false};
}

ComputerSetting forgetting() {
    return computed("forgets", "computed move, memory restored every game", false, false);
}

}  // namespace steinfall
