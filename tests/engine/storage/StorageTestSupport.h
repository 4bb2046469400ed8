#pragma once
// Temporary folders and killable child processes for the storage suites.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

namespace storage_test {

// A fresh folder under the system temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrune-storage-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& file, const std::string& content) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A forked child that reports progress (one int per step) through a pipe. The child never returns
// into the test runner; a child still running when this goes out of scope is killed.
class Child {
public:
    explicit Child(const std::function<void(Child&)>& body) {
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            ::close(fds[0]);
            fd_ = fds[1];
            try {
                body(*this);
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        ::close(fds[1]);
        fd_ = fds[0];
    }
    ~Child() {
        if (pid_ > 0) {
            Kill();
            Wait();
        }
        ::close(fd_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // In the child: tells the parent that step `n` is done.
    void Report(int n) {
        if (::write(fd_, &n, sizeof n) != sizeof n) ::_exit(4);
    }
    // In the child: waits to be killed.
    [[noreturn]] static void Idle() {
        for (;;) ::pause();
    }

    // In the parent: the next report; false once the child is gone and the pipe is drained.
    bool Next(int& n) {
        char* p = reinterpret_cast<char*>(&n);
        size_t got = 0;
        while (got < sizeof n) {
            ssize_t r = ::read(fd_, p + got, sizeof n - got);
            if (r == 0) return false;
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) return false;
            got += static_cast<size_t>(r);
        }
        return true;
    }
    // In the parent: whether a report can be read without waiting.
    bool HasReport() const {
        pollfd p{fd_, POLLIN, 0};
        return ::poll(&p, 1, 0) > 0;
    }

    void Kill() { ::kill(pid_, SIGKILL); }
    // Reaps the child and returns its wait status.
    int Wait() {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        return status;
    }

private:
    pid_t pid_ = -1;
    int fd_ = -1;
};

}  // namespace storage_test
