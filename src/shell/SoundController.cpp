/*
 * Turns sound keys into clip names and plays them on the effects channel, dropping repeats that
 * come too soon. Both play paths first resolve the key through load, then ask tooSoon, which
 * compares and records game times in dPlayeTime, a map they share. The delayed variants wait in a
 * sequence and then go through those same paths, so the limits are judged when the wait ends. The
 * on/off methods change the stored switch and pass it to the channel through applySwitch.
 */
#include "shell/SoundController.h"

#include "data/DataTable.h"
#include "platform/AudioOutput.h"
#include "platform/GameClock.h"
#include "platform/Log.h"
#include "shell/SoundSettings.h"

#include <array>
#include <cmath>

namespace sl {

namespace {

constexpr std::string_view kFall = "candy_fall4";
// tooSoon compares with "less than", so 401 blocks a repeat up to 400 ms after the last play and
// lets one through at 401.
constexpr std::int64_t kFallWithin = 401;
constexpr std::int64_t kBusyWithin = 301;
constexpr std::int64_t kWccWithin = 1001;
constexpr int kDelayedGap = 300;
constexpr double kPraiseDelay = 0.3;

// The keys the win sequence fires over and over.
constexpr std::array<std::string_view, 6> kWinLimited{"combo_sound1",     "wrapped_explosion",
                                                      "striped_cross_1",  "flea_jump_to_break",
                                                      "Candy_launcher_1", "Candy_launcher_2"};

bool isWinLimited(std::string_view key) {
    for (std::string_view limited : kWinLimited) {
        if (key == limited)
            return true;
    }
    return false;
}

// The praise word a cascade earns by the level it reached; none below 3.
std::string_view praiseFor(int level) {
    if (level >= 7)
        return "wonderful";
    if (level >= 5)
        return "perfect";
    if (level == 4)
        return "great";
    if (level == 3)
        return "good";
    return {};
}

// Drops a trailing ".mp3", so "tap.mp3" becomes "tap"; a name without that exact, lower-case
// ending is returned unchanged.
std::string clipName(std::string name) {
    constexpr std::string_view mp3 = ".mp3";
    if (name.ends_with(mp3))
        name.erase(name.size() - mp3.size());
    return name;
}

} // namespace

SoundController::SoundController(AudioOutput& audio, const DataTable& dDataAudio, SoundSettings& settings,
                                 GameClock& clock)
    : audiosource(audio), audio_(dDataAudio), settings_(settings), clock_(clock),
      sequences_(clock.sequences()) {
    // The first instance keeps the global pointer; a later one neither replaces it nor, in the
    // destructor, clears it.
    if (!Sound)
        Sound = this;
    // Must precede Init_Sound, which writes both switches back: without the load, the defaults
    // (both on) would overwrite the stored choice.
    settings_.loadSoundSetting();
    Init_Sound();
}

SoundController::~SoundController() {
    if (Sound == this)
        Sound = nullptr;
}

std::int64_t SoundController::nowMs() const {
    // Rounded to whole milliseconds, so the limits compare integers: 1.2996 s becomes 1300.
    return std::llround(clock_.time() * 1000.0);
}

const std::string* SoundController::load(std::string_view key) {
    if (auto found = dClips.find(key); found != dClips.end())
        return &found->second;
    const DataRow* row = audio_.find(key);
    if (!row) {
        Log::get().error("Data/Audio: no sound key \"{}\"", key);
        return nullptr;
    }
    std::string clip = clipName(row->get("name"));
    if (clip.empty() || !audiosource.hasClip(clip)) {
        // Not kept: the next request tries again.
        Log::get().error("sound \"{}\": cannot load Audio/{}", key, row->get("name"));
        return nullptr;
    }
    // The returned pointer stays valid as more clips are added, because std::map does not move its
    // nodes on insertion.
    return &dClips.emplace(std::string(key), std::move(clip)).first->second;
}

// The time moves on only when the answer is false. A blocked request thus does not extend the
// block: with a limit of 301 and a play at 1000, requests at 1100 and 1200 are dropped and one at
// 1301 plays.
bool SoundController::tooSoon(std::string_view key, std::int64_t within) {
    const std::int64_t now = nowMs();
    auto last = dPlayeTime.find(key);
    if (last != dPlayeTime.end() && now - last->second < within)
        return true;
    if (last != dPlayeTime.end())
        last->second = now;
    else
        dPlayeTime.emplace(std::string(key), now);
    return false;
}

void SoundController::play(std::string_view key, int gap) {
    // Resolved before any limit is checked, so a key without a clip leaves no play time behind.
    const std::string* clip = load(key);
    if (!clip)
        return;
    // An unset hook counts as "not winning".
    const bool winning = isWinFlag && isWinFlag();
    if (key.find(kFall) != std::string_view::npos) {
        // Records under kFall rather than the key itself, which makes all keys containing it share
        // one time. This limit holds during the win sequence too.
        if (tooSoon(kFall, kFallWithin))
            return;
    } else if (!winning) {
        // "gap ms ago or less" stops, so the limit is gap + 1 ms.
        if (tooSoon(key, static_cast<std::int64_t>(gap) + 1))
            return;
    }
    // Outside kWinLimited, a key played while winning skips tooSoon and leaves its recorded time
    // as it was.
    if (winning && isWinLimited(key) && tooSoon(key, kBusyWithin))
        return;
    audiosource.playEffect(*clip);
}

void SoundController::playNow(std::string_view key) {
    const std::string* clip = load(key);
    if (!clip)
        return;
    if (key == "striped_cross_1" || key == "wrapped_explosion" || key == "line_blast") {
        if (tooSoon(key, kBusyWithin))
            return;
    } else if (key == "wcc") {
        if (tooSoon(key, kWccWithin))
            return;
    } else {
        // No limit here, but the time is still recorded, so a later play of the same key measures
        // its gap from this one.
        dPlayeTime[std::string(key)] = nowMs();
    }
    audiosource.playEffect(*clip);
}

// The key is taken by value because the coroutine outlives the call; a view could dangle by the
// end of the wait.
Sequence SoundController::delayed(std::string key, double delay) {
    co_await Wait{delay};
    play(key, kDelayedGap);
}

Sequence SoundController::delayedWord(std::string word, double delay) {
    co_await Wait{delay};
    playNow(word);
    // Tested after the wait, so the hook set at that moment counts. The word is shown even when
    // playNow dropped the sound.
    if (ShowEffectText)
        ShowEffectText(word);
}

void SoundController::Delayed_Play(std::string key, double delay) {
    sequences_.start(delayed(std::move(key), delay));
}

void SoundController::DelayedPlay(std::string word, double delay) {
    sequences_.start(delayedWord(std::move(word), delay));
}

void SoundController::PlayDoubleSonudLv(int level) {
    if (const std::string_view word = praiseFor(level); !word.empty())
        DelayedPlay(std::string(word), kPraiseDelay);
}

void SoundController::applySwitch() {
    // Either reason is enough to mute: with the switch on and mutedForRun set, the channel stays
    // silent, yet the switch is still saved as on.
    audiosource.setEffectsMuted(!settings_.SoundSwitch || settings_.mutedForRun);
}

void SoundController::SoundON() {
    settings_.SoundSwitch = true;
    applySwitch();
    settings_.SaveSoundSetting(settings_.MusicSwitch, settings_.SoundSwitch);
}

void SoundController::SoundOFF() {
    settings_.SoundSwitch = false;
    applySwitch();
    settings_.SaveSoundSetting(settings_.MusicSwitch, settings_.SoundSwitch);
}

void SoundController::Init_Sound() {
    applySwitch();
    settings_.SaveSoundSetting(settings_.MusicSwitch, settings_.SoundSwitch);
}

void SoundController::LoadingOFF() {
    // Leaves SoundSwitch alone, so the next applySwitch, for instance through Init_Sound, restores
    // what the player chose.
    audiosource.setEffectsMuted(true);
}

} // namespace sl
