/*
 * Tracks playback as two flags and a position that Update moves forward each frame. Pausing keeps
 * the position, while stopping or disabling rewinds it to zero.
 */
#include "engine/media/AudioSource.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"

namespace engine {

void AudioSource::Play() {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Log::Write("AudioSource::Play: '" + gameObject()->name + "' is not active and enabled; enable it first");
        return;
    }
    playing_ = true;
    paused_ = false;
    time_ = 0;
}

void AudioSource::Stop() {
    playing_ = paused_ = false;
    time_ = 0;
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
    if (!isPlaying() || !clip) return;
    time_ += Time::unscaledDeltaTime;
    // An unknown length never ends the clip, though its position keeps counting.
    if (clip->length <= 0 || time_ < clip->length) return;
    // The overshoot carries into the next round: 2.5 seconds into a 2-second clip becomes 0.5.
    if (loop) time_ = std::fmod(time_, clip->length);
    else Stop();
}

}  // namespace engine
