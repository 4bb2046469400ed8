#pragma once
// Name-to-value dictionaries handed to analytics and offer tuning: string keys in the order given,
// plain JSON values (null, bool, integer, number, text, lists and nested objects).
#include <optional>
#include <string>

#include "engine/json/Dictionary.h"
#include "engine/json/Writer.h"

namespace engine::services {

using Attributes = json::OrderedMap<json::Value>;

// Appends `value` to `out`; false (with the reason in out.Error()) on text that is not UTF-8 or a
// number that is not finite.
bool WriteJsonValue(json::Output& out, const json::Value& value);
bool WriteAttributes(json::Output& out, const Attributes& attributes);

// Compact JSON of the dictionary; empty when the writer rejects a value.
std::optional<std::string> AttributesJson(const Attributes& attributes);

}  // namespace engine::services
