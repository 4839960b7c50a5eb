/*
 * Tells what kind each control is, gives its inherited name, and says which column or result it
 * stands for. It relies on the enum's order and on the columnButtons and resultLabels tables of
 * the header.
 */
#include "ui/Control.h"

#include <algorithm>

namespace steinfall {

namespace {
// Indexed by the enum's value, so this list must follow the enum's order: Form1 at 0, Check3 at
// 21.
constexpr std::array<std::string_view, controlCount> names = {
    "Form1",    "Bild1",    "Command1", "Command2", "Command3", "Command4", "Command5", "Command6",
    "Command7", "Command8", "Command9", "Label1",   "Label2",   "Label3",   "Label4",   "Label5",
    "Label6",   "Label7",   "Label8",   "Check1",   "Check2",   "Check3",
};
}  // namespace

ControlKind kindOf(Control control) {
    if (control == Control::Form1) return ControlKind::Window;
    if (control == Control::Bild1) return ControlKind::Surface;
    // Kinds rest on the enum's ranges, and anything after Label8 is taken as a check box.
    if (control >= Control::Command1 && control <= Control::Command9)
        return ControlKind::PushButton;
    if (control >= Control::Label1 && control <= Control::Label8) return ControlKind::Label;
    return ControlKind::CheckBox;
}

std::string_view nameOf(Control control) {
    return names[static_cast<int>(control)];
}

int columnOf(Control control) {
    const auto found = std::find(columnButtons.begin(), columnButtons.end(), control);
    // The position in columnButtons is the column, so Command5 at index 3 drops into column 3.
    return found == columnButtons.end() ? -1 : static_cast<int>(found - columnButtons.begin());
}

std::optional<Result> resultOf(Control control) {
    const auto found =
        std::find_if(resultLabels.begin(), resultLabels.end(),
                     [control](const ResultLabel& label) { return label.label == control; });
    return found == resultLabels.end() ? std::nullopt : std::optional(found->result);
}

Control labelOf(Result result) {
    // Each of the three results has an entry in resultLabels, so this search finds one.
    return std::find_if(resultLabels.begin(), resultLabels.end(),
                        [result](const ResultLabel& label) { return label.result == result; })
        ->label;
}

}  // namespace steinfall
