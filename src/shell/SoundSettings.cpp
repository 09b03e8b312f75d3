/*
 * Loads the two switches from the key store once and writes them back as a pair.
 */
#include "shell/SoundSettings.h"

#include "data/DbKeyStore.h"
#include "data/DbKeys.h"

namespace sl {

SoundSettings::SoundSettings(DbKeyStore& db) : db_(db) {
    if (!instance)
        instance = this;
}

SoundSettings::~SoundSettings() {
    if (instance == this)
        instance = nullptr;
}

void SoundSettings::loadSoundSetting() {
    if (loaded_)
        return;
    loaded_ = true;
    // Any stored value other than 0 reads as off.
    MusicSwitch = db_.GetDBKey(DbKeys::MusicSwitch, 0) == 0;
    SoundSwitch = db_.GetDBKey(DbKeys::SoundSwitch, 0) == 0;
}

// Writes only the arguments; MusicSwitch and SoundSwitch must be set by the caller.
void SoundSettings::SaveSoundSetting(bool musicOn, bool soundOn) {
    db_.SaveDBKey(DbKeys::MusicSwitch, musicOn ? 0 : 1);
    db_.SaveDBKey(DbKeys::SoundSwitch, soundOn ? 0 : 1);
}

} // namespace sl
