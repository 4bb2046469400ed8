#pragma once
// Interactive commands read from standard input without blocking the frame loop.
#include <optional>
#include <string>

namespace Kestrune::App {

class Console {
public:
    Console();
    // One complete command line, when one has arrived; never blocks.
    std::optional<std::string> Poll();
    bool eof() const { return eof_; }

private:
    std::string buffer_;
    bool eof_ = false;
};

}  // namespace Kestrune::App
