#pragma once
// Compiles a record's reader, writer and registration: KESTRUNE_RECORD_IO(C), once per record, in
// the one source file of the owning layer that holds them (see Record.h), in C's namespace.
#include <memory>

#include "engine/json/FastReader.h"
#include "engine/json/Reader.h"
#include "engine/json/Record.h"
#include "engine/json/Writer.h"

namespace engine::json::detail {

template <Record D, class Base>
bool BuildDerived(const boost::json::object& object, std::shared_ptr<Base>& out, ReadContext& context) {
    auto made = std::make_shared<D>();
    if (!kestrune_read_members(object, *made, context)) return false;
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

#define KESTRUNE_RECORD_IO(C)                                                                                  \
    bool kestrune_read_members(const ::boost::json::object& object, C& out, ::engine::json::ReadContext& context) { \
        return ::engine::json::detail::ReadMembersOf(object, out, context);                                    \
    }                                                                                                          \
    bool kestrune_read_members_fast(const ::simdjson::dom::object& object, C& out) {                          \
        return ::engine::json::fast::ReadMembersOf(object, out);                                               \
    }                                                                                                          \
    bool kestrune_write_members(::engine::json::Output& out, const C& record) {                                \
        return ::engine::json::detail::WriteMembersOf(out, record);                                            \
    }                                                                                                          \
    bool kestrune_register_record(C**) { return ::engine::json::detail::RegisterRecord<C>(); }                 \
    static_assert(true)
