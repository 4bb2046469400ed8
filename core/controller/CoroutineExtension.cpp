/*
 * Keeps one counter per group name in a service of the current Application and ties each count to
 * the lifetime of a coroutine frame. ParallelCoroutinesGroup makes the entry and starts
 * DoParallel, whose GroupMember raises the count and lowers it on leaving; the query functions
 * only read the map.
 */
#include "core/controller/CoroutineExtension.h"

#include "engine/loop/Application.h"

namespace Kestrune {
namespace {

struct GroupCounts {
    std::map<std::string, int> runners;
};

// Raised while a group's wrapper runs; lowered when its frame goes, whether it ended or was stopped.
class GroupMember {
public:
    explicit GroupMember(std::string group) : group_(std::move(group)) { ++CoroutineExtension::Runners()[group_]; }
    ~GroupMember() {
        // The map lives in the Application, so a frame destroyed after the Application has gone
        // must not reach for it.
        if (engine::Application::Exists()) --CoroutineExtension::Runners()[group_];
    }
    GroupMember(const GroupMember&) = delete;
    GroupMember& operator=(const GroupMember&) = delete;

private:
    std::string group_;
};

}  // namespace

std::map<std::string, int>& CoroutineExtension::Runners() {
    return engine::Application::Current().Service<GroupCounts>().runners;
}

void CoroutineExtension::ParallelCoroutinesGroup(engine::Task task, engine::Behaviour* parent,
                                                 const std::string& groupName) {
    // Makes the group known with count 0 even if the wrapper never starts; a count already there,
    // say 2, is left alone.
    Runners().try_emplace(groupName, 0);
    parent->StartCoroutine(DoParallel(std::move(task), parent, groupName));
}

engine::Task CoroutineExtension::DoParallel(engine::Task task, engine::Behaviour* parent, std::string groupName) {
    GroupMember member(std::move(groupName));
    co_await std::move(task);
}

bool CoroutineExtension::GroupProcessing(const std::string& groupName) { return GroupProcessesCount(groupName) > 0; }

int CoroutineExtension::GroupProcessesCount(const std::string& groupName) {
    const auto& runners = Runners();
    auto it = runners.find(groupName);
    return it == runners.end() ? 0 : it->second;
}

}  // namespace Kestrune
