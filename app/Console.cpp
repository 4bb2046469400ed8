/*
 * Splits standard input into lines: bytes gather in buffer_, and a Poll call hands out at most one
 * line, reading more only when no full line is waiting.
 */
#include "app/Console.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace Kestrune::App {

Console::Console() {}

std::optional<std::string> Console::Poll() {
    for (;;) {
        auto nl = buffer_.find('\n');
        if (nl != std::string::npos) {
            std::string line = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return line;
        }
        // After the end of input, an unterminated tail is still given out as a last line.
        if (eof_) {
            if (buffer_.empty()) return std::nullopt;
            std::string line = std::move(buffer_);
            buffer_.clear();
            return line;
        }
        pollfd p{STDIN_FILENO, POLLIN, 0};
        // The zero timeout makes poll return at once when nothing has arrived.
        if (::poll(&p, 1, 0) <= 0) return std::nullopt;
        char chunk[4096];
        ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (n <= 0) eof_ = true;
        else buffer_.append(chunk, size_t(n));
    }
}

}  // namespace Kestrune::App
