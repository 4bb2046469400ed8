#pragma once
// The interactive commands, one line each, as a terminal player types them:
//   screen               what is on screen (ScreenLog::PrintScreen)
//   click TEXT           press the button labelled or named TEXT
//   type NAME TEXT       type TEXT into the input field NAME
//   drag FROM TO         drag FROM onto TO (names or labels; "quoted" when they hold spaces)
//   wait SECONDS         run the frame loop that long before the next command
//   quit
// A line that cannot be carried out prints one line saying why and changes nothing.
#include <iosfwd>
#include <string>

namespace Kestrune::App {

class PlayerActions;
class ScreenLog;

class Commands {
public:
    static constexpr const char* kList = "screen | click TEXT | type NAME TEXT | drag FROM TO | wait SECONDS | quit";

    Commands(std::ostream& out, ScreenLog& screen, PlayerActions& actions)
        : out_(out), screen_(screen), actions_(actions) {}

    // Carries out one line between frames; an empty line does nothing. Actions start here and
    // go on in PlayerActions::Busy over the next frames.
    void Run(const std::string& line, double now);

    bool quit() const { return quit_; }
    // No command runs before this unscaled time (set by wait).
    double waitUntil() const { return waitUntil_; }

private:
    void Refuse(const std::string& what);

    std::ostream& out_;
    ScreenLog& screen_;
    PlayerActions& actions_;
    bool quit_ = false;
    double waitUntil_ = 0;
};

}  // namespace Kestrune::App
