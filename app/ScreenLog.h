#pragma once
// The screen log on standard output: one line per thing a player would notice.
//   scene NAME                              a scene became current
//   popup TEMPLATE: text | text [button]    a popup was shown (its texts, then its buttons)
//   close TEMPLATE                          it went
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
    // The current scene and every visible popup, top last.
    void PrintScreen();

private:
    std::ostream& out_;
    std::string lastScene_;
    bool first_ = true;
    std::map<uint64_t, std::string> shown_;  // popups on screen, by handle key
};

}  // namespace Kestrune::App
