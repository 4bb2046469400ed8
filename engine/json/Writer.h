#pragma once
// The record writer: records and plain values into JSON text.
//
// Compact form: no white space at all. Indented form (local files): two spaces a level, "key": value.
// Every character outside ASCII is written as \uXXXX with lowercase hex digits (two escapes, a
// surrogate pair, above U+FFFF); so are control characters without a short escape.
// A record is an object of its members, bases' members first, each in declaration order. "$type"
// (the record's full name) comes last, after every member: always at the top when written as
// TypeMember::Always (a value of unspecified class: requests, local files), and wherever a record
// held through a base (std::shared_ptr<Base>, or a reference to a polymorphic Base) is of a derived
// class. To see the real class of such a record the base must be polymorphic (a virtual destructor).
// Empty std::optional and std::shared_ptr are written as null; enumerations as their names (an
// unnamed value as its number). The write fails on text that is not UTF-8, a number that is not
// finite, and a record of a derived class that was not declared with KESTRUNE_RECORD.
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/json/RecordRegistry.h"
#include "engine/json/Traits.h"

namespace engine::json {

// Builds JSON text token by token, placing commas, and line ends and indentation when indented.
class Output {
public:
    explicit Output(bool indented) : indented_(indented) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The member name of the next value. False (and failed) when not UTF-8.
    bool Key(std::string_view name);
    bool String(std::string_view utf8);
    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);
    // Shortest text that reads back as the same number, with ".0" when it would look integral.
    bool Number(double value);
    bool Number(float value);
    void Bool(bool value);
    void Null();

    // Always returns false, so a failing writer can `return out.Fail(...)`.
    bool Fail(std::string message);
    const std::string& Error() const { return error_; }
    std::string TakeText() { return std::move(text_); }

private:
    void BeforeValue();
    void Close(char bracket);
    bool AppendString(std::string_view utf8);
    void AppendNumberText(const char* begin, const char* end);

    std::string text_;
    std::string error_;
    bool indented_;
    bool afterKey_ = false;
    std::vector<bool> hasItems_;  // one entry per open object or array
};

enum class TypeMember {
    WhenDerived,  // "$type" only where a record's real class differs from the class it is held as
    Always,       // also on the top record: the value is written as of unspecified class
};

struct WriteOptions {
    bool indented = false;
    TypeMember typeMember = TypeMember::WhenDerived;
};

template <class T>
bool WriteValue(Output& out, const T& value);

namespace detail {

// The members of a record, each as key and value: compiled once per record, by KESTRUNE_RECORD_IO.
template <Record T>
bool WriteMembersOf(Output& out, const T& record) {
    bool ok = true;
    using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
    boost::mp11::mp_for_each<Members>([&](auto member) {
        ok = ok && out.Key(member.name) && WriteValue(out, record.*member.pointer);
    });
    return ok;
}

template <Record T>
bool WriteRecordAs(Output& out, const T& record, bool withType) {
    out.BeginObject();
    if (!kestrune_write_members(out, record)) return false;
    if (withType && !(out.Key("$type") && out.String(RecordName<T>()))) return false;
    out.EndObject();
    return true;
}

// For the registry: writes the most-derived object `record` points to, with its "$type".
template <Record T>
bool WriteObjectOf(Output& out, const void* record) {
    return WriteRecordAs(out, *static_cast<const T*>(record), true);
}

// `typeAlways`: written as a value of unspecified class.
template <Record T>
bool WriteRecord(Output& out, const T& record, bool typeAlways) {
    if constexpr (std::is_polymorphic_v<T>) {
        if (typeid(record) != typeid(T)) {
            const RecordType* real = FindRecordType(typeid(record));
            if (real == nullptr) return out.Fail("class " + WireNameOf(typeid(record)) + " is not a record");
            return real->writeObject(out, dynamic_cast<const void*>(&record));
        }
    }
    return WriteRecordAs(out, record, typeAlways);
}

template <class E>
bool WriteEnum(Output& out, E value) {
    const char* name = nullptr;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
        if (name == nullptr && d.value == value) name = d.name;
    });
    if (name != nullptr) return out.String(name);
    out.Integer(static_cast<std::int64_t>(value));
    return true;
}

template <class T> struct UnsupportedWrite : std::false_type {};

}  // namespace detail

template <class T>
bool WriteValue(Output& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out.Bool(value);
        return true;
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        out.Integer(value);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        out.Unsigned(value);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        return out.Number(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return out.String(value);
    } else if constexpr (detail::DescribedEnum<T>) {
        return detail::WriteEnum(out, value);
    } else if constexpr (detail::IsOptional<T>::value || detail::IsSharedPtr<T>::value) {
        if (!value) {
            out.Null();
            return true;
        }
        return WriteValue(out, *value);  // a record held through a base is written as its real class
    } else if constexpr (detail::IsVector<T>::value) {
        out.BeginArray();
        for (const auto& item : value) {
            if (!WriteValue(out, static_cast<const typename T::value_type&>(item))) return false;
        }
        out.EndArray();
        return true;
    } else if constexpr (detail::IsStringMap<T>::value) {
        out.BeginObject();
        for (const auto& [key, item] : value) {
            if (!out.Key(key) || !WriteValue(out, item)) return false;
        }
        out.EndObject();
        return true;
    } else if constexpr (detail::Record<T>) {
        return detail::WriteRecord(out, value, false);
    } else {
        static_assert(detail::UnsupportedWrite<T>::value, "not a type the JSON writer knows; declare it with KESTRUNE_RECORD");
        return false;
    }
}

// The JSON text of `value`; empty when the writer rejects it, with the reason in `error` when given.
// A std::shared_ptr<Record> on top is written like the record it holds.
template <class T>
std::optional<std::string> Write(const T& value, const WriteOptions& options = {}, std::string* error = nullptr) {
    Output out(options.indented);
    const bool typeAlways = options.typeMember == TypeMember::Always;
    bool ok = false;
    if constexpr (detail::Record<T>) {
        ok = detail::WriteRecord(out, value, typeAlways);
    } else if constexpr (detail::SharedRecord<T>) {
        ok = value ? detail::WriteRecord(out, *value, typeAlways) : (out.Null(), true);
    } else {
        ok = WriteValue(out, value);
    }
    if (ok) return out.TakeText();
    if (error != nullptr) *error = out.Error();
    return std::nullopt;
}

// Local files: the UTF-8 byte-order mark, the text and one line end.
std::string LocalFileText(std::string_view json);
// `text` without a leading UTF-8 byte-order mark.
std::string_view StripByteOrderMark(std::string_view text);

}  // namespace engine::json
