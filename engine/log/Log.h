#pragma once
// The debug log: free text, no levels. The app sends it to stderr; tests capture it.
// Never write a credential, a password hash, a session id or a whole request body here.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    using Sink = std::function<void(std::string_view)>;

    static void Write(std::string_view text);

    // Replaces where lines go (nullptr restores stderr). Returns the previous sink.
    static Sink SetSink(Sink sink);
};

// Collects every log line written while it lives (and still passes them on to the previous sink
// when `echo` is set). Meant for tests.
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    Log::Sink previous_;
};

}  // namespace engine
