#pragma once
// The one-button alert of a failed card operation. The common answer handling may already show
// the server's own error in an alert of the same class, which would keep a second one from
// opening: then this one opens when that one closes, so the player always sees both.
#include <string>

namespace Kestrune::CardAlert {

// Opens the template `name` with `message` on the controller's current scene; nothing without one.
void Show(const std::string& name, const std::string& message);

}  // namespace Kestrune::CardAlert
