#pragma once
// The content-bundle file format. A bundle file is a text header followed by the asset bytes:
//
//   KESTRUNE BUNDLE 1\n
//   <kind> <length> <name>\n        one line per asset, in file order
//   ...
//   \n                              an empty line ends the header
//   <bytes of the first asset><bytes of the second asset>...
//
// <kind> is one of sprite, material, template, text, manifest; <length> is the byte count of the
// asset in decimal; <name> is the rest of the line (not empty; two assets of one kind never share
// a name, assets of different kinds may). The lengths add up to exactly the bytes after the header.
// Asset bodies, by kind:
//   sprite    "<width> <height>" in decimal (the client draws nothing; a sprite is a name and a size)
//   material  lines "shader <name>", "float <key> <value>", "color <key> <r> <g> <b> <a>"
//   template  one line per child object of the model's root; the root is named after the asset
//   text      any bytes
//   manifest  one line per bundle, "<32 hex digits of its 128-bit hash> <bundle name>", in order
// The same layout is written by the sample server and read by the client.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/Material.h"
#include "engine/object/Math.h"

namespace Kestrune::BundleFormat {

enum class AssetKind { Sprite, Material, Template, Text, Manifest };

struct Entry {
    AssetKind kind = AssetKind::Text;
    std::string name;
    std::string bytes;
};

inline constexpr std::string_view kMagic = "KESTRUNE BUNDLE 1";

std::string_view KindName(AssetKind kind);
std::optional<AssetKind> KindFromName(std::string_view name);

std::string Encode(const std::vector<Entry>& entries);
// The entries in file order; nothing, with the reason in `error`, when the file breaks the layout.
std::optional<std::vector<Entry>> Decode(std::string_view file, std::string& error);

// Bodies; nothing for a body that breaks its layout.
std::optional<engine::Vector2> ParseSprite(std::string_view body);
std::optional<engine::Material> ParseMaterial(std::string name, std::string_view body);
std::vector<std::string> ParseTemplate(std::string_view body);

}  // namespace Kestrune::BundleFormat
