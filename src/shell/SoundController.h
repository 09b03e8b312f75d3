#pragma once

#include "board/BoardSounds.h"
#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace sl {

class AudioOutput;
class DataTable;
class GameClock;
class SoundSettings;

// The sound-effect player: plays keys of the "Audio" table on the effects channel, one-shots that
// overlap, with repeat limits so a cascade does not stack the same clip dozens of times. Times are
// the game clock's, in milliseconds, so the limits behave alike in the window and headless.
// One instance for the run, reached through `Sound`. The cascade counters of the combo sound
// (iSonudLv, iCombonTime, bdoubleHit) live in CalcScore, where the board's passes drive them.
class SoundController final : public BoardSounds {
  public:
    static inline SoundController* Sound = nullptr;

    // Reads the switches (when nothing has yet), mutes or unmutes the channel and stores both switches.
    SoundController(AudioOutput& audio, const DataTable& dDataAudio, SoundSettings& settings,
                    GameClock& clock);
    ~SoundController() override;
    SoundController(const SoundController&) = delete;
    SoundController& operator=(const SoundController&) = delete;

    // Plays an effect unless it played `gap` ms ago or less. All "candy_fall4" keys share one limit of
    // 401 ms. While the win sequence runs the caller's gap is ignored: six busy keys play at most once
    // per 301 ms and every other key plays every time.
    void play(std::string_view key, int gap) override;
    // Plays an effect at once: "striped_cross_1", "wrapped_explosion" and "line_blast" at most once
    // per 301 ms, "wcc" once per 1001 ms, any other key every time.
    void playNow(std::string_view key);
    // After `delay` seconds, play with a gap of 300 ms.
    void Delayed_Play(std::string key, double delay);
    // After `delay` seconds, playNow of a praise word and its display.
    void DelayedPlay(std::string word, double delay);
    // The end of a move: the praise word of the level its cascade reached ("wonderful" from 7,
    // "perfect" at 5 and 6, "great" at 4, "good" at 3, none below), 0.3 s later.
    void PlayDoubleSonudLv(int level);

    void SoundON();
    void SoundOFF();
    // The stored switch applied to the channel; both switches stored again.
    void Init_Sound();
    // The loading overlay silences the channel.
    void LoadingOFF();

    // Whether the level's win sequence runs (PassLevel.isWinFlag); the game screen sets it.
    std::function<bool()> isWinFlag;
    // The in-game display's praise word (GameUI.ShowEffectText); the game screen sets it while it is up.
    std::function<void(const std::string& word)> ShowEffectText;

    AudioOutput& audiosource;
    // Sound key -> clip name, for the clips loaded so far.
    std::map<std::string, std::string, std::less<>> dClips;
    // Sound key -> game time of its last play, in ms.
    std::map<std::string, std::int64_t, std::less<>> dPlayeTime;

  private:
    // The clip of a key, loaded on first use; nullptr when the key or its clip is missing (logged).
    const std::string* load(std::string_view key);
    // True (and nothing recorded) when `key` played less than `within` ms ago; else records now.
    bool tooSoon(std::string_view key, std::int64_t within);
    std::int64_t nowMs() const;
    void applySwitch();
    Sequence delayed(std::string key, double delay);
    Sequence delayedWord(std::string word, double delay);

    const DataTable& audio_;
    SoundSettings& settings_;
    GameClock& clock_;
    // Last, so it goes first.
    SequenceOwner sequences_;
};

} // namespace sl
