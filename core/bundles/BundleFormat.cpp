/*
 * Turns a list of named assets into one bundle string and back, and reads the small text bodies
 * that some assets carry. Encode writes the whole header before any asset bytes; Decode moves one
 * string_view forward over the same layout, first line by line and then by the lengths it
 * collected. The body parsers split text with the Lines, Words and ParseFloat helpers as needed.
 * Lines and Words return views into the caller's buffer, which must outlive them, while decoded
 * entries and parsed bodies hold copies.
 */
#include "core/bundles/BundleFormat.h"

#include <charconv>
#include <cstdint>
#include <set>
#include <utility>

namespace Kestrune::BundleFormat {
namespace {

// Both name lookups search this table, so an AssetKind without a row here would be written as
// "text" and read back as Text.
constexpr std::pair<AssetKind, std::string_view> kKinds[] = {
    {AssetKind::Sprite, "sprite"}, {AssetKind::Material, "material"}, {AssetKind::Template, "template"},
    {AssetKind::Text, "text"},     {AssetKind::Manifest, "manifest"},
};

// Splits off the text up to the next '\n'; false when there is none.
bool NextLine(std::string_view& rest, std::string_view& line) {
    size_t end = rest.find('\n');
    if (end == std::string_view::npos) return false;
    // An empty line still counts as a line, which is how Decode sees the end of the header. A '\r'
    // before the '\n' stays in the view, so header lines must end in '\n' alone.
    line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    return true;
}

std::vector<std::string_view> Lines(std::string_view body) {
    std::vector<std::string_view> out;
    while (!body.empty()) {
        size_t end = body.find('\n');
        std::string_view line = body.substr(0, end);
        // Body text may use "\r\n" line ends: "a\r\n\r\nb" gives "a" and "b", because a line that
        // is empty after this step is dropped.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) out.push_back(line);
        if (end == std::string_view::npos) break;
        body.remove_prefix(end + 1);
    }
    return out;
}

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ') ++i;
        // Trailing spaces make one more round that finds no word; this test keeps an empty view
        // out of the result.
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

bool ParseFloat(std::string_view text, float& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The number must fill the whole text: "1.5" passes, while "1.5x" stops at the x and is
    // refused.
    return ec == std::errc() && end == text.data() + text.size();
}

// "<kind> <length> <name>"
bool ParseHeaderLine(std::string_view line, Entry& entry, uint64_t& length) {
    // Only the first two spaces separate fields, so a name may contain spaces: "sprite 12 my card"
    // gives Sprite, 12 and "my card".
    size_t kindEnd = line.find(' ');
    if (kindEnd == std::string_view::npos) return false;
    auto kind = KindFromName(line.substr(0, kindEnd));
    if (!kind) return false;
    std::string_view rest = line.substr(kindEnd + 1);
    size_t lengthEnd = rest.find(' ');
    if (lengthEnd == std::string_view::npos || lengthEnd == 0) return false;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + lengthEnd, length);
    // Refuses a length that overflows 64 bits as well as one with extra characters, such as "12x".
    if (ec != std::errc() || end != rest.data() + lengthEnd) return false;
    entry.kind = *kind;
    entry.name = std::string(rest.substr(lengthEnd + 1));
    return !entry.name.empty();
}

}  // namespace

std::string_view KindName(AssetKind kind) {
    for (const auto& [k, name] : kKinds)
        if (k == kind) return name;
    return "text";
}

std::optional<AssetKind> KindFromName(std::string_view name) {
    for (const auto& [k, n] : kKinds)
        if (n == name) return k;
    return std::nullopt;
}

// Entries are written unchecked. The caller must give names that are not empty, hold no newline
// and are unique within their kind, or Decode will not return the same list.
std::string Encode(const std::vector<Entry>& entries) {
    std::string out(kMagic);
    out += '\n';
    for (const Entry& e : entries) {
        out += KindName(e.kind);
        out += ' ' + std::to_string(e.bytes.size()) + ' ' + e.name + '\n';
    }
    out += '\n';
    // Bodies follow in header order with nothing between them, since Decode finds each one only by
    // adding up the lengths before it.
    for (const Entry& e : entries) out += e.bytes;
    return out;
}

std::optional<std::vector<Entry>> Decode(std::string_view file, std::string& error) {
    std::string_view rest = file;
    std::string_view line;
    if (!NextLine(rest, line) || line != kMagic) {
        error = "not a content bundle";
        return std::nullopt;
    }
    std::vector<Entry> entries;
    std::vector<uint64_t> lengths;
    std::set<std::pair<AssetKind, std::string>> seen;
    while (true) {
        if (!NextLine(rest, line)) {
            error = "the header does not end";
            return std::nullopt;
        }
        if (line.empty()) break;
        Entry entry;
        uint64_t length = 0;
        if (!ParseHeaderLine(line, entry, length)) {
            error = "a bad header line";
            return std::nullopt;
        }
        // The set stores its own copy of the name, so entry.name is still intact for the message
        // here and for the move below.
        if (!seen.emplace(entry.kind, entry.name).second) {
            error = "two assets of one kind named " + entry.name;
            return std::nullopt;
        }
        entries.push_back(std::move(entry));
        lengths.push_back(length);
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        // Checked against what is left, not against a sum that could overflow. With lengths 3 and
        // 5 and 7 bytes, the first asset leaves 4, and 5 > 4 ends the decode.
        if (lengths[i] > rest.size()) {
            error = "the file ends inside " + entries[i].name;
            return std::nullopt;
        }
        entries[i].bytes = std::string(rest.substr(0, lengths[i]));
        rest.remove_prefix(lengths[i]);
    }
    if (!rest.empty()) {
        error = "bytes after the last asset";
        return std::nullopt;
    }
    return entries;
}

std::optional<engine::Vector2> ParseSprite(std::string_view body) {
    auto words = Words(body.substr(0, body.find('\n')));
    engine::Vector2 size;
    if (words.size() != 2 || !ParseFloat(words[0], size.x) || !ParseFloat(words[1], size.y)) return std::nullopt;
    return size;
}

std::optional<engine::Material> ParseMaterial(std::string name, std::string_view body) {
    engine::Material material(std::move(name));
    for (std::string_view line : Lines(body)) {
        auto w = Words(line);
        if (w.size() == 2 && w[0] == "shader") {
            material.shaderName = std::string(w[1]);
            continue;
        }
        float v[4];
        if (w.size() == 3 && w[0] == "float" && ParseFloat(w[2], v[0])) {
            material.SetFloat(std::string(w[1]), v[0]);
            continue;
        }
        if (w.size() == 6 && w[0] == "color" && ParseFloat(w[2], v[0]) && ParseFloat(w[3], v[1]) &&
            ParseFloat(w[4], v[2]) && ParseFloat(w[5], v[3])) {
            material.SetColor(std::string(w[1]), engine::Color{v[0], v[1], v[2], v[3]});
            continue;
        }
        // One line that fits none of the forms refuses the whole material, including a line of
        // spaces only, which has no words.
        return std::nullopt;
    }
    return material;
}

std::vector<std::string> ParseTemplate(std::string_view body) {
    std::vector<std::string> children;
    for (std::string_view line : Lines(body)) children.emplace_back(line);
    return children;
}

}  // namespace Kestrune::BundleFormat
