#include "engine/json/RecordRegistry.h"

#include <boost/core/demangle.hpp>

#include <unordered_map>

namespace engine::json::detail {

namespace {

std::unordered_map<std::type_index, RecordType>& RecordTypes() {
    static std::unordered_map<std::type_index, RecordType> types;
    return types;
}

}  // namespace

std::string WireName(std::string_view qualifiedName) {
    std::string name;
    name.reserve(qualifiedName.size());
    for (std::size_t i = 0; i < qualifiedName.size(); ++i) {
        if (qualifiedName.compare(i, 2, "::") == 0) {
            name += '.';
            ++i;
        } else {
            name += qualifiedName[i];
        }
    }
    return name;
}

std::string WireNameOf(const std::type_info& type) { return WireName(boost::core::demangle(type.name())); }

void AddRecordType(std::type_index type, RecordType record) { RecordTypes().emplace(type, record); }

const RecordType* FindRecordType(std::type_index type) {
    auto it = RecordTypes().find(type);
    return it == RecordTypes().end() ? nullptr : &it->second;
}

}  // namespace engine::json::detail
