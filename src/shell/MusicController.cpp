/*
 * Turns the entry of a screen or a level event into one track index and passes the matching clip
 * name to the audio output. Each start ends in playTrack, which also remembers the name and loop
 * flag that track() and looping() report. Muting is separate from track choice: applySwitch
 * derives it from the settings, while LoadingOFF forces it on until the switches are applied
 * again.
 */
#include "shell/MusicController.h"

#include "data/LevelManager.h"
#include "platform/AudioOutput.h"
#include "platform/Random.h"
#include "shell/SoundSettings.h"

namespace sl {

namespace {

constexpr int kLevelA = 0;
constexpr int kMap = 1;
constexpr int kWin = 2;
constexpr int kBoss = 3;
constexpr int kLose = 4;
constexpr int kLevelB = 5;
constexpr int kTitle = 7;

} // namespace

MusicController::MusicController(AudioOutput& audio, SoundSettings& settings, Random& presentation)
    : audiosource(audio), settings_(settings), presentation_(presentation) {
    // The first instance claims the pointer and a later one leaves it alone; the destructor clears
    // it only if it is its own.
    if (!Music)
        Music = this;
    LevelNowMusicIndex = kLevelA;
    // The blank entry at 6 keeps the positions aligned, so index 7 still finds "music/7".
    for (int i = 0; i < 8; ++i)
        MusicClips.push_back(i == 6 ? std::string() : "music/" + std::to_string(i));
    // The order matters: Init_Music writes both switches back, so they must have been read first,
    // and the mute state is set before the title track starts.
    settings_.loadSoundSetting();
    Init_Music();
    BGLogin();
}

MusicController::~MusicController() {
    if (Music == this)
        Music = nullptr;
}

bool MusicController::bossLevel() {
    // With no LevelManager this is false, so the callers fall back to the ordinary level tracks.
    return LevelManager::instance && LevelManager::instance->levelTpye == LevelsType::WOLF;
}

void MusicController::playTrack(int index, bool loop) {
    track_ = MusicClips.at(static_cast<std::size_t>(index));
    loop_ = loop;
    audiosource.playMusic(track_, loop_);
}

void MusicController::playIfPresent(int index, bool loop) {
    // If the clip is missing nothing is touched: the running track plays on and track() still
    // names it.
    const std::string& name = MusicClips.at(static_cast<std::size_t>(index));
    if (!name.empty() && audiosource.hasClip(name))
        playTrack(index, loop);
}

void MusicController::BGLogin() {
    playTrack(kTitle, true);
}

void MusicController::BG_menu() {
    playTrack(kMap, true);
}

void MusicController::BG_play() {
    if (bossLevel()) {
        playTrack(kBoss, true);
        return;
    }
    // A draw of 50 picks track A and 51 picks track B. A boss level returns before this, so it
    // uses up no draw and leaves the remembered index alone.
    LevelNowMusicIndex = presentation_.range(0, 100) <= 50 ? kLevelA : kLevelB;
    playTrack(LevelNowMusicIndex, true);
}

void MusicController::ReturnLevelMusic() {
    // Reuses the index BG_play stored instead of drawing again, so the level resumes the same
    // track.
    playTrack(bossLevel() ? kBoss : LevelNowMusicIndex, true);
}

void MusicController::BG_Win_play() {
    playIfPresent(kWin, true);
}

void MusicController::BG_Boss_for_wolf() {
    playIfPresent(kBoss, true);
}

void MusicController::BG_Lose() {
    playIfPresent(kLose, false);
}

void MusicController::BG_Stop() {
    audiosource.stopMusic();
    track_.clear();
    loop_ = false;
}

void MusicController::applySwitch() {
    // Either condition mutes: with MusicSwitch on and mutedForRun set, the channel stays silent.
    // mutedForRun is not among the values passed to SaveSoundSetting.
    audiosource.setMusicMuted(!settings_.MusicSwitch || settings_.mutedForRun);
}

void MusicController::MusicON() {
    // The switch must change first, because applySwitch reads it.
    settings_.MusicSwitch = true;
    applySwitch();
    settings_.SaveSoundSetting(settings_.MusicSwitch, settings_.SoundSwitch);
}

void MusicController::MusicOFF() {
    settings_.MusicSwitch = false;
    applySwitch();
    settings_.SaveSoundSetting(settings_.MusicSwitch, settings_.SoundSwitch);
}

void MusicController::Init_Music() {
    applySwitch();
    settings_.SaveSoundSetting(settings_.MusicSwitch, settings_.SoundSwitch);
}

void MusicController::LoadingOFF() {
    audiosource.setMusicMuted(true);
}

} // namespace sl
