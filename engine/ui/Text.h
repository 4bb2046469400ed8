#pragma once
// A text label. `text` is the raw text and may hold rich-text tags (<color=#ff0000>..</color>,
// <b>, <i>, <size=..>); VisibleText() is what a player reads: tags stripped, upper case applied.
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 36;
    bool richText = true;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // Style flags, kept as set; upper case also shapes VisibleText().
    bool upperCase = false;
    bool smallCaps = false;
    bool italic = false;
    int fontWeight = 400;   // 400 regular, 700 bold
    bool enableWordWrapping = true;

    void SetText(std::string value) { text = std::move(value); }
    bool bold() const { return fontWeight >= 700; }

    // The text without rich-text tags, upper-cased when upperCase is set.
    std::string VisibleText() const;
    // Removes <tag>, <tag=value> and </tag> markup of the known tags and the colour shorthand
    // <#RRGGBB> (or #RRGGBBAA); other '<' text stays. What stands between <noparse> and
    // </noparse> is text, never markup.
    static std::string StripRichText(std::string_view raw);

    // VisibleText on one line, as a terminal shows it: each line break (the <br> tag outside
    // <noparse>, a line feed, a carriage return, U+2028, U+2029) as " / ", every other control
    // character as an escape (EscapeControls); breaks at the end are left out.
    std::string LineText() const;
    static std::string OneLine(std::string_view shown);
    // Control characters (C0, DEL, C1, U+2028, U+2029) as visible escapes: "\n", "\r", "\t",
    // else "\u" and four hexadecimal digits; every other character as it is.
    static std::string EscapeControls(std::string_view text);
};

}  // namespace engine
