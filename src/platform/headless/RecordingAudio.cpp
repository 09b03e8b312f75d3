#include "platform/headless/RecordingAudio.h"

namespace sl {

void RecordingAudio::playEffect(const std::string& clip) {
    if (!effectsMuted_ && hasClip(clip))
        effects_.push_back(clip);
}

void RecordingAudio::playMusic(const std::string& track) {
    music_ = track;
}

} // namespace sl
