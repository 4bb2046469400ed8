#pragma once
// The record reader: JSON text (or a parsed Boost.JSON value) into records and plain values.
//
// Rules: members are filled by exact name; keys without a member are ignored; absent members keep
// their defaults. Enumerations read from a name or from any integer that fits their underlying type.
// A plain std::string, std::vector or dictionary reads null as empty, std::optional and std::shared_ptr
// read null as empty, a nested record reads null as its defaults; any other value of the wrong kind,
// and text that is not JSON, fail the whole read. "$type" is honoured only when it names the expected
// class or a registered class derived from it (a std::shared_ptr<Base> then holds that class; a
// record held by value reads its own members); any other "$type" fails the read.
// Nothing here throws to the caller.
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/json/monotonic_resource.hpp>
#include <boost/json/value.hpp>
#include <boost/mp11/algorithm.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/RecordRegistry.h"
#include "engine/json/Traits.h"

namespace simdjson::dom {
class object;
}

namespace engine::json {

// Carries why a read failed: what was wrong and the path of members and indexes down to it.
class ReadContext {
public:
    // Always returns false, so a failing reader can `return context.Fail(...)`.
    bool Fail(std::string message);
    // Called while a failure unwinds, innermost first; always returns false.
    bool AtMember(std::string_view name);
    bool AtIndex(std::size_t index);
    bool Failed() const { return failed_; }
    // "Stats[2].baseValue: expected an integer"; empty while nothing failed.
    std::string Error() const;

private:
    bool failed_ = false;
    std::string message_;
    std::vector<std::string> path_;  // innermost first
};

// How deep arrays and objects may nest in a text the reader takes.
inline constexpr std::size_t kMaxDepth = 64;

// Owns a parsed JSON text and the memory of its tree. Not copyable; the root lives as long as it does.
class ParsedDocument {
public:
    // `sizeHint` (the text's length will do) sizes the first block of the tree's memory.
    explicit ParsedDocument(std::size_t sizeHint = 0);
    ParsedDocument(const ParsedDocument&) = delete;
    ParsedDocument& operator=(const ParsedDocument&) = delete;

    // False (with the reason in `context`) when the text is not JSON.
    bool Parse(std::string_view text, ReadContext& context);
    const boost::json::value& Root() const { return root_; }

private:
    boost::json::monotonic_resource memory_;
    boost::json::value root_;
};

template <class T>
bool ReadValue(const boost::json::value& value, T& out, ReadContext& context);

namespace detail {

template <class I>
bool ReadInteger(const boost::json::value& value, I& out, ReadContext& context) {
    if (value.is_int64()) {
        const std::int64_t n = value.get_int64();
        if (!std::in_range<I>(n)) return context.Fail("integer out of range: " + std::to_string(n));
        out = static_cast<I>(n);
        return true;
    }
    if (value.is_uint64()) {
        const std::uint64_t n = value.get_uint64();
        if (!std::in_range<I>(n)) return context.Fail("integer out of range: " + std::to_string(n));
        out = static_cast<I>(n);
        return true;
    }
    if (value.is_double()) {
        const double d = value.get_double();
        const double limit = std::ldexp(1.0, std::numeric_limits<I>::digits);
        const double lowest = std::is_signed_v<I> ? -limit : 0.0;
        if (d != std::trunc(d) || !(d >= lowest && d < limit)) return context.Fail("expected an integer");
        out = static_cast<I>(d);
        return true;
    }
    return context.Fail("expected an integer");
}

template <class F>
bool ReadFloat(const boost::json::value& value, F& out, ReadContext& context) {
    if (value.is_double()) {
        out = static_cast<F>(value.get_double());
    } else if (value.is_int64()) {
        out = static_cast<F>(value.get_int64());
    } else if (value.is_uint64()) {
        out = static_cast<F>(value.get_uint64());
    } else {
        return context.Fail("expected a number");
    }
    return true;
}

template <class E>
bool ReadEnum(const boost::json::value& value, E& out, ReadContext& context) {
    static_assert(FixedUnderlyingType<E>, "a wire enumeration needs a fixed underlying type (enum X : int)");
    if (value.is_string()) {
        const std::string_view name = value.get_string();
        bool found = false;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
            if (!found && name == d.name) {
                out = d.value;
                found = true;
            }
        });
        return found || context.Fail("no such enumeration name: " + std::string(name));
    }
    std::underlying_type_t<E> number{};
    if (!value.is_number()) return context.Fail("expected an enumeration name or number");
    if (!ReadInteger(value, number, context)) return false;
    out = static_cast<E>(number);
    return true;
}

template <class V>
bool ReadVector(const boost::json::value& value, std::vector<V>& out, ReadContext& context) {
    out.clear();
    if (value.is_null()) return true;
    if (!value.is_array()) return context.Fail("expected an array");
    const auto& array = value.get_array();
    out.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
        if constexpr (std::is_same_v<V, bool>) {
            bool item = false;
            if (!ReadValue(array[i], item, context)) return context.AtIndex(i);
            out.push_back(item);
        } else {
            if (!ReadValue(array[i], out.emplace_back(), context)) return context.AtIndex(i);
        }
    }
    return true;
}

template <class Map>
bool ReadStringMap(const boost::json::value& value, Map& out, ReadContext& context) {
    if (!out.empty()) out.clear();
    if (value.is_null()) return true;
    if (!value.is_object()) return context.Fail("expected an object");
    const auto& object = value.get_object();
    if constexpr (requires { out.reserve(object.size()); }) out.reserve(object.size());
    using Item = typename Map::value_type::second_type;
    for (const auto& entry : object) {
        if constexpr (requires { out.AppendUnique(std::string(), Item{}); }) {
            // A parsed object has no repeated key; the value is read where it will stay.
            Item& item = out.AppendUnique(std::string(entry.key()), Item{});
            if (!ReadValue(entry.value(), item, context)) return context.AtMember(entry.key());
        } else {
            Item item{};
            if (!ReadValue(entry.value(), item, context)) return context.AtMember(entry.key());
            out.insert_or_assign(std::string(entry.key()), std::move(item));
        }
    }
    return true;
}

// Whether a "$type" of `name` may stand inside an object read as T: T's own or a derived class.
template <Record T>
bool TypeNameFits(std::string_view name) {
    return name == RecordName<T>() || DerivedRecords<T>::Find(name) != nullptr;
}

// "$type" found inside an object read as T.
template <Record T>
bool CheckTypeName(const boost::json::value& value, ReadContext& context) {
    if (!value.is_string()) return context.Fail("\"$type\" is not a string");
    const std::string_view name = value.get_string();
    if (TypeNameFits<T>(name)) return true;
    return context.Fail("\"$type\" " + std::string(name) + " is neither " + RecordName<T>() +
                        " nor a class derived from it");
}

template <class T>
struct MemberReader {
    std::string_view name;
    bool (*read)(const boost::json::value& value, T& object, ReadContext& context);
};

template <class T, class D>
struct ReadMember {
    static bool Run(const boost::json::value& value, T& object, ReadContext& context) {
        return ReadValue(value, object.*D::pointer, context);
    }
};

// Bases' members first, then the record's own, each in declaration order.
template <class T>
using DescribedMembers = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

// One {name, reader} entry a member of T, the reader of member D being Read<T, D>::Run; shared by
// the full reader and its fast path.
template <class Entry, template <class, class> class Read, class T, template <class...> class L, class... D>
constexpr std::array<Entry, sizeof...(D)> MakeMemberTable(L<D...>) {
    return {Entry{D::name, &Read<T, D>::Run}...};
}

template <class T>
constexpr auto kMemberReaders = MakeMemberTable<MemberReader<T>, ReadMember, T>(DescribedMembers<T>{});

// Member names are short: compared in line, not through a library call per key.
inline bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// Keys usually come in declaration order, so the member after the last match is tried first.
template <class M, std::size_t N>
std::size_t FindMember(const std::array<M, N>& members, std::string_view key, std::size_t hint) {
    if (hint < N && SameName(members[hint].name, key)) return hint;
    for (std::size_t i = 0; i < N; ++i) {
        if (SameName(members[i].name, key)) return i;
    }
    return N;
}

// The body of a record's reader: compiled once per record, by KESTRUNE_RECORD_IO.
template <Record T>
bool ReadMembersOf(const boost::json::object& object, T& out, ReadContext& context) {
    const auto& members = kMemberReaders<T>;
    std::size_t hint = 0;
    for (const auto& entry : object) {
        const std::string_view key = entry.key();
        const std::size_t index = FindMember(members, key, hint);
        if (index == members.size()) {
            if (key == "$type" && !CheckTypeName<T>(entry.value(), context)) return false;
            continue;
        }
        hint = index + 1;
        if (!members[index].read(entry.value(), out, context)) return context.AtMember(key);
    }
    return true;
}

template <Record T>
bool ReadRecord(const boost::json::value& value, T& out, ReadContext& context) {
    if (value.is_null()) return true;
    if (!value.is_object()) return context.Fail("expected an object");
    return kestrune_read_members(value.get_object(), out, context);
}

// Builds the class that "$type" names when it is a registered class derived from T.
template <Record T>
bool ReadSharedRecord(const boost::json::value& value, std::shared_ptr<T>& out, ReadContext& context) {
    out.reset();
    if (value.is_null()) return true;
    if (!value.is_object()) return context.Fail("expected an object");
    const auto& object = value.get_object();
    if (const auto* type = object.if_contains("$type"); type != nullptr && type->is_string() &&
                                                        std::string_view(type->get_string()) != RecordName<T>()) {
        if (auto factory = DerivedRecords<T>::Find(type->get_string())) return factory(object, out, context);
        return CheckTypeName<T>(*type, context);
    }
    auto made = std::make_shared<T>();
    if (!kestrune_read_members(object, *made, context)) return false;
    out = std::move(made);
    return true;
}

template <class T>
bool ReadShared(const boost::json::value& value, std::shared_ptr<T>& out, ReadContext& context) {
    if constexpr (Record<T>) {
        return ReadSharedRecord(value, out, context);
    } else {
        out.reset();
        if (value.is_null()) return true;
        auto made = std::make_shared<T>();
        if (!ReadValue(value, *made, context)) return false;
        out = std::move(made);
        return true;
    }
}

template <class T> struct Unsupported : std::false_type {};

}  // namespace detail

// Reads `value` into `out`. On failure `out` may be partly filled and `context` says why.
template <class T>
bool ReadValue(const boost::json::value& value, T& out, ReadContext& context) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_bool()) return context.Fail("expected a boolean");
        out = value.get_bool();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return detail::ReadInteger(value, out, context);
    } else if constexpr (std::is_floating_point_v<T>) {
        return detail::ReadFloat(value, out, context);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.is_null()) {
            out.clear();
        } else if (value.is_string()) {
            out.assign(value.get_string().data(), value.get_string().size());
        } else {
            return context.Fail("expected a string");
        }
        return true;
    } else if constexpr (detail::DescribedEnum<T>) {
        return detail::ReadEnum(value, out, context);
    } else if constexpr (detail::IsOptional<T>::value) {
        if (value.is_null()) {
            out.reset();
            return true;
        }
        return ReadValue(value, out.emplace(), context);
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        return detail::ReadShared(value, out, context);
    } else if constexpr (detail::IsVector<T>::value) {
        return detail::ReadVector(value, out, context);
    } else if constexpr (detail::IsStringMap<T>::value) {
        return detail::ReadStringMap(value, out, context);
    } else if constexpr (detail::Record<T>) {
        return detail::ReadRecord(value, out, context);
    } else {
        static_assert(detail::Unsupported<T>::value, "not a type the JSON reader knows; declare it with KESTRUNE_RECORD");
        return false;
    }
}

namespace detail {

// The fast path of Read for a record or a shared record at the top: parses `text` with simdjson
// and hands its top-level object to `read`. False when the text is not such an object, when
// `sharedName` is given and a "$type" there names another class, or when `read` says no.
using FastObjectReader = bool (*)(const simdjson::dom::object& object, void* out);
bool FastReadObject(std::string_view text, std::string_view sharedName, FastObjectReader read, void* out);

template <class T>
bool FastRead(std::string_view text, T& out) {
    if constexpr (Record<T>) {
        return FastReadObject(text, {}, [](const simdjson::dom::object& object, void* p) {
            return kestrune_read_members_fast(object, *static_cast<T*>(p));
        }, &out);
    } else {
        static_assert(SharedRecord<T>, "the fast path reads a record or a shared record at the top");
        using R = typename T::element_type;
        auto made = std::make_shared<R>();
        if (!FastReadObject(text, RecordName<R>(), [](const simdjson::dom::object& object, void* p) {
                return kestrune_read_members_fast(object, *static_cast<R*>(p));
            }, made.get())) {
            return false;
        }
        out = std::move(made);
        return true;
    }
}

}  // namespace detail

// The full reader: what Read gives, decided on a Boost.JSON tree of the text. Read takes a faster
// path first and comes here whenever that path cannot vouch for the same result.
template <class T>
std::optional<T> ReadFull(std::string_view text, std::string* error = nullptr) {
    ReadContext context;
    try {
        ParsedDocument document(text.size());
        if (document.Parse(text, context)) {
            if constexpr (detail::Record<T>) {
                if (document.Root().is_null()) context.Fail("expected an object, got null");
            }
            T out{};
            if (!context.Failed() && ReadValue(document.Root(), out, context)) return out;
        }
    } catch (const std::exception& e) {
        context.Fail(e.what());
    }
    if (error != nullptr) *error = context.Error();
    return std::nullopt;
}

// Parses `text` and reads it as T. Empty on failure, with the reason in `error` when given.
// A top-level null reads as an empty std::optional/std::shared_ptr, but is no record.
// Other shapes at the top are rare: the full reader alone reads them.
template <class T>
std::optional<T> Read(std::string_view text, std::string* error = nullptr) {
    if constexpr (detail::Record<T> || detail::SharedRecord<T>) {
        try {
            T out{};
            if (detail::FastRead(text, out)) return out;
        } catch (const std::exception&) {
            // the full reader below decides, and says why
        }
    }
    return ReadFull<T>(text, error);
}

}  // namespace engine::json
