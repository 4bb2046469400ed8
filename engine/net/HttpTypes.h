#pragma once
// Value types of engine::net::Http: what a request sends and what its transfer brings back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::net {

// One header line, sent exactly as given ("Accept-Encoding", "deflate, gzip").
struct HttpHeader {
    std::string name;
    std::string value;
};

// One section of a multipart form; `contentType` is sent exactly as given
// ("application/json; encoding=utf-8"); `bytes` may hold any bytes.
struct FormSection {
    std::string name;
    std::string contentType;
    std::string bytes;
};

struct HttpOptions {
    // Whole-transfer limit in real seconds (curl keeps the time); 0 leaves it without a time-out.
    double timeoutSeconds = 0;
};

enum class HttpOutcome {
    Pending,           // still running
    Answered,          // a complete HTTP answer came, whatever its status
    ConnectionFailed,  // no complete answer: refused, DNS, reset, TLS, cut off, timed out
    Cancelled,         // Cancel() was called, or the application ended first
};

struct HttpResult {
    HttpOutcome outcome = HttpOutcome::Pending;
    long status = 0;                  // the HTTP status of an answer (0 when none came)
    std::string body;                 // decoded when the caller asked for an encoding
    std::vector<HttpHeader> headers;  // of the final answer, in arrival order
    int64_t contentLength = -1;       // the answer's "Content-Length"; -1 when it had none
    std::string error;                // why the transfer failed (ConnectionFailed only)

    bool answered() const { return outcome == HttpOutcome::Answered; }
    bool connectionFailed() const { return outcome == HttpOutcome::ConnectionFailed; }
    bool cancelled() const { return outcome == HttpOutcome::Cancelled; }
    // The first header of that name (letter case ignored); nothing when absent.
    std::optional<std::string> Header(std::string_view name) const;
};

// Download progress, refreshed in each Network phase while the transfer runs.
struct HttpProgress {
    int64_t received = 0;  // body bytes so far, as they travel (before decoding)
    int64_t total = -1;    // announced body size; -1 while unknown
    // 0..1; 0 while the total is unknown or 0.
    float Fraction() const {
        if (total <= 0) return 0.0f;
        if (received >= total) return 1.0f;
        return float(double(received) / double(total));
    }
};

}  // namespace engine::net
