#pragma once
// The registry of records by full name and by C++ type, filled by KESTRUNE_RECORD before main.
// The reader uses it to honour "$type" (only for the expected class or a class derived from it);
// the writer uses it to write a record held through one of its bases as its real class.
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine::json {

class ReadContext;
class Output;

namespace detail {

// "Kestrune::Networking::Models::LoginData" -> "Kestrune.Networking.Models.LoginData".
std::string WireName(std::string_view qualifiedName);
// The wire name of a C++ type from its run-time type name.
std::string WireNameOf(const std::type_info& type);

// Writes the members of a record and its "$type" as one JSON object, given the most-derived object.
using WriteObjectFn = bool (*)(Output& out, const void* mostDerived);

struct RecordType {
    std::string_view name;
    WriteObjectFn writeObject;
};

void AddRecordType(std::type_index type, RecordType record);
// Null when the type was not declared as a record.
const RecordType* FindRecordType(std::type_index type);

// The registered classes derived (directly or not) from Base, by full name, each with the function
// that builds one from a JSON object.
template <class Base>
class DerivedRecords {
public:
    using Factory = bool (*)(const boost::json::object& object, std::shared_ptr<Base>& out, ReadContext& context);

    static void Add(std::string_view name, Factory factory) {
        for (const auto& entry : Entries()) {
            if (entry.first == name) return;
        }
        Entries().emplace_back(name, factory);
    }
    // Null when no class of that name derives from Base.
    static Factory Find(std::string_view name) {
        for (const auto& entry : Entries()) {
            if (entry.first == name) return entry.second;
        }
        return nullptr;
    }

private:
    static std::vector<std::pair<std::string_view, Factory>>& Entries() {
        static std::vector<std::pair<std::string_view, Factory>> entries;
        return entries;
    }
};

}  // namespace detail
}  // namespace engine::json
