#pragma once
// The screen log on standard output: one line per thing a player would notice.
//   scene NAME                              a scene became current
//   popup TEMPLATE: CONTENTS                a popup was shown (no ":" when nothing is shown)
//   close TEMPLATE                          it went
//   banner TEXT                             a fight's turn banner came up ("banner Turn 2")
// CONTENTS is what a player sees of it: "text | text [button] [toggle: on] [button (off)] <field:
// typed>", texts first, a button by its label (its object's name without one), a toggle with its
// state, "(off)" when it is shown but a press would not reach it, an input field by its object's
// name. NAME is the scene shown: one loaded over the active scene (a fight) names the screen.
// Every line stays one line: line breaks in texts print as " / ", other control characters as
// escapes. A popup is described once, when it comes up; each description is one hit-test pass.
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>

namespace Kestrune::App {

class ScreenLog {
public:
    explicit ScreenLog(std::ostream& out) : out_(out) {}
    // Called between frames: reports what changed since the last call.
    void Poll();
    // Everything on screen: "scene NAME: CONTENTS" for what is not in a popup, then a "popup"
    // line for each open popup, the top-most first.
    void PrintScreen();

private:
    std::ostream& out_;
    std::string lastScene_;
    bool first_ = true;
    std::map<uint64_t, std::string> shown_;  // popups on screen, by handle key
    std::map<uint64_t, bool> banners_;       // turn banners up at the last call
};

}  // namespace Kestrune::App
