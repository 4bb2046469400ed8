#include "engine/storage/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

// Opens a fresh, uniquely named file next to `file`; the name is hidden so listings skip it.
int CreateTemporary(const std::filesystem::path& file, ::mode_t mode, std::filesystem::path& tmp) {
    static unsigned counter = 0;
    const std::string stem = "." + file.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmp = file.parent_path() / (stem + std::to_string(counter++));
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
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

bool CreateFolders(const std::filesystem::path& dir, ::mode_t mode, std::string& error) {
    std::filesystem::path current;
    for (const auto& part : dir) {
        current /= part;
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
