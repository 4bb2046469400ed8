#pragma once
// File helpers shared by the storage classes. Error texts name the file and the system error, never
// the data, so callers may log them even when the data is a secret.
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::storage_io {

// Writes `data` to a new file next to `file` (created with `mode`, less the umask), syncs it, then
// renames it over `file` and syncs the folder: after a crash `file` holds the old or the new content,
// never a part. The folder must exist. On failure the old file is untouched and no temporary is left.
// Without `sync` the rename still replaces the whole file while the system runs, but a power cut
// may leave it empty or cut short: only for data that can be fetched again.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view data, ::mode_t mode,
                         std::string& error, bool sync = true);

enum class ReadResult { Ok, Missing, Failed };
// Reads the whole file into `out`. Missing means the file (or a folder on its path) does not exist.
ReadResult ReadWholeFile(const std::filesystem::path& file, std::string& out, std::string& error);

// Removes, anywhere below `dir`, the temporaries that WriteFileAtomically left when its process was
// killed mid-write: those of a process that is gone, and those of an earlier process that had this
// one's id. A temporary of a live writer (this process's other threads included) is kept. Returns
// how many were removed.
size_t RemoveStaleTemporaries(const std::filesystem::path& dir);

// Creates `dir` and every missing folder above it, each made with `mode` (less the umask).
// Folders that already exist keep their mode.
bool CreateFolders(const std::filesystem::path& dir, ::mode_t mode, std::string& error);

}  // namespace engine::storage_io
