#pragma once
// What kind of JSON value a C++ type reads from and writes to; shared by the reader and the writer.
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/json/OrderedMap.h"

namespace engine::json::detail {

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

// String-keyed dictionaries: written as JSON objects.
template <class T> struct IsStringMap : std::false_type {};
template <class V> struct IsStringMap<OrderedMap<V>> : std::true_type {};
template <class V, class C, class A> struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};

// Records are declared with KESTRUNE_RECORD, which provides this name function for argument-dependent lookup.
template <class T>
concept Record = std::is_class_v<T> && requires { kestrune_record_name(static_cast<T**>(nullptr)); };

template <class T>
concept SharedRecord = IsSharedPtr<T>::value && Record<typename T::element_type>;

template <class T>
concept DescribedEnum = std::is_enum_v<T> && boost::describe::has_describe_enumerators<T>::value;

// An enumeration read from an unnamed number must be able to hold it: only a fixed underlying type can.
template <class E>
concept FixedUnderlyingType = requires { E{std::underlying_type_t<E>{}}; };

template <Record T>
const std::string& RecordName() {
    return kestrune_record_name(static_cast<T**>(nullptr));
}

}  // namespace engine::json::detail
