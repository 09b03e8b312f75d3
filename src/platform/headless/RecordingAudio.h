#pragma once

#include "platform/AudioOutput.h"

#include <set>
#include <string>
#include <vector>

namespace sl {

// Audio that plays nothing and remembers what it was asked to play, for tests and the headless tool.
// Effects played while the channel is muted are not recorded: a player would not have heard them.
class RecordingAudio final : public AudioOutput {
  public:
    void playEffect(const std::string& clip) override;
    void playMusic(const std::string& track, bool loop = true) override;
    void stopMusic() override;
    void setEffectsMuted(bool muted) override { effectsMuted_ = muted; }
    void setMusicMuted(bool muted) override { musicMuted_ = muted; }
    bool effectsMuted() const override { return effectsMuted_; }
    bool musicMuted() const override { return musicMuted_; }
    bool hasClip(const std::string& clip) const override { return unknown_.count(clip) == 0; }

    // A clip the recording backend pretends not to have (missing-file paths).
    void forgetClip(const std::string& clip) { unknown_.insert(clip); }

    const std::vector<std::string>& effects() const { return effects_; }
    // The track last asked for ("" after a stop) and whether it was asked to loop.
    const std::string& music() const { return music_; }
    bool musicLoops() const { return musicLoops_; }
    // Every track asked for, in order, with "" for each stop.
    const std::vector<std::string>& musicAsked() const { return musicAsked_; }
    void clear() { effects_.clear(); }

  private:
    std::vector<std::string> effects_;
    std::string music_;
    std::vector<std::string> musicAsked_;
    bool musicLoops_ = false;
    std::set<std::string> unknown_;
    bool effectsMuted_ = false;
    bool musicMuted_ = false;
};

} // namespace sl
