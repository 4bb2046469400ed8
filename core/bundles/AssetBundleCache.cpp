/*
 * Keeps bundle files on disk, one per name and hash, and finds them again by building the same
 * path. FileOf is the common gate: reading, storing, removing and the existence check take their
 * path from it and do nothing when it refuses the name. CachedVersions works the other way and
 * recovers the hashes from file names. No index is held in memory, so the folder itself is the
 * state.
 */
#include "core/bundles/AssetBundleCache.h"

#include <system_error>

#include "core/bundles/BundleNames.h"
#include "engine/log/Log.h"
#include "engine/loop/Application.h"
#include "model/config/ClientSettings.h"

namespace Kestrune {
namespace {

constexpr const char* kFolder = "bundles";

struct CacheOfApp {
    AssetBundleCache cache{ClientSettings::Current().dataDir};
};

// "basepack/icons" -> folder "bundles/basepack", file prefix "icons@".
std::filesystem::path FolderOf(std::string_view name) {
    std::filesystem::path relative = std::filesystem::path(kFolder) / std::string(name);
    return relative.parent_path();
}

// A name without a slash is its own leaf: "icons" stays "icons", and "basepack/icons" gives
// "icons" too.
std::string LeafOf(std::string_view name) {
    size_t slash = name.rfind('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

}  // namespace

AssetBundleCache::AssetBundleCache(std::filesystem::path dataDir) : folder_(std::move(dataDir)) {}

AssetBundleCache& AssetBundleCache::Current() { return engine::Application::Current().Service<CacheOfApp>().cache; }

std::optional<std::filesystem::path> AssetBundleCache::FileOf(std::string_view name, const Hash128& hash) const {
    // The name turns into folders and a file name below, so it is checked before a path is built.
    // The result is relative to the data folder.
    if (!BundleNames::IsSafeBundleName(name)) {
        engine::Log::Write("Bundle cache: refused the bundle name \"" + BundleNames::Printable(name) + "\"");
        return std::nullopt;
    }
    return FolderOf(name) / (LeafOf(name) + "@" + hash.ToString());
}

bool AssetBundleCache::IsVersionCached(std::string_view name, const Hash128& hash) const {
    auto file = FileOf(name, hash);
    return file && folder_.Exists(*file);
}

std::optional<std::string> AssetBundleCache::Read(std::string_view name, const Hash128& hash) const {
    auto file = FileOf(name, hash);
    if (!file) return std::nullopt;
    return folder_.ReadText(*file);
}

bool AssetBundleCache::Store(std::string_view name, const Hash128& hash, std::string_view bytes) {
    auto file = FileOf(name, hash);
    // Unsynced: a file a power cut damaged fails to decode, is removed and is downloaded again.
    return file && folder_.WriteCacheText(*file, bytes);
}

void AssetBundleCache::Remove(std::string_view name, const Hash128& hash) {
    auto file = FileOf(name, hash);
    if (!file) return;
    auto full = folder_.FullPath(*file);
    std::error_code ec;
    // With the error code, a missing or locked file does not throw; the outcome is ignored.
    if (full) std::filesystem::remove(*full, ec);
}

std::vector<Hash128> AssetBundleCache::CachedVersions(std::string_view name) const {
    std::vector<Hash128> versions;
    if (!BundleNames::IsSafeBundleName(name)) return versions;
    auto dir = folder_.FullPath(FolderOf(name));
    if (!dir) return versions;
    const std::string prefix = LeafOf(name) + "@";
    std::error_code ec;
    // A folder that does not exist sets the error code, which ends the loop at once with an empty
    // list.
    for (std::filesystem::directory_iterator it(*dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string file = it->path().filename().string();
        // For "icons" the prefix "icons@" has 6 characters, so only names of 38 characters pass.
        // The '@' keeps files of a bundle called "icons2" from matching.
        if (file.size() != prefix.size() + 32 || file.compare(0, prefix.size(), prefix) != 0) continue;
        if (!it->is_regular_file(ec)) continue;
        if (auto hash = Hash128::Parse(std::string_view(file).substr(prefix.size()))) versions.push_back(*hash);
    }
    return versions;
}

void AssetBundleCache::ClearOtherCachedVersions(std::string_view name, const Hash128& keep) {
    // The list is complete before the first removal, so no file is deleted while the folder is
    // being walked.
    for (const Hash128& version : CachedVersions(name))
        if (!(version == keep)) Remove(name, version);
}

}  // namespace Kestrune
