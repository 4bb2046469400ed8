#pragma once
// Reading request fields the way every sample endpoint does: a missing or mistyped field reads
// as empty or 0, so a bad request gets the endpoint's own refusal rather than an exception.
#include <boost/json.hpp>

#include <cstdint>
#include <string>

namespace Kestrune::Tools {

inline std::string Text(const boost::json::object& o, const char* key) {
    const boost::json::value* v = o.if_contains(key);
    return v && v->is_string() ? std::string(v->as_string()) : std::string();
}

inline int64_t Int(const boost::json::value* v) {
    if (!v) return 0;
    if (v->is_int64()) return v->as_int64();
    if (v->is_uint64()) return int64_t(v->as_uint64());
    if (v->is_double()) return int64_t(v->as_double());
    return 0;
}
inline int64_t Int(const boost::json::object& o, const char* key) { return Int(o.if_contains(key)); }

}  // namespace Kestrune::Tools
