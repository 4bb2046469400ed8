#pragma once
// The one way onto a trip board: every entry (the region popup's rows, the trip map, the side
// panel, the finish popup's refresh, a restart, the board's own refresh) downloads the board's
// bundles (map, hero, boxes, bosses) before "JourneyScene" loads, so no entry finds the board's
// templates missing. Names built from server strings pass the bundle-name check; the bundle
// loader downloads only names its manifest lists. Main loop only.
#include <memory>
#include <string>
#include <vector>

namespace Kestrune {
class Location;
}

namespace JourneyEntry {

// The board's bundle names, in load order, each once; unsafe names are left out with a log line.
std::vector<std::string> BundlesOf(const Kestrune::Location& location);
// Downloads them behind the loading overlay, then loads "JourneyScene" and fills it.
void OpenBoard(std::shared_ptr<Kestrune::Location> location);

}  // namespace JourneyEntry
