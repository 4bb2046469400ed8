#pragma once
// A background scene load or unload, shared by the caller and the scene manager. Progress and the
// done state change in the Scene phase of the frame only.
#include <memory>

#include "engine/event/Event.h"

namespace engine {

class AsyncOperation {
public:
    // A load rises over a few frames to 0.9 and stays there while activation is held; 1 once done.
    float progress() const { return progress_; }
    bool isDone() const { return isDone_; }
    // Done without doing its work: an unknown scene name, or no such scene to unload.
    bool failed() const { return failed_; }

    // While false, a load that reached 0.9 waits (and every operation queued after it waits too).
    bool allowSceneActivation = true;

    // Raised once, when the operation is done (after the scene is built and enabled, for a load).
    // A listener added after that is never called: test isDone first.
    Event<AsyncOperation&> completed;

private:
    friend class SceneLoadQueue;
    float progress_ = 0;
    bool isDone_ = false;
    bool failed_ = false;
};
using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
