#pragma once
// The application's persistent folder. Every path given to it is relative to its root and must stay
// inside it: an absolute path, a ".." component or an embedded NUL is refused with a log line (names
// from the server end up in these paths). Writes go to a temporary file in the same folder, are
// synced and renamed over the target, so a crash or a concurrent reader sees the old or the new
// content, never a part. Every file it writes is readable and writable by its owner only (0600),
// whatever mode the file it replaces had, and every folder it creates is owner-only (0700): the
// folder holds the player's e-mail, purchases and device id. Main thread only.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class DataFolder {
public:
    // Creates `root` (and the folders above it) if missing; a failure is logged and every later
    // write then fails.
    explicit DataFolder(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }

    // Creates the folder and any missing folders above it. True when it exists afterwards.
    bool CreateFolder(const std::filesystem::path& relative);

    // Replace the whole file, creating missing folders on its path. True once the new content is in place.
    bool WriteText(const std::filesystem::path& relative, std::string_view text);
    bool WriteBytes(const std::filesystem::path& relative, std::span<const std::uint8_t> bytes);

    // Removes the temporaries that writers killed mid-write left anywhere in the folder (logged
    // when there were any). Once at start; a write in flight on another thread is left alone.
    void RemoveStaleTemporaries();
    // WriteText for what can be fetched again (a download cache): not synced to the disk, so a
    // download does not wait on it; after a power cut the file may be gone, empty or cut short.
    bool WriteCacheText(const std::filesystem::path& relative, std::string_view text);

    // The whole file; nullopt when it is missing (silently), unreadable or the path is refused (logged).
    std::optional<std::string> ReadText(const std::filesystem::path& relative) const;

    bool Exists(const std::filesystem::path& relative) const;

    // Root joined with `relative`; nullopt when the path is refused.
    std::optional<std::filesystem::path> FullPath(const std::filesystem::path& relative) const;

private:
    bool Write(const std::filesystem::path& relative, std::string_view text, bool sync);
    std::optional<std::filesystem::path> Resolve(const std::filesystem::path& relative,
                                                 std::string_view action) const;

    std::filesystem::path root_;
};

}  // namespace engine
