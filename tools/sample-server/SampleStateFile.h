#pragma once
// Where the sample server keeps its accounts and players between runs: one JSON file in the data
// folder, owner-only (it holds password hashes and session ids). Each save replaces the whole file
// through a temporary file and a rename, so a client or server killed at any moment leaves the old
// or the new state, never a part of one. Used on the server's thread, under its lock.
#include <boost/json/object.hpp>

#include <filesystem>
#include <string>

#include "engine/storage/DataFolder.h"

namespace Kestrune::Tools {

class SampleStateFile {
public:
    static constexpr const char* kFile = "sample-server-state.json";

    explicit SampleStateFile(const std::filesystem::path& folder);

    // The saved state; empty when there is none, or when the file is damaged (logged; the next
    // save replaces it).
    boost::json::object Load();
    // Writes the state unless it equals what was last loaded or saved. False (logged) when the
    // write failed: the old file is left as it was and the next save tries again.
    bool Save(const boost::json::object& state);

private:
    engine::DataFolder folder_;
    std::string saved_;  // the text on disk, as far as this process knows
};

}  // namespace Kestrune::Tools
