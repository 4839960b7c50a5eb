#include "files/MemoryLine.h"

#include "files/Numbers.h"

namespace steinfall {

namespace {
constexpr std::size_t valueStart = 1 + MemoryLine::positionLength;
}

double MemoryLine::value() const {
    return text.size() > valueStart ? leadingNumber(text.substr(valueStart)) : 0;
}

bool MemoryLine::valueTextIsExact() const {
    return text.size() >= valueStart && text.substr(valueStart) == valueText(value());
}

std::string MemoryLine::withValue(double value) const {
    return std::string(text.substr(0, valueStart)) + valueText(value);
}

std::string memoryLine(char first, std::string_view position, double value) {
    return first + std::string(position) + valueText(value);
}

}  // namespace steinfall
