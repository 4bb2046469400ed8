/*
 * Parses JSON text and copies the resulting tree into plain Value objects. DecodeDictionary
 * accepts only an object at the root and sends every failure, thrown or not, through one
 * ReadContext to a single exit.
 */
#include "engine/json/Dictionary.h"

#include "engine/json/Reader.h"

namespace engine::json {

namespace {

// Recurses once per nesting level and copies strings and keys, so the result does not depend on
// the parsed document staying alive.
Value ToValue(const boost::json::value& json) {
    switch (json.kind()) {
        case boost::json::kind::null: return {};
        case boost::json::kind::bool_: return {json.get_bool()};
        case boost::json::kind::int64: return {json.get_int64()};
        // Value has no unsigned alternative; the double rounds numbers that need more than 53
        // significant bits.
        case boost::json::kind::uint64: return {static_cast<double>(json.get_uint64())};
        case boost::json::kind::double_: return {json.get_double()};
        case boost::json::kind::string: return {std::string(json.get_string())};
        case boost::json::kind::array: {
            Value::List list;
            list.reserve(json.get_array().size());
            for (const auto& item : json.get_array()) list.push_back(ToValue(item));
            return {std::move(list)};
        }
        case boost::json::kind::object: {
            Value::Object object;
            object.reserve(json.get_object().size());
            for (const auto& entry : json.get_object()) object.AppendUnique(std::string(entry.key()), ToValue(entry.value()));
            return {std::move(object)};
        }
    }
    return {};
}

}  // namespace

std::optional<OrderedMap<Value>> DecodeDictionary(std::string_view text, std::string* error) {
    ReadContext context;
    try {
        ParsedDocument document(text.size());
        if (document.Parse(text, context)) {
            // The get cannot fail, since ToValue yields a Value::Object for an object root.
            if (document.Root().is_object()) return std::get<Value::Object>(ToValue(document.Root()).data);
            context.Fail("expected an object");
        }
    } catch (const std::exception& e) {
        context.Fail(e.what());
    }
    // Reached only on failure; on success the caller's string is left untouched.
    if (error != nullptr) *error = context.Error();
    return std::nullopt;
}

}  // namespace engine::json
