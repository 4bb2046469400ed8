#pragma once
// A list of squad views kept across frames: each entry names its view's component, so a view
// destroyed meanwhile reads as null instead of dangling. Main loop only.
#include <vector>

#include "cards/IBattleSquad.h"
#include "engine/object/Ref.h"

namespace Kestrune {

class SquadViews {
public:
    SquadViews() = default;
    SquadViews(const std::vector<IBattleSquad*>& views) {  // NOLINT: a list of views reads as one
        for (IBattleSquad* v : views) Add(v);
    }
    void Add(IBattleSquad* view) { refs_.push_back(view ? view->ViewComponent() : nullptr); }
    void Clear() { refs_.clear(); }
    size_t size() const { return refs_.size(); }
    // The view at i; null once it is gone.
    IBattleSquad* At(size_t i) const { return dynamic_cast<IBattleSquad*>(refs_[i].Get()); }
    // The views still there, in order.
    std::vector<IBattleSquad*> Alive() const {
        std::vector<IBattleSquad*> out;
        for (size_t i = 0; i < refs_.size(); ++i)
            if (IBattleSquad* v = At(i)) out.push_back(v);
        return out;
    }

private:
    std::vector<engine::Ref<engine::Behaviour>> refs_;
};

}  // namespace Kestrune
