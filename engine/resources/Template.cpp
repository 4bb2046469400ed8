/*
 * Returns a template's path by reference, with a static empty string behind empty handles.
 */
#include "engine/resources/Template.h"

namespace engine {

const std::string& Template::path() const {
    static const std::string empty;
    return entry_ ? entry_->path : empty;
}

}  // namespace engine
