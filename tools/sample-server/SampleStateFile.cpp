/*
 * Loads and saves the server's state as one JSON text; the last known text, in saved_, decides
 * whether a save has to write.
 */
#include "tools/sample-server/SampleStateFile.h"

#include <boost/json.hpp>

#include "engine/log/Log.h"

namespace Kestrune::Tools {

SampleStateFile::SampleStateFile(const std::filesystem::path& folder) : folder_(folder) {}

boost::json::object SampleStateFile::Load() {
    folder_.RemoveStaleTemporaries();  // of saves cut short by a kill
    auto text = folder_.ReadText(kFile);
    if (!text) return {};
    boost::system::error_code error;
    boost::json::value state = boost::json::parse(*text, error);
    if (error || !state.is_object()) {
        engine::Log::Write(std::string("Sample server: ") + kFile + " is damaged (" +
                           (error ? error.message() : std::string("not an object")) + "); starting without players");
        return {};
    }
    // Serialized again rather than kept as read, so that other spacing in the file does not count
    // as a change in Save. This has to come before the move below empties state.
    saved_ = boost::json::serialize(state);
    return std::move(state.as_object());
}

bool SampleStateFile::Save(const boost::json::object& state) {
    std::string text = boost::json::serialize(state);
    // After a missing or damaged file saved_ is empty, which no serialized object equals, so the
    // first save writes.
    if (text == saved_) return true;
    if (!folder_.WriteText(kFile, text)) {
        engine::Log::Write(std::string("Sample server: the players could not be saved to ") + kFile);
        return false;
    }
    saved_ = std::move(text);
    return true;
}

}  // namespace Kestrune::Tools
