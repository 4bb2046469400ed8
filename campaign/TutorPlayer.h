#pragma once
// The tutorial driver, made on first use on an object "Tutor" that lives across scenes. The
// tutorial chains land with the campaign; until then each entry says so in the debug log and only
// loads "City" (a load the controller drops, with a log line, when no "City" is registered): a
// new player's first login relies on FirstStartTutor to leave the loading scene. Main loop only.
#include <memory>

#include "engine/object/Behaviour.h"

namespace Kestrune {

class ResourceRuntime;

class TutorPlayer : public engine::Behaviour {
public:
    static TutorPlayer& Instance();

    // Starts the first-start tutorial chain and loads "City".
    void FirstStartTutor();
    // The stash tutorial with that card: "TutorStarted" in the debug log, the analytics event
    // "Tutor_Stash_started", "City" loaded.
    void StartTutorStash(std::shared_ptr<ResourceRuntime> card);
    // The disenchant tutorial for that card: "City" loaded.
    void StartTutorDisenchant(std::shared_ptr<ResourceRuntime> card);

    void OnDestroy() override;
};

}  // namespace Kestrune
