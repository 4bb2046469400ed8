#pragma once
// A background template load (Resources::LoadAsync). Done in the Network phase of a later frame,
// never within the frame it was asked in.
#include <memory>

#include "engine/resources/Template.h"

namespace engine {

class ResourceRequest {
public:
    bool isDone() const { return isDone_; }
    // The loaded template once done; empty before that and for a path with no template.
    const Template& asset() const { return asset_; }

private:
    friend class Resources;
    bool isDone_ = false;
    Template asset_;
};
using ResourceRequestPtr = std::shared_ptr<ResourceRequest>;

}  // namespace engine
