#pragma once
// The local bundle cache: one file per bundle name and version, "bundles/<name>@<hash>" in the
// data folder ('@' never occurs in a bundle name, so names and versions cannot be confused).
// Names are checked again here; a refused name is never cached. Writes replace whole files
// (a crash of the client leaves the old version or the new one; they are not synced to the disk,
// so a power cut may damage one, which then reads as no bundle and is fetched again). Main loop only.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bundles/Hash128.h"
#include "engine/storage/DataFolder.h"

namespace Kestrune {

class AssetBundleCache {
public:
    explicit AssetBundleCache(std::filesystem::path dataDir);
    // The cache of the current application, in the settings' data folder at its first use.
    static AssetBundleCache& Current();

    bool IsVersionCached(std::string_view name, const Hash128& hash) const;
    // The cached bytes; nothing when that version is not cached.
    std::optional<std::string> Read(std::string_view name, const Hash128& hash) const;
    // True once the bytes are stored under that version.
    bool Store(std::string_view name, const Hash128& hash, std::string_view bytes);
    void Remove(std::string_view name, const Hash128& hash);
    // Removes every cached version of the name but `keep`.
    void ClearOtherCachedVersions(std::string_view name, const Hash128& keep);
    // The cached versions of the name, in no particular order.
    std::vector<Hash128> CachedVersions(std::string_view name) const;

private:
    std::optional<std::filesystem::path> FileOf(std::string_view name, const Hash128& hash) const;

    engine::DataFolder folder_;
};

}  // namespace Kestrune
