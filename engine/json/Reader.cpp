#include "engine/json/Reader.h"

#include <boost/json/parse.hpp>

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
    options.max_depth = 64;
    boost::system::error_code error;
    root_ = boost::json::parse(text, error, root_.storage(), options);
    if (error) return context.Fail("not JSON: " + error.message());
    return true;
}

}  // namespace engine::json
