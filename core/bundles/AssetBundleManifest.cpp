/*
 * Converts between the manifest text and an ordered list of entries with an index by name. Parse
 * works line by line and a bad line costs only itself, so the result is never null but may be
 * empty. Lookups go through the index to a position in the list, while listing the names walks the
 * list and so keeps the file's order.
 */
#include "core/bundles/AssetBundleManifest.h"

#include "core/bundles/BundleNames.h"
#include "engine/log/Log.h"

namespace Kestrune {

std::shared_ptr<const AssetBundleManifest> AssetBundleManifest::Parse(std::string_view body) {
    auto manifest = std::make_shared<AssetBundleManifest>();
    while (!body.empty()) {
        size_t end = body.find('\n');
        std::string_view line = body.substr(0, end);
        // Without a further newline the rest of the body is the line and the body becomes empty,
        // so the last line needs no line end.
        body.remove_prefix(end == std::string_view::npos ? body.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        size_t space = line.find(' ');
        auto hash = Hash128::Parse(line.substr(0, space));
        std::string_view name = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
        if (!hash || !BundleNames::IsSafeBundleName(name)) {
            engine::Log::Write("Bundle manifest: skipped the entry \"" + BundleNames::Printable(line) +
                               "\": no valid hash and bundle name");
            continue;
        }
        // The first entry for a name wins. Contains can be asked on the half-built manifest
        // because the index and the list grow together.
        if (manifest->Contains(name)) {
            engine::Log::Write("Bundle manifest: skipped a second entry for " + std::string(name));
            continue;
        }
        // The size is read before the push, so it is the new entry's position: 0 for the first
        // one.
        manifest->index_.emplace(std::string(name), manifest->entries_.size());
        manifest->entries_.push_back({std::string(name), *hash});
    }
    return manifest;
}

std::string AssetBundleManifest::Write(const std::vector<Entry>& entries) {
    std::string out;
    for (const Entry& e : entries) out += e.hash.ToString() + ' ' + e.name + '\n';
    return out;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const Entry& e : entries_) names.push_back(e.name);
    return names;
}

std::optional<Hash128> AssetBundleManifest::GetAssetBundleHash(std::string_view name) const {
    auto it = index_.find(name);
    if (it == index_.end()) return std::nullopt;
    return entries_[it->second].hash;
}

}  // namespace Kestrune
