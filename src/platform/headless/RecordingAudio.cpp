/*
 * Turns audio requests into lists and flags; a muted effect leaves no trace, while music is
 * recorded whether or not it is muted.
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
    musicAsked_.push_back(track);
}

void RecordingAudio::stopMusic() {
    music_.clear();
    musicLoops_ = false;
    musicAsked_.emplace_back();
}

} // namespace sl
