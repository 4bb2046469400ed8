/*
 * Walks a dictionary into a JSON writer by mutual recursion: WriteAttributes hands each item to
 * WriteJsonValue, which comes back for nested objects. A false from the writer stops the walk at
 * once and passes up through every level.
 */
#include "engine/services/Attributes.h"

#include <type_traits>
#include <variant>

namespace engine::services {

bool WriteJsonValue(json::Output& out, const json::Value& value) {
    return std::visit(
        [&out](const auto& v) -> bool {
            using V = std::decay_t<decltype(v)>;
            // Types are matched exactly, so a bool is not written as an integer. Only numbers,
            // text and containers can be rejected.
            if constexpr (std::is_same_v<V, std::nullptr_t>) {
                out.Null();
            } else if constexpr (std::is_same_v<V, bool>) {
                out.Bool(v);
            } else if constexpr (std::is_same_v<V, std::int64_t>) {
                out.Integer(v);
            } else if constexpr (std::is_same_v<V, double>) {
                return out.Number(v);
            } else if constexpr (std::is_same_v<V, std::string>) {
                return out.String(v);
            } else if constexpr (std::is_same_v<V, json::Value::List>) {
                out.BeginArray();
                // On a rejected item the array stays open, so the caller must discard the output:
                // {"a": [1, NaN]} stops after the 1.
                for (const auto& item : v)
                    if (!WriteJsonValue(out, item)) return false;
                out.EndArray();
            } else {
                return WriteAttributes(out, v);
            }
            return true;
        },
        value.data);
}

bool WriteAttributes(json::Output& out, const Attributes& attributes) {
    out.BeginObject();
    for (const auto& [key, item] : attributes)
        if (!out.Key(key) || !WriteJsonValue(out, item)) return false;
    out.EndObject();
    return true;
}

std::optional<std::string> AttributesJson(const Attributes& attributes) {
    json::Output out(false);
    if (!WriteAttributes(out, attributes)) return std::nullopt;
    return out.TakeText();
}

}  // namespace engine::services
