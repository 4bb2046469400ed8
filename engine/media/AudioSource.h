#pragma once
// A sound player without sound output: it keeps what the game asked for (clip, volume, loop,
// playing or paused) so the game and tests can read it. Playing time runs on unscaled time; a clip
// that is not looped stops by itself once its length has played (a clip of length 0 plays until
// stopped). With playOnAwake, enabling the component plays its clip; disabling it stops.
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"

namespace engine {

struct AudioClip {
    std::string name;
    std::string path;
    float length = 0;  // seconds; 0 when unknown
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioSource : public Behaviour {
public:
    AudioClipPtr clip;
    float volume = 1;  // 0..1
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;

    // Starts the clip from the beginning. Without a clip, or while the source is not active and
    // enabled, nothing starts (logged for the latter).
    void Play();
    void Stop();
    void Pause();
    void UnPause();

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    float time() const { return time_; }  // seconds into the clip

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
};

}  // namespace engine
