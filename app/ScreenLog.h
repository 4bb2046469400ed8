#pragma once
// The screen log on standard output: one line per thing a player would notice.
//   scene NAME                       a scene became current
//   popup TEMPLATE | texts [buttons]  a popup was shown
//   close TEMPLATE                   it went
#include <iosfwd>
#include <string>

namespace kestrune::app {

class ScreenLog {
public:
    explicit ScreenLog(std::ostream& out) : out_(out) {}
    // Called every frame: reports what changed since the last call.
    void Poll();
    // The current scene and every visible popup, top last.
    void PrintScreen();

private:
    std::ostream& out_;
    std::string lastScene_;
    bool first_ = true;
};

}  // namespace kestrune::app
