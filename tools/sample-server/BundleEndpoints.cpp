/*
 * Serves asset bundles that are built in memory from text listings. ServeBundle checks the path
 * and asks HostedFor, which on the first request for a data folder joins its listings and hands
 * them to BuildSampleBundles; that parses the lines, encodes each bundle, hashes the bytes and
 * adds the manifest. The result is kept for the life of the process, so an edited listing takes
 * effect only after a restart.
 */
#include "tools/sample-server/BundleEndpoints.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <vector>

#include "core/bundles/AssetBundleManifest.h"
#include "core/bundles/BundleFormat.h"
#include "core/bundles/BundleNames.h"
#include "engine/crypto/Md5.h"
#include "engine/log/Log.h"
#include "tools/sample-server/SampleServer.h"

namespace Kestrune::Tools {
namespace {

using Kestrune::BundleFormat::AssetKind;
using Kestrune::BundleFormat::Entry;

// The closing slash belongs to the prefix, so whatever follows it is taken as the bundle name.
constexpr std::string_view kFolder = "/vyr_bundles/2020_bfx/Android/";
constexpr const char* kPlatform = "Android";
constexpr size_t kMaxFiller = 64u << 20;

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The whole text must be a number that fits: "12" passes, while "12k", "-5" and an empty text
// fail. A failed call can still have written `out` (12 for "12k"), so the result has to be tested
// first.
bool ToSize(const std::string& text, size_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// One asset line of the listing; nothing for a line that cannot be read.
std::optional<Entry> AssetLine(const std::string& line) {
    auto w = Words(line);
    if (w.size() < 2) return std::nullopt;
    const std::string& kind = w[0];
    if (kind == "sprite" && w.size() == 4) return Entry{AssetKind::Sprite, w[1], w[2] + " " + w[3]};
    if (kind == "material" && w.size() == 3) return Entry{AssetKind::Material, w[1], "shader " + w[2] + "\n"};
    if (kind == "template") {
        std::string children;
        // Each further word becomes a line of its own: "template Panel Icon Label" stores "Icon"
        // and "Label", each ended by a newline, so later "part" lines can simply be appended.
        for (size_t i = 2; i < w.size(); ++i) children += w[i] + "\n";
        return Entry{AssetKind::Template, w[1], children};
    }
    if (kind == "text") {
        size_t at = line.find(w[1]) + w[1].size();
        return Entry{AssetKind::Text, w[1], at < line.size() ? line.substr(at + 1) : std::string()};
    }
    size_t bytes = 0;
    // The size limit is tested before any memory is reserved.
    if (kind == "filler" && w.size() == 3 && ToSize(w[2], bytes) && bytes <= kMaxFiller) {
        std::string filler;
        filler.reserve(bytes);
        // The alphabet repeats, so 28 bytes are a to z followed by "ab". Fixed content keeps the
        // bundle's hash the same from run to run.
        for (size_t i = 0; i < bytes; ++i) filler += char('a' + i % 26);
        return Entry{AssetKind::Text, w[1], filler};
    }
    return std::nullopt;
}

struct Listed {
    std::string name;
    std::vector<Entry> assets;
};

std::vector<Listed> ReadListing(std::string_view listing) {
    std::vector<Listed> bundles;
    std::istringstream in{std::string(listing)};
    // Counts lines of the text passed in. HostedFor joins several listings, so in the log the
    // numbers run on from one listing into the next.
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // Listings are read in binary mode, so a Windows line end would otherwise stay at the end
        // of a text asset.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto w = Words(line);
        if (w.empty() || w[0][0] == '#') continue;
        if (w[0] == "bundle" && w.size() == 2 && Kestrune::BundleNames::IsSafeBundleName(w[1])) {
            bundles.push_back({w[1], {}});
            continue;
        }
        // "part <line>": one more line of the bundle's last template (a child with its place and
        // components, see core/bundles/TemplateComponents.h).
        if (w[0] == "part" && !bundles.empty() && !bundles.back().assets.empty() &&
            bundles.back().assets.back().kind == AssetKind::Template) {
            // Cut from the line itself instead of the split words, which keeps the spacing inside
            // it; only the spaces in front are dropped.
            std::string rest = line.substr(line.find("part") + 4);
            rest.erase(0, rest.find_first_not_of(' ') == std::string::npos ? rest.size() : rest.find_first_not_of(' '));
            bundles.back().assets.back().bytes += rest + "\n";
            continue;
        }
        // An asset line before the first bundle has nothing to belong to and is skipped like an
        // unreadable one.
        auto asset = bundles.empty() ? std::nullopt : AssetLine(line);
        if (!asset) {
            engine::Log::Write("Sample bundles: line " + std::to_string(number) + " skipped: " + line);
            continue;
        }
        bundles.back().assets.push_back(std::move(*asset));
    }
    return bundles;
}

const HostedBundles& HostedFor(const std::filesystem::path& dataDir) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, HostedBundles> built;
    // Held during the build too, so requests arriving together wait for one build. The returned
    // reference stays valid after the unlock because map entries do not move and none is changed
    // or erased here.
    std::lock_guard lock(mutex);
    auto it = built.find(dataDir);
    if (it == built.end()) {
        // bundles.txt first, then every other listing of the folder in name order.
        std::ostringstream text;
        std::vector<std::filesystem::path> listings{dataDir / "bundles" / "bundles.txt"};
        std::vector<std::filesystem::path> more;
        // With the error code, a folder that cannot be opened gives an empty range instead of an
        // exception.
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(dataDir / "bundles", ec))
            if (e.path().extension() == ".txt" && e.path().filename() != "bundles.txt") more.push_back(e.path());
        // Directory order is unspecified; sorting makes the joined text, and with it the order of
        // the bundles, repeatable.
        std::sort(more.begin(), more.end());
        listings.insert(listings.end(), more.begin(), more.end());
        for (const auto& path : listings) {
            std::ifstream in(path, std::ios::binary);
            // The added newline keeps a last line without one from running into the first line of
            // the next listing.
            text << in.rdbuf() << "\n";
        }
        it = built.emplace(dataDir, BuildSampleBundles(text.str())).first;
    }
    return it->second;
}

}  // namespace

HostedBundles BuildSampleBundles(std::string_view listing) {
    HostedBundles hosted;
    std::vector<Kestrune::AssetBundleManifest::Entry> manifest;
    for (const Listed& bundle : ReadListing(listing)) {
        // The hash is of the encoded bytes, so encoding comes first and the bytes are moved into
        // the map only after hashing.
        std::string bytes = Kestrune::BundleFormat::Encode(bundle.assets);
        manifest.push_back({bundle.name, *Kestrune::Hash128::Parse(engine::crypto::Md5Hex(bytes))});
        hosted[bundle.name] = std::move(bytes);
    }
    // Written last because it needs the hash of each listed bundle; it has no entry for itself.
    hosted[kPlatform] = Kestrune::BundleFormat::Encode(
        {Entry{AssetKind::Manifest, "AssetBundleManifest", Kestrune::AssetBundleManifest::Write(manifest)}});
    return hosted;
}

bool ServeBundle(const SampleServer& server, const httplib::Request& req, httplib::Response& res) {
    if (req.path.compare(0, kFolder.size(), kFolder) != 0) return false;
    const HostedBundles& hosted = HostedFor(server.dataDir());
    auto it = hosted.find(req.path.substr(kFolder.size()));
    if (it == hosted.end()) {
        // An unknown name still returns true: the path lies in this folder, so the request counts
        // as answered.
        res.status = 404;
        return true;
    }
    res.set_content(it->second, "application/octet-stream");
    return true;
}

}  // namespace Kestrune::Tools
