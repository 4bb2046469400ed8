#pragma once
// Named groups of frame-driven tasks that run in parallel on an owner, so that a caller can wait
// until every task of a group has ended ("Loading Scene" for a scene's data, "LoadFromCache" and
// "CheckSize" for the content bundles). Counts belong to the current Application. Main loop only.
#include <map>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/task/Task.h"

namespace Kestrune {

class CoroutineExtension {
public:
    // Group name to the number of its tasks still running; a group with count 0 is idle.
    static std::map<std::string, int>& Runners();

    // Starts `task` on `parent` as one more task of the group. Nothing starts (and the count stays)
    // while `parent` is inactive.
    static void ParallelCoroutinesGroup(engine::Task task, engine::Behaviour* parent, const std::string& groupName);
    // Counts itself into the group while it runs `task` to its end. The count also goes down when
    // the wrapper is stopped (its owner went away), so a group never stays busy forever.
    static engine::Task DoParallel(engine::Task task, engine::Behaviour* parent, std::string groupName);

    // True when the group exists and has a running task.
    static bool GroupProcessing(const std::string& groupName);
    // 0 for a group never used (which is not added by asking).
    static int GroupProcessesCount(const std::string& groupName);
};

}  // namespace Kestrune
