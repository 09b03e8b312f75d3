#pragma once

namespace sl {

class DbKeyStore;

// The music and sound switches (DataManager.MusicSwitch, SoundSwitch, SaveSoundSetting,
// loadSoundSetting), kept in the shell beside the players they switch. They are stored as the
// integers "MusicSwitch" and "SoundSwitch", 0 = on and 1 = off, so a fresh save has both on; they are
// read once per run, the first time anything asks, and written back as a pair on every change.
class SoundSettings final {
  public:
    static inline SoundSettings* instance = nullptr;

    explicit SoundSettings(DbKeyStore& db);
    ~SoundSettings();
    SoundSettings(const SoundSettings&) = delete;
    SoundSettings& operator=(const SoundSettings&) = delete;

    // Reads both switches from the store; only the first call of a run reads.
    void loadSoundSetting();
    // Stores both switches.
    void SaveSoundSetting(bool musicOn, bool soundOn);

    bool MusicSwitch = true;
    bool SoundSwitch = true;
    // This run plays nothing whatever the switches say (the window's --mute); never stored.
    bool mutedForRun = false;

  private:
    DbKeyStore& db_;
    bool loaded_ = false;
};

} // namespace sl
