#pragma once
// The story text asset of the intro comics: by language code, by page number (as text), the lines.
#include <string>
#include <vector>

#include "engine/json/OrderedMap.h"
#include "engine/json/Record.h"

namespace Kestrune {

struct ComicsText {
    engine::json::OrderedMap<engine::json::OrderedMap<std::vector<std::string>>> FullText;
};
KESTRUNE_RECORD(ComicsText, (), (FullText));

}  // namespace Kestrune
