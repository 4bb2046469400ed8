/*
 * Gives access to files below one root folder by relative path. Public calls taking a path go
 * through Resolve, which logs and refuses unusable ones before the disk is touched. The write
 * methods all end in Write, which creates missing parent folders and replaces the file atomically.
 * Failures are logged here and reach the caller only as false or nullopt.
 */
#include "engine/storage/DataFolder.h"

#include <sys/types.h>

#include <string>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/storage/FileIo.h"

namespace engine {
namespace {

// Why `relative` may not be used below the root, or nullptr when it may.
const char* RefusalReason(const std::filesystem::path& relative) {
    if (relative.empty()) return "the path is empty";
    // System calls end a path at its first NUL, so the file opened would differ from the path
    // checked.
    if (relative.native().find('\0') != std::string::npos) return "the path holds a NUL character";
    // Joining an absolute path with operator/ would discard the root altogether.
    if (relative.has_root_path()) return "the path is absolute";
    // Compares whole components, so "a..b" is accepted, while "a/../b" is refused even though it
    // would stay inside.
    for (const auto& part : relative)
        if (part == "..") return "the path leaves the data folder";
    return nullptr;
}

constexpr ::mode_t kFileMode = 0600;
constexpr ::mode_t kFolderMode = 0700;

}  // namespace

DataFolder::DataFolder(std::filesystem::path root) {
    std::error_code ec;
    root_ = std::filesystem::absolute(root, ec).lexically_normal();
    // On an error absolute() returns an empty path, so the root is kept as it was given.
    if (ec) root_ = std::move(root);
    std::string error;
    // A failure here is only logged; Write tries to create the folders again.
    if (!storage_io::CreateFolders(root_, kFolderMode, error)) Log::Write("DataFolder: " + error);
}

// The action is a verb phrase for the log line, as in "refused to read".
std::optional<std::filesystem::path> DataFolder::Resolve(const std::filesystem::path& relative,
                                                         std::string_view action) const {
    if (const char* reason = RefusalReason(relative)) {
        Log::Write("DataFolder: refused to " + std::string(action) + " \"" + relative.string() + "\": " + reason);
        return std::nullopt;
    }
    return root_ / relative;
}

std::optional<std::filesystem::path> DataFolder::FullPath(const std::filesystem::path& relative) const {
    return Resolve(relative, "resolve");
}

bool DataFolder::CreateFolder(const std::filesystem::path& relative) {
    auto full = Resolve(relative, "create folder");
    if (!full) return false;
    std::string error;
    if (storage_io::CreateFolders(*full, kFolderMode, error)) return true;
    Log::Write("DataFolder: " + error);
    return false;
}

bool DataFolder::WriteText(const std::filesystem::path& relative, std::string_view text) {
    return Write(relative, text, true);
}

bool DataFolder::WriteCacheText(const std::filesystem::path& relative, std::string_view text) {
    return Write(relative, text, false);
}

// The sync flag is the only difference between WriteText (true) and WriteCacheText (false).
bool DataFolder::Write(const std::filesystem::path& relative, std::string_view text, bool sync) {
    auto full = Resolve(relative, "write");
    if (!full) return false;
    // Catches paths such as "saves/", which pass Resolve but end in a separator.
    if (!relative.has_filename()) {
        Log::Write("DataFolder: refused to write \"" + relative.string() + "\": it names no file");
        return false;
    }
    std::string error;
    if (storage_io::CreateFolders(full->parent_path(), kFolderMode, error) &&
        storage_io::WriteFileAtomically(*full, text, kFileMode, error, sync))
        return true;
    Log::Write("DataFolder: " + error);
    return false;
}

bool DataFolder::WriteBytes(const std::filesystem::path& relative, std::span<const std::uint8_t> bytes) {
    // The view carries its length, so zero bytes in the data do not cut it short.
    return WriteText(relative, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<std::string> DataFolder::ReadText(const std::filesystem::path& relative) const {
    auto full = Resolve(relative, "read");
    if (!full) return std::nullopt;
    std::string text, error;
    switch (storage_io::ReadWholeFile(*full, text, error)) {
    case storage_io::ReadResult::Ok: return text;
    // A missing file is not logged, but the caller gets the same nullopt as for a refused path or
    // a failed read.
    case storage_io::ReadResult::Missing: return std::nullopt;
    case storage_io::ReadResult::Failed: break;
    }
    Log::Write("DataFolder: " + error);
    return std::nullopt;
}

bool DataFolder::Exists(const std::filesystem::path& relative) const {
    auto full = Resolve(relative, "look up");
    // The error_code overload makes a failed lookup return false instead of throwing.
    std::error_code ec;
    return full && std::filesystem::exists(*full, ec);
}

void DataFolder::RemoveStaleTemporaries() {
    if (const size_t removed = storage_io::RemoveStaleTemporaries(root_))
        Log::Write("DataFolder: removed " + std::to_string(removed) + " temporary files left by an interrupted write");
}

}  // namespace engine
