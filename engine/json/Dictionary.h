#pragma once
// A JSON object read into plain values, for callers that want names and values rather than a record
// (analytics event parameters). Keys keep the order of the text.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/json/OrderedMap.h"

namespace engine::json {

struct Value {
    using List = std::vector<Value>;
    using Object = OrderedMap<Value>;
    // Integers that fit 64 bits stay integers; every other number is a double.
    using Variant = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, List, Object>;

    Variant data = nullptr;

    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(data); }
    // Null when the value holds another kind.
    template <class X>
    const X* If() const { return std::get_if<X>(&data); }

    friend bool operator==(const Value& a, const Value& b) { return a.data == b.data; }
};

// Empty when the text is not JSON or not an object; with the reason in `error` when given.
std::optional<OrderedMap<Value>> DecodeDictionary(std::string_view text, std::string* error = nullptr);

}  // namespace engine::json
