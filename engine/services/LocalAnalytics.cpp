/*
 * Writes each report as one JSON object per line to a file in the data folder. A report runs
 * through BeginLine, its own members, EndLine and Append, and is logged as done only if all of
 * them succeed. Append also counts lines since the last flush. BeginLine reads the wall clock of
 * the current Application, so one is needed for every report.
 */
#include "engine/services/LocalAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "engine/log/Log.h"
#include "engine/loop/Application.h"

namespace engine::services {
namespace {

const char* kLog = "Analytics (local): ";

// A line's object, opened with its time stamp and kind; the caller adds members and closes it.
json::Output BeginLine(std::string_view kind) {
    using namespace std::chrono;
    json::Output out(false);
    out.BeginObject();
    out.Key("time");
    out.Integer(duration_cast<seconds>(Application::Current().wallClock().Now().time_since_epoch()).count());
    out.Key("kind");
    out.String(kind);
    return out;
}

// Turns a finished object into text, or logs the writer's error and gives nothing, so a half-built
// line does not reach the file.
std::optional<std::string> EndLine(json::Output& out, bool ok) {
    if (!ok) {
        Log::Write(std::string(kLog) + "report dropped: " + out.Error());
        return std::nullopt;
    }
    out.EndObject();
    return out.TakeText();
}

}  // namespace

LocalAnalytics::LocalAnalytics(DataFolder folder) : folder_(std::move(folder)) {}

void LocalAnalytics::ReportEvent(const std::string& name, const Attributes& parameters) {
    auto out = BeginLine("event");
    // The chain stops at the first rejected key or value, and ok carries that to EndLine.
    bool ok = out.Key("name") && out.String(name) && out.Key("parameters") && WriteAttributes(out, parameters);
    if (auto line = EndLine(out, ok); line && Append(*line))
        Log::Write(std::string(kLog) + "event \"" + name + "\" with " + std::to_string(parameters.size()) +
                   " parameters");
}

void LocalAnalytics::ReportProfileName(const std::string& name) {
    auto out = BeginLine("profile");
    bool ok = out.Key("name") && out.String(name);
    if (auto line = EndLine(out, ok); line && Append(*line)) Log::Write(std::string(kLog) + "profile name set");
}

void LocalAnalytics::ReportRevenue(const PurchaseRevenue& revenue) {
    auto out = BeginLine("revenue");
    // The receipt and signature are left out of both the file and the log.
    bool ok = out.Key("price") && out.Number(revenue.price) && out.Key("currency") && out.String(revenue.currency) &&
              out.Key("productId") && out.String(revenue.productId);
    if (auto line = EndLine(out, ok); line && Append(*line))
        Log::Write(std::string(kLog) + "revenue of \"" + revenue.productId + "\"");
}

void LocalAnalytics::Flush() {
    // Read before Append, which counts the flush line too: after three reports it raises the
    // counter to 4, yet 3 is logged. A failed append keeps the count for the next flush.
    const int reports = sinceFlush_;
    auto out = BeginLine("flush");
    if (auto line = EndLine(out, true); line && Append(*line)) {
        Log::Write(std::string(kLog) + "flushed " + std::to_string(reports) + " reports");
        sinceFlush_ = 0;
    }
}

bool LocalAnalytics::Append(const std::string& line) {
    auto path = folder_.FullPath(kFile);
    if (!path || !folder_.CreateFolder(std::filesystem::path(kFile).parent_path())) return false;
    // One append-mode write per line, so lines of separate reports never interleave or tear.
    const std::string text = line + "\n";
    int fd = ::open(path->c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    bool ok = fd >= 0;
    struct stat st {};
    // Removes group and other access, so 0644 becomes 0600.
    if (ok && ::fstat(fd, &st) == 0 && (st.st_mode & 077) != 0) ::fchmod(fd, st.st_mode & 0700);  // an older, wider file
    // A write may take fewer bytes than asked: if 60 of 100 go out, the next pass sends the
    // remaining 40. An interrupted call is repeated.
    for (size_t done = 0; ok && done < text.size();) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero bytes counts as failure, otherwise the loop could spin without progress.
        ok = n > 0;
        if (ok) done += size_t(n);
    }
    // Saved before close, which may overwrite errno.
    const int error = errno;
    if (fd >= 0) ::close(fd);
    if (!ok) {
        Log::Write(std::string(kLog) + "cannot append to " + path->string() + ": " + std::strerror(error));
        return false;
    }
    ++sinceFlush_;
    return true;
}

}  // namespace engine::services
