#pragma once
// The bundle manifest: every content bundle's name, in the manifest's order, with its 128-bit
// hash (the version under which the cache keeps it). It is the asset "AssetBundleManifest" of the
// bundle named after the platform.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bundles/Hash128.h"

namespace Kestrune {

class AssetBundleManifest {
public:
    struct Entry {
        std::string name;
        Hash128 hash;
    };

    // Reads the manifest body ("<hash> <name>" lines). A line whose hash is no 128-bit hash or
    // whose name fails the bundle-name check, and a name listed twice, are skipped with a log line.
    static std::shared_ptr<const AssetBundleManifest> Parse(std::string_view body);
    // The body for these entries (the sample server writes it).
    static std::string Write(const std::vector<Entry>& entries);

    // The names in the manifest's order.
    std::vector<std::string> GetAllAssetBundles() const;
    // Exact, case-sensitive name; nothing when the manifest does not list it.
    std::optional<Hash128> GetAssetBundleHash(std::string_view name) const;
    bool Contains(std::string_view name) const { return GetAssetBundleHash(name).has_value(); }

private:
    std::vector<Entry> entries_;
    std::map<std::string, size_t, std::less<>> index_;  // name to its entry
};

}  // namespace Kestrune
