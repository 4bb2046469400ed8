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
// Bases are named as seen from that namespace and must be records themselves. The enclosing class
// is named by one identifier. Records live in named namespaces (an anonymous one has no wire name).
// Enumerations are described with BOOST_DESCRIBE_ENUM (BOOST_DESCRIBE_NESTED_ENUM inside a class)
// and need a fixed underlying type (enum X : int), since they also read unnamed numbers.
//
// Each record registers itself before main, so that "$type" can name it: that works for records
// declared in headers that the program includes.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <string>
#include <typeinfo>

#include "engine/json/Reader.h"
#include "engine/json/RecordRegistry.h"
#include "engine/json/Writer.h"

namespace engine::json::detail {

template <Record D, class Base>
bool BuildDerived(const boost::json::object& object, std::shared_ptr<Base>& out, ReadContext& context) {
    auto made = std::make_shared<D>();
    if (!ReadMembers(object, *made, context)) return false;
    out = std::move(made);
    return true;
}

// Makes D known to every class it derives from, directly or not.
template <class D, class Current>
void AddToAncestors() {
    boost::mp11::mp_for_each<boost::describe::describe_bases<Current, boost::describe::mod_any_access>>([](auto base) {
        using Base = typename decltype(base)::type;
        DerivedRecords<Base>::Add(RecordName<D>(), &BuildDerived<D, Base>);
        AddToAncestors<D, Base>();
    });
}

template <Record D>
bool RegisterRecord() {
    AddRecordType(typeid(D), RecordType{RecordName<D>(), &WriteObjectOf<D>});
    AddToAncestors<D, D>();
    return true;
}

}  // namespace engine::json::detail

#define KESTRUNE_RECORD(C, Bases, Members)                                                  \
    BOOST_DESCRIBE_STRUCT(C, Bases, Members)                                                \
    inline const std::string& kestrune_record_name(C**) {                                   \
        static const std::string name = ::engine::json::detail::WireNameOf(typeid(C));      \
        return name;                                                                        \
    }                                                                                       \
    inline const bool kestrune_record_registered_##C = ::engine::json::detail::RegisterRecord<C>()

#define KESTRUNE_NESTED_RECORD(Outer, Inner, Bases, Members)                                              \
    BOOST_DESCRIBE_STRUCT(Outer::Inner, Bases, Members)                                                   \
    inline const std::string& kestrune_record_name(Outer::Inner**) {                                      \
        static const std::string name = ::engine::json::detail::WireNameOf(typeid(Outer)) + "+" #Inner;   \
        return name;                                                                                      \
    }                                                                                                     \
    inline const bool kestrune_record_registered_##Outer##_##Inner =                                      \
        ::engine::json::detail::RegisterRecord<Outer::Inner>()
