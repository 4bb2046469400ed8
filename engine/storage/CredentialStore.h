#pragma once
// Secrets of the saved login (the password hash and the like), in one file that only its owner can
// read: the file is created with mode 0600 and a folder it has to create with 0700. Every change
// rewrites the file through a temporary file and a rename, so a crash leaves the old or the new
// file, never a part of one. Values are never written to the log.
//
// The file is read once, at construction; a file that cannot be read or parsed is logged and reads
// as empty (the next Set replaces it). Main thread only.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class CredentialStore {
public:
    explicit CredentialStore(std::filesystem::path file);

    std::optional<std::string> Get(std::string_view key) const;
    // True once the new file is in place; on false nothing changed, in memory or on disk.
    bool Set(std::string_view key, std::string_view value);
    // True when the key is gone from the file (also when it was never there).
    bool Delete(std::string_view key);

    const std::filesystem::path& File() const { return file_; }

private:
    using Entries = std::map<std::string, std::string, std::less<>>;

    void Load();
    bool Write(const Entries& entries, std::string_view key);

    std::filesystem::path file_;
    Entries entries_;
};

}  // namespace engine
