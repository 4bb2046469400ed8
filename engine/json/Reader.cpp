#include "engine/json/Reader.h"

#include "engine/json/FastReader.h"

#include <boost/json/parse.hpp>
#include <simdjson.h>

#include <algorithm>

namespace engine::json {

bool ReadContext::Fail(std::string message) {
    failed_ = true;
    message_ = std::move(message);
    path_.clear();
    return false;
}

bool ReadContext::AtMember(std::string_view name) {
    path_.push_back("." + std::string(name));
    return false;
}

bool ReadContext::AtIndex(std::size_t index) {
    path_.push_back("[" + std::to_string(index) + "]");
    return false;
}

std::string ReadContext::Error() const {
    if (!failed_) return {};
    std::string path;
    for (auto it = path_.rbegin(); it != path_.rend(); ++it) path += *it;
    if (!path.empty() && path.front() == '.') path.erase(0, 1);
    return path.empty() ? message_ : path + ": " + message_;
}

ParsedDocument::ParsedDocument(std::size_t sizeHint)
    : memory_(std::max<std::size_t>(sizeHint, 1024)), root_(boost::json::storage_ptr(&memory_)) {}

bool ParsedDocument::Parse(std::string_view text, ReadContext& context) {
    boost::json::parse_options options;
    options.max_depth = kMaxDepth;
    boost::system::error_code error;
    root_ = boost::json::parse(text, error, root_.storage(), options);
    if (error) return context.Fail("not JSON: " + error.message());
    return true;
}

namespace {

// simdjson's buffers take some 14 bytes a byte of text. Buffers for up to this much text
// (answers, battle logs) are kept between reads; larger ones only until a smaller text comes,
// so a run of large tables reuses them and the memory goes once they are read.
constexpr std::size_t kKeptCapacity = 1 << 20;

// Grows on demand, keeping the depth limit; a parser whose first allocation failed has none and
// is not used.
simdjson::dom::parser NewParser() {
    simdjson::dom::parser p;
    [[maybe_unused]] const simdjson::error_code error = p.allocate(64 * 1024, kMaxDepth);
    return p;
}

// One parser a thread, so that each read does not allocate its buffers anew.
simdjson::dom::parser& FastParser() {
    thread_local simdjson::dom::parser parser = NewParser();
    return parser;
}

}  // namespace

namespace detail {

bool FastReadObject(std::string_view text, std::string_view sharedName, FastObjectReader read, void* out) {
    simdjson::dom::parser& parser = FastParser();
    if (parser.capacity() > kKeptCapacity && text.size() <= kKeptCapacity) parser = NewParser();
    if (parser.max_depth() != kMaxDepth) return false;
    simdjson::dom::element root;
    if (parser.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) return false;
    simdjson::dom::object object;
    if (root.get_object().get(object) != simdjson::SUCCESS) return false;
    if (!sharedName.empty() && fast::NamesAnotherClass(object, sharedName)) return false;
    return read(object, out);
}

}  // namespace detail

namespace fast {

bool NamesAnotherClass(const simdjson::dom::object& object, std::string_view name) {
    for (const simdjson::dom::key_value_pair entry : object) {
        if (entry.key != "$type") continue;
        std::string_view type;
        if (entry.value.get_string().get(type) != simdjson::SUCCESS) return false;  // the member reader refuses it
        if (type != name) return true;
    }
    return false;
}

}  // namespace fast

}  // namespace engine::json
