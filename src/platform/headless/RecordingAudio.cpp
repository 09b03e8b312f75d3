/*
 * Appends effects that are unmuted and known to a list, while each music request replaces the
 * last, whatever the mute state.
 */
#include "platform/headless/RecordingAudio.h"

namespace sl {

void RecordingAudio::playEffect(const std::string& clip) {
    if (!effectsMuted_ && hasClip(clip))
        effects_.push_back(clip);
}

void RecordingAudio::playMusic(const std::string& track, bool loop) {
    music_ = track;
    musicLoops_ = loop;
}

void RecordingAudio::stopMusic() {
    music_.clear();
    musicLoops_ = false;
}

} // namespace sl
