#pragma once
// Declaring a wire record: a plain struct with public members, described once, next to it, in the
// namespace the struct lives in (argument-dependent lookup finds the description there):
//
//   namespace Kestrune::Networking::Models {
//   struct LoginData : SimpleData { std::string logsalt; LoginType Type{}; };
//   KESTRUNE_RECORD(LoginData, (SimpleData), (logsalt, Type));
//   }
//
// The record's full name, its "$type", comes from the C++ type: namespaces joined by "."
// ("Kestrune.Networking.Models.LoginData"); just "LoginData" in the global namespace. A class
// nested in another class is declared after the enclosing class, in the enclosing class's
// namespace, and its name gets "+" before the nested class ("Kestrune.Metric+ArenaStatisticEvent"):
//
//   KESTRUNE_NESTED_RECORD(Metric, ArenaStatisticEvent, (Metric::BattleStatisticEvent), (ArenaID, ArenaName));
//
// KESTRUNE_NAMED_RECORD(C, "Wire+Name", Bases, Members) gives a record a wire name of its own.
// Bases are named as seen from that namespace and must be records themselves. The enclosing class
// is named by one identifier. Records live in named namespaces (an anonymous one has no wire name).
// Enumerations are described with BOOST_DESCRIBE_ENUM (BOOST_DESCRIBE_NESTED_ENUM inside a class)
// and need a fixed underlying type (enum X : int), since they also read unnamed numbers.
//
// The macro only declares the record's reader and writer. They are compiled once, in one source
// file of the layer that owns the record, which includes "engine/json/RecordIo.h" and says
// KESTRUNE_RECORD_IO(C) (KESTRUNE_RECORD_IO(Outer::Inner) for a nested one) in the same namespace;
// a record without it fails to link. A file that only passes records along instantiates nothing.
//
// Each record registers itself before main, so that "$type" can name it: that works for records
// declared in headers that the program includes.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/json/fwd.hpp>

#include <string>
#include <typeinfo>

#include "engine/json/RecordRegistry.h"

namespace simdjson::dom {
class object;
}

// The reader, writer and registration of C, defined by KESTRUNE_RECORD_IO.
#define KESTRUNE_RECORD_DECLARE_IO(C)                                                                          \
    bool kestrune_read_members(const ::boost::json::object& object, C& out, ::engine::json::ReadContext& context); \
    bool kestrune_read_members_fast(const ::simdjson::dom::object& object, C& out);                          \
    bool kestrune_write_members(::engine::json::Output& out, const C& record);                                 \
    bool kestrune_register_record(C**)

#define KESTRUNE_NAMED_RECORD(C, Wire, Bases, Members)                                      \
    BOOST_DESCRIBE_STRUCT(C, Bases, Members)                                                \
    inline const std::string& kestrune_record_name(C**) {                                   \
        static const std::string name = Wire;                                               \
        return name;                                                                        \
    }                                                                                       \
    KESTRUNE_RECORD_DECLARE_IO(C);                                                          \
    inline const bool kestrune_record_registered_##C = kestrune_register_record(static_cast<C**>(nullptr))

#define KESTRUNE_RECORD(C, Bases, Members) \
    KESTRUNE_NAMED_RECORD(C, ::engine::json::detail::WireNameOf(typeid(C)), Bases, Members)

#define KESTRUNE_NESTED_RECORD(Outer, Inner, Bases, Members)                                              \
    BOOST_DESCRIBE_STRUCT(Outer::Inner, Bases, Members)                                                   \
    inline const std::string& kestrune_record_name(Outer::Inner**) {                                      \
        static const std::string name = ::engine::json::detail::WireNameOf(typeid(Outer)) + "+" #Inner;   \
        return name;                                                                                      \
    }                                                                                                     \
    KESTRUNE_RECORD_DECLARE_IO(Outer::Inner);                                                             \
    inline const bool kestrune_record_registered_##Outer##_##Inner =                                      \
        kestrune_register_record(static_cast<Outer::Inner**>(nullptr))
