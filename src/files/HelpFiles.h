#pragma once

#include <string>
#include <string_view>

namespace steinfall {

// The three German help texts written anew at every start, as the bytes of their files.
std::string readMeText(std::string_view version);
std::string instructionsText(std::string_view version, std::string_view date);
std::string newsText();

}  // namespace steinfall
