/*
 * Holds the credentials in a map that mirrors one flat JSON object on disk. The constructor loads
 * the file, and Get then answers from memory alone. Set and Delete edit a copy, write it out whole
 * and only then move it into entries_, so a failed write leaves memory matching the old file.
 */
#include "engine/storage/CredentialStore.h"

#include <boost/json.hpp>

#include "engine/log/Log.h"
#include "engine/storage/FileIo.h"

namespace engine {

CredentialStore::CredentialStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void CredentialStore::Load() {
    std::string text, error;
    switch (storage_io::ReadWholeFile(file_, text, error)) {
    // A missing file leaves the map empty without a log line, unlike a failed read.
    case storage_io::ReadResult::Missing: return;
    case storage_io::ReadResult::Failed:
        Log::Write("CredentialStore: " + error + "; no saved credentials");
        return;
    case storage_io::ReadResult::Ok: break;
    }
    boost::json::parse_options options;
    options.allow_invalid_utf8 = true;  // values are opaque bytes
    boost::system::error_code ec;
    boost::json::value root = boost::json::parse(text, ec, {}, options);
    if (ec || !root.is_object()) {
        // The reason only: the text itself may hold secrets.
        Log::Write("CredentialStore: " + file_.string() + " is unreadable (" +
                   (ec ? ec.message() : std::string("not an object")) + "); no saved credentials");
        return;
    }
    // Entries that are not strings stay out of the map, so the next successful write removes them
    // from the file as well.
    for (const auto& [key, value] : root.get_object()) {
        if (value.is_string())
            entries_.emplace(std::string(key), std::string(value.get_string()));
        else
            Log::Write("CredentialStore: ignoring entry \"" + std::string(key) + "\" of " + file_.string() +
                       ", which is not a text");
    }
}

std::optional<std::string> CredentialStore::Get(std::string_view key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

bool CredentialStore::Set(std::string_view key, std::string_view value) {
    Entries next = entries_;
    next.insert_or_assign(std::string(key), std::string(value));
    if (!Write(next, key)) return false;
    entries_ = std::move(next);
    return true;
}

bool CredentialStore::Delete(std::string_view key) {
    auto it = entries_.find(key);
    // An absent key counts as success without rewriting the file.
    if (it == entries_.end()) return true;
    Entries next = entries_;
    next.erase(std::string(key));
    if (!Write(next, key)) return false;
    entries_ = std::move(next);
    return true;
}

// The key serves only to name the failed change in the log; the entire map is written.
bool CredentialStore::Write(const Entries& entries, std::string_view key) {
    boost::json::object root;
    for (const auto& [k, v] : entries) root[k] = v;
    std::string error;
    // A bare file name has an empty parent path, so "." stands in for it. If the folder step
    // fails, the write is skipped and error still describes the folder.
    bool ok = storage_io::CreateFolders(file_.has_parent_path() ? file_.parent_path() : ".", 0700, error) &&
              storage_io::WriteFileAtomically(file_, boost::json::serialize(root), 0600, error);
    if (!ok) Log::Write("CredentialStore: cannot save \"" + std::string(key) + "\": " + error);
    return ok;
}

}  // namespace engine
