/*
 * Replaces files whole, reads them whole, creates folders and clears leftover temporaries, using
 * POSIX calls. A write goes to a temporary beside the target, which is then closed and renamed
 * over it. The temporary's name carries the writer's process id, and the cleanup parses it back to
 * decide whether that writer is gone, so the code that builds the name and the code that reads it
 * must change together.
 */
#include "engine/storage/FileIo.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <system_error>

namespace engine::storage_io {
namespace {

std::string Describe(std::string_view what, const std::filesystem::path& path, int err) {
    std::string text(what);
    text += " ";
    text += path.string();
    text += ": ";
    text += std::strerror(err);
    return text;
}

// Loops because write may take fewer bytes than asked: if 4 of 10 are taken, p moves on by 4 and 6
// are left. EINTR just repeats the call, and empty data succeeds without one.
bool WriteAll(int fd, std::string_view data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

constexpr std::string_view kTemporaryMark = ".tmp-";

// Temporaries older than this were not written by this process.
const std::filesystem::file_time_type kProcessStart = std::filesystem::file_time_type::clock::now();

// Opens a fresh, uniquely named file next to `file`, named "." + its name + ".tmp-PID-N": hidden,
// so listings skip it, and telling which process wrote it.
int CreateTemporary(const std::filesystem::path& file, ::mode_t mode, std::filesystem::path& tmp) {
    static unsigned counter = 0;
    const std::string stem =
        "." + file.filename().string() + std::string(kTemporaryMark) + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmp = file.parent_path() / (stem + std::to_string(counter++));
        // O_EXCL makes open fail on a name that exists, so a leftover is never written into and
        // `mode` applies to a new file. Only EEXIST moves on to the next number; any other error
        // is returned at once.
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool AllDigits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// The writer's process id when `name` is one of our temporaries.
std::optional<pid_t> TemporaryWriter(std::string_view name) {
    if (!name.starts_with('.')) return std::nullopt;
    const size_t mark = name.rfind(kTemporaryMark);
    // For ".save.json.tmp-812-3" the mark is at 10, `rest` is "812-3" and the result is 812. A
    // mark below 2 means there is no file name between the leading dot and the mark.
    if (mark == std::string_view::npos || mark < 2) return std::nullopt;
    const std::string_view rest = name.substr(mark + kTemporaryMark.size());
    const size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !AllDigits(rest.substr(0, dash)) || !AllDigits(rest.substr(dash + 1)))
        return std::nullopt;
    pid_t pid = 0;
    if (std::from_chars(rest.data(), rest.data() + dash, pid).ec != std::errc{} || pid <= 0) return std::nullopt;
    return pid;
}

bool IsStale(const std::filesystem::directory_entry& entry, pid_t writer) {
    std::error_code ec;
    // A temporary with this process's own id is either being written now or was left by an earlier
    // process that had the same id; only its modification time tells the two apart. If that can't
    // be read, the file is kept.
    if (writer == ::getpid()) {
        const auto written = entry.last_write_time(ec);
        return !ec && written < kProcessStart;
    }
    // Signal 0 sends nothing and only tests for the process. EPERM means it exists under another
    // user, so only ESRCH counts as gone.
    return ::kill(writer, 0) != 0 && errno == ESRCH;
}

void SyncFolder(const std::filesystem::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // the rename is already visible; this only makes it survive a power cut
    ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view data, ::mode_t mode,
                         std::string& error, bool sync) {
    std::filesystem::path tmp;
    int fd = CreateTemporary(file, mode, tmp);
    if (fd < 0) {
        error = Describe("cannot create a temporary file for", file, errno);
        return false;
    }
    // The data must reach the disk before the rename, or a power cut could leave the new name on
    // unwritten content. errno is saved right after, because close and unlink can overwrite it.
    bool ok = WriteAll(fd, data) && (!sync || ::fsync(fd) == 0);
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(tmp.c_str(), file.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        error = Describe("cannot write", file, err);
        return false;
    }
    if (sync) SyncFolder(file.parent_path());
    return true;
}

ReadResult ReadWholeFile(const std::filesystem::path& file, std::string& out, std::string& error) {
    out.clear();
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return ReadResult::Missing;
        error = Describe("cannot open", file, errno);
        return ReadResult::Failed;
    }
    char buffer[65536];
    for (;;) {
        // A folder can be opened for reading; it is read that fails, with EISDIR, so a folder is
        // reported as Failed and not as Missing.
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = Describe("cannot read", file, errno);
            ::close(fd);
            out.clear();
            return ReadResult::Failed;
        }
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return ReadResult::Ok;
}

size_t RemoveStaleTemporaries(const std::filesystem::path& dir) {
    size_t removed = 0;
    std::error_code ec;
    // Symbolic links are not followed: only what lies in the folder itself is ours to remove.
    std::filesystem::recursive_directory_iterator it(dir, std::filesystem::directory_options::skip_permission_denied, ec);
    for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code statError;
        if (!it->is_regular_file(statError)) continue;
        const auto writer = TemporaryWriter(it->path().filename().native());
        if (writer && IsStale(*it, *writer) && ::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

bool CreateFolders(const std::filesystem::path& dir, ::mode_t mode, std::string& error) {
    std::filesystem::path current;
    for (const auto& part : dir) {
        current /= part;
        // EEXIST is also what a regular file of that name gives, so the stat after the loop
        // confirms that the whole path ends in a folder.
        if (::mkdir(current.c_str(), mode) == 0 || errno == EEXIST) continue;
        error = Describe("cannot create folder", current, errno);
        return false;
    }
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        error = Describe("cannot use folder", dir, ENOTDIR);
        return false;
    }
    return true;
}

}  // namespace engine::storage_io
