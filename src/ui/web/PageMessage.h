#pragma once

#include <string>
#include <string_view>

#include "ui/Colour.h"
#include "ui/Drawing.h"

namespace steinfall {

// One message from the game to its page, as a JSON object: {"op":"caption","control":3,...}.
class PageMessage {
public:
    explicit PageMessage(std::string_view op);

    PageMessage& add(std::string_view key, int number);
    PageMessage& add(std::string_view key, bool flag);
    PageMessage& add(std::string_view key, std::string_view text);
    // A literal is text, not the flag it would otherwise convert to.
    PageMessage& add(std::string_view key, const char* text) {
        return add(key, std::string_view(text));
    }
    PageMessage& add(std::string_view key, Colour colour);
    PageMessage& add(std::string_view key, const Drawing& drawing);

    // Sends the message to the page.
    void send();

private:
    PageMessage& addRaw(std::string_view key, std::string_view json);

    std::string json_;
};

}  // namespace steinfall
