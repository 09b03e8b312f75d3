#pragma once

#include <string>
#include <vector>

namespace sl {

class AudioOutput;
class Random;
class SoundSettings;

// The music player: one track at a time on the music channel, chosen by the screen. The tracks are
// the audio backend's "music/0" … "music/7": 0 level track A, 1 map, 2 win, 3 boss, 4 lose, 5 level
// track B, 7 title (6 is not used). One instance for the run, reached through `Music`.
class MusicController final {
  public:
    static inline MusicController* Music = nullptr;
    // The level track chosen last (0 or 5), for the return after the continue offer.
    static inline int LevelNowMusicIndex = 0;

    // Reads the switches (when nothing has yet), applies and stores them, then plays the title track.
    // The level track is drawn from `presentation`, so music never shifts the game's rules.
    MusicController(AudioOutput& audio, SoundSettings& settings, Random& presentation);
    ~MusicController();
    MusicController(const MusicController&) = delete;
    MusicController& operator=(const MusicController&) = delete;

    void BGLogin();
    void BG_menu();
    // A boss (WOLF) level plays the boss track; any other level track A or B, about half and half.
    void BG_play();
    void ReturnLevelMusic();
    void BG_Win_play();
    void BG_Boss_for_wolf();
    // Plays once, without looping: the channel falls silent when the tune ends, and the level's
    // track comes back only through ReturnLevelMusic.
    void BG_Lose();
    void BG_Stop();

    void MusicON();
    void MusicOFF();
    // The stored switch applied to the channel; both switches stored again.
    void Init_Music();
    // The loading overlay silences the channel.
    void LoadingOFF();

    AudioOutput& audiosource;
    std::vector<std::string> MusicClips;

    // The track last started ("" after BG_Stop) and whether it loops.
    const std::string& track() const { return track_; }
    bool looping() const { return loop_; }

  private:
    // The level being played is a boss level.
    static bool bossLevel();
    void playTrack(int index, bool loop);
    // Only when the track is there at all.
    void playIfPresent(int index, bool loop);
    void applySwitch();

    SoundSettings& settings_;
    Random& presentation_;
    std::string track_;
    bool loop_ = false;
};

} // namespace sl
