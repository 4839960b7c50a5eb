/*
 * Builds one JSON object as text, opened with its op key, and hands it to steinfall_page_send.
 * Each add and addRaw appends a ,"key":value pair in call order, with no check for a repeated key;
 * send supplies the closing brace. Colours become CSS rgb() strings, and drawings become an object
 * of nested arrays.
 */
#include "ui/web/PageMessage.h"

#include <cstdio>
#include <initializer_list>

extern "C" void steinfall_page_send(const char* json);

namespace steinfall {

namespace {

std::string quoted(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + '"';
}

std::string cssOf(Colour colour) {
    const Rgb rgb = rgbOf(colour);
    return "rgb(" + std::to_string(rgb.red) + "," + std::to_string(rgb.green) + "," +
           std::to_string(rgb.blue) + ")";
}

std::string anchorOf(Drawing::Anchor anchor) {
    switch (anchor) {
        case Drawing::Anchor::Left:
            return "left";
        case Drawing::Anchor::Centre:
            return "center";
        case Drawing::Anchor::Right:
            return "right";
    }
    // Reached only for a value outside the three enumerators.
    return "left";
}

// [a,b,...] of the items, each turned into JSON.
template <typename Items, typename ToJson>
std::string listOf(const Items& items, ToJson toJson) {
    std::string json = "[";
    // A size above 1 means an item already follows the opening bracket, so commas fall only
    // between items; an empty range gives [].
    for (const auto& item : items) json += (json.size() > 1 ? "," : "") + toJson(item);
    return json + "]";
}

// [a,b,...] of JSON values.
std::string array(std::initializer_list<std::string> values) {
    return listOf(values, [](const std::string& value) { return value; });
}

std::string json(int number) {
    return std::to_string(number);
}

}  // namespace

// json_ stays without its closing brace, so that later pairs can still be appended.
PageMessage::PageMessage(std::string_view op) : json_("{\"op\":" + quoted(op)) {}

// The value is inserted as given, so it must already be valid JSON.
PageMessage& PageMessage::addRaw(std::string_view key, std::string_view json) {
    json_ += "," + quoted(key) + ":";
    json_ += json;
    return *this;
}

PageMessage& PageMessage::add(std::string_view key, int number) {
    return addRaw(key, std::to_string(number));
}

PageMessage& PageMessage::add(std::string_view key, bool flag) {
    return addRaw(key, flag ? "true" : "false");
}

PageMessage& PageMessage::add(std::string_view key, std::string_view text) {
    return addRaw(key, quoted(text));
}

PageMessage& PageMessage::add(std::string_view key, Colour colour) {
    return addRaw(key, quoted(cssOf(colour)));
}

// Lines as [x1,y1,x2,y2,pen,colour], dots as [x,y,radius,colour], texts as
// [x,y,text,anchor,colour].
PageMessage& PageMessage::add(std::string_view key, const Drawing& drawing) {
    const std::string lines = listOf(drawing.lines, [](const Drawing::Line& line) {
        return array({json(line.x1), json(line.y1), json(line.x2), json(line.y2),
                      json(line.penPixels), quoted(cssOf(line.colour))});
    });
    const std::string dots = listOf(drawing.dots, [](const Drawing::Dot& dot) {
        return array({json(dot.x), json(dot.y), json(dot.radius), quoted(cssOf(dot.colour))});
    });
    const std::string texts = listOf(drawing.texts, [](const Drawing::Text& text) {
        return array({json(text.x), json(text.y), quoted(text.text), quoted(anchorOf(text.anchor)),
                      quoted(cssOf(text.colour))});
    });
    // A drawing with one dot and nothing else gives
    // {"width":W,"height":H,"lines":[],"dots":[[x,y,r,"rgb(…)"]],"texts":[]}.
    return addRaw(key, "{\"width\":" + json(drawing.width) + ",\"height\":" + json(drawing.height) +
                           ",\"lines\":" + lines + ",\"dots\":" + dots + ",\"texts\":" + texts +
                           "}");
}

void PageMessage::send() {
    // The brace is added to a temporary copy, so json_ stays open, and a later send after further
    // adds sends the longer object.
    steinfall_page_send((json_ + "}").c_str());
}

}  // namespace steinfall
