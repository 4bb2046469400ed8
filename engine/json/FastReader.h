/*
 * Turns a simdjson document into records, deciding by the C++ type of the target how each JSON
 * value is read. ReadValue is the hub: it picks a reader at compile time, and the readers for
 * containers, shared pointers and records call back into it for what they hold. Record keys are
 * matched against a per-type table of member readers. A false at any depth passes straight up and
 * may leave the target partly filled, so a caller has to discard that object before reading the
 * text another way.
 */
#pragma once
// The record reader's fast path: the same rules as Reader.h, read from simdjson's document of the
// text instead of a Boost.JSON tree. It only says whether it read: on any doubt (a value of the
// wrong kind, a key given twice, a "$type" naming a derived class) it answers false and Read<T>
// reads the text again through the full reader, which decides and gives the reason. Included by
// RecordIo.h only, where each record's fast reader is compiled once.
#include <simdjson.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/Reader.h"

namespace engine::json::fast {

using Element = simdjson::dom::element;
using Type = simdjson::dom::element_type;

// Declared ahead because the container readers below call it for their items; argument-dependent
// lookup on simdjson and standard types alone would not search this namespace.
template <class T>
bool ReadValue(const Element& value, T& out);

// simdjson's getters are not inlined on their own; these small readers take them in.
template <class I>
[[gnu::flatten]] bool ReadInteger(const Element& value, I& out) {
    // The switch is what makes value_unsafe() permissible: that call skips the error check, so
    // each case may only ask for the type it has just matched.
    switch (value.type()) {
        case Type::INT64: {
            const std::int64_t n = value.get_int64().value_unsafe();
            if (!std::in_range<I>(n)) return false;
            out = static_cast<I>(n);
            return true;
        }
        // simdjson reports an integer as UINT64 only when it is too large for int64, so a signed
        // target always refuses here, while a std::uint64_t takes it.
        case Type::UINT64: {
            const std::uint64_t n = value.get_uint64().value_unsafe();
            if (!std::in_range<I>(n)) return false;
            out = static_cast<I>(n);
            return true;
        }
        case Type::DOUBLE: {
            const double d = value.get_double().value_unsafe();
            const double limit = std::ldexp(1.0, std::numeric_limits<I>::digits);
            const double lowest = std::is_signed_v<I> ? -limit : 0.0;
            // Must precede the cast, since converting a double outside I's range is undefined
            // behaviour. 3.0 reads as 3 and 3.5 is refused; the negated range test would also turn
            // away a NaN.
            if (d != std::trunc(d) || !(d >= lowest && d < limit)) return false;
            out = static_cast<I>(d);
            return true;
        }
        default: return false;
    }
}

template <class F>
[[gnu::flatten]] bool ReadFloat(const Element& value, F& out) {
    switch (value.type()) {
        case Type::DOUBLE: out = static_cast<F>(value.get_double().value_unsafe()); return true;
        case Type::INT64: out = static_cast<F>(value.get_int64().value_unsafe()); return true;
        case Type::UINT64: out = static_cast<F>(value.get_uint64().value_unsafe()); return true;
        default: return false;
    }
}

template <class E>
bool ReadEnum(const Element& value, E& out) {
    const Type type = value.type();
    if (type == Type::STRING) {
        const std::string_view name = value.get_string().value_unsafe();
        bool found = false;
        // mp_for_each cannot stop early, so `found` makes the remaining enumerators do nothing.
        // Names match exactly, case included.
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
            if (!found && name == d.name) {
                out = d.value;
                found = true;
            }
        });
        return found;
    }
    if (type != Type::INT64 && type != Type::UINT64 && type != Type::DOUBLE) return false;
    // Read through the underlying type, so its range is the only limit: with std::uint8_t beneath,
    // 255 is taken even if no enumerator has that value, and 256 is refused.
    std::underlying_type_t<E> number{};
    if (!ReadInteger(value, number)) return false;
    out = static_cast<E>(number);
    return true;
}

template <class V>
bool ReadVector(const Element& value, std::vector<V>& out) {
    out.clear();
    const Type type = value.type();
    if (type == Type::NULL_VALUE) return true;
    if (type != Type::ARRAY) return false;
    const simdjson::dom::array array = value.get_array().value_unsafe();
    out.reserve(array.size());
    for (const Element item : array) {
        // std::vector<bool> hands out a proxy instead of a bool&, so its items go through a local;
        // other items are read directly in their slot.
        if constexpr (std::is_same_v<V, bool>) {
            bool b = false;
            if (!ReadValue(item, b)) return false;
            out.push_back(b);
        } else {
            if (!ReadValue(item, out.emplace_back())) return false;
        }
    }
    return true;
}

template <class Map>
bool ReadStringMap(const Element& value, Map& out) {
    if (!out.empty()) out.clear();
    const Type type = value.type();
    if (type == Type::NULL_VALUE) return true;
    if (type != Type::OBJECT) return false;
    const simdjson::dom::object object = value.get_object().value_unsafe();
    if constexpr (requires { out.reserve(object.size()); }) out.reserve(object.size());
    using Item = typename Map::value_type::second_type;
    for (const simdjson::dom::key_value_pair entry : object) {
        // Chosen by what the map offers: AppendUnique does not look for the key itself, hence the
        // Contains test before it. The other branch needs no such test, because insert_or_assign
        // lets the last of a repeated key win, as the full reader does.
        if constexpr (requires { out.AppendUnique(std::string(), Item{}); }) {
            if (out.Contains(entry.key)) return false;  // the full reader keeps the last of a repeated key
            if (!ReadValue(entry.value, out.AppendUnique(std::string(entry.key), Item{}))) return false;
        } else {
            Item item{};
            if (!ReadValue(entry.value, item)) return false;
            out.insert_or_assign(std::string(entry.key), std::move(item));
        }
    }
    return true;
}

template <class T>
struct MemberReader {
    std::string_view name;
    bool (*read)(const Element& value, T& object);
};

template <class T, class D>
struct ReadMember {
    static bool Run(const Element& value, T& object) { return ReadValue(value, object.*D::pointer); }
};

// Built at compile time, one table per T, with base members ahead of T's own; an index into it is
// also the member's index in `seen`.
template <class T>
constexpr auto kMemberReaders =
    detail::MakeMemberTable<MemberReader<T>, ReadMember, T>(detail::DescribedMembers<T>{});

// The body of a record's fast reader: compiled once per record, by KESTRUNE_RECORD_IO.
template <detail::Record T>
bool ReadMembersOf(const simdjson::dom::object& object, T& out) {
    const auto& members = kMemberReaders<T>;
    std::array<bool, members.size()> seen{};
    std::size_t hint = 0;
    for (const simdjson::dom::key_value_pair entry : object) {
        const std::size_t index = detail::FindMember(members, entry.key, hint);
        if (index == members.size()) {
            // The type test comes first so that value_unsafe() only meets a string. A registered
            // derived name passes here, since a record held by value just reads its own members;
            // ReadShared is stricter.
            if (entry.key == "$type" && (entry.value.type() != Type::STRING ||
                                         !detail::TypeNameFits<T>(entry.value.get_string().value_unsafe())))
                return false;
            continue;
        }
        if (seen[index]) return false;  // a repeated key: the full reader keeps the last one
        seen[index] = true;
        // With members a, b, c arriving in order, each key matches at the first comparison. After
        // c the hint is 3, past the end, which FindMember checks before falling back to a full
        // scan.
        hint = index + 1;
        if (!members[index].read(entry.value, out)) return false;
    }
    return true;
}

template <detail::Record T>
bool ReadRecord(const Element& value, T& out) {
    const Type type = value.type();
    // Leaves `out` untouched, so null means defaults only if the caller passes a freshly
    // constructed record.
    if (type == Type::NULL_VALUE) return true;
    if (type != Type::OBJECT) return false;
    return kestrune_read_members_fast(value.get_object().value_unsafe(), out);
}

// A "$type" other than T's own (a derived class, or an error) is left to the full reader.
bool NamesAnotherClass(const simdjson::dom::object& object, std::string_view name);

template <class T>
bool ReadShared(const Element& value, std::shared_ptr<T>& out) {
    out.reset();
    const Type type = value.type();
    if (type == Type::NULL_VALUE) return true;
    if constexpr (detail::Record<T>) {
        if (type != Type::OBJECT) return false;
        const simdjson::dom::object object = value.get_object().value_unsafe();
        // Checked before anything is built: this path can only make a plain T, so even a derived
        // class it could name goes to the full reader.
        if (NamesAnotherClass(object, detail::RecordName<T>())) return false;
        auto made = std::make_shared<T>();
        if (!kestrune_read_members_fast(object, *made)) return false;
        // Assigned only once the read has succeeded, so a failure leaves `out` empty, never
        // pointing at a half-read object.
        out = std::move(made);
    } else {
        auto made = std::make_shared<T>();
        if (!ReadValue(value, *made)) return false;
        out = std::move(made);
    }
    return true;
}

template <class T>
bool ReadValue(const Element& value, T& out) {
    // bool has to be tested before the integers, because std::is_integral_v<bool> is true; this
    // way 0 and 1 are not accepted as booleans.
    if constexpr (std::is_same_v<T, bool>) {
        if (value.type() != Type::BOOL) return false;
        out = value.get_bool().value_unsafe();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(value, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        return ReadFloat(value, out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        const Type type = value.type();
        if (type == Type::NULL_VALUE) {
            out.clear();
        } else if (type == Type::STRING) {
            const std::string_view s = value.get_string().value_unsafe();
            out.assign(s.data(), s.size());
        } else {
            return false;
        }
        return true;
    } else if constexpr (detail::DescribedEnum<T>) {
        return ReadEnum(value, out);
    } else if constexpr (detail::IsOptional<T>::value) {
        if (value.type() == Type::NULL_VALUE) {
            out.reset();
            return true;
        }
        // emplace() gives the inner read a fresh value, so nothing from an earlier one survives.
        return ReadValue(value, out.emplace());
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        return ReadShared(value, out);
    } else if constexpr (detail::IsVector<T>::value) {
        return ReadVector(value, out);
    } else if constexpr (detail::IsStringMap<T>::value) {
        return ReadStringMap(value, out);
    } else if constexpr (detail::Record<T>) {
        return ReadRecord(value, out);
    } else {
        static_assert(detail::Unsupported<T>::value, "not a type the JSON reader knows; declare it with KESTRUNE_RECORD");
        return false;
    }
}

}  // namespace engine::json::fast
