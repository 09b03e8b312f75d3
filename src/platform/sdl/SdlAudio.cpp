/*
 * Plays sound through SDL_mixer from clips a source hands over as samples. A clip is wrapped as a
 * WAV in memory, converted to a mixer chunk and cached by name; names that yield nothing are
 * remembered as missing. Effects take that path at once on the calling thread, while music can go
 * to a worker whose results update() moves into the same cache and starts if still wanted. The
 * current track name and the waiting flag tie playMusic, setMusicMuted and update together.
 */
#include "platform/sdl/SdlAudio.h"

#include "platform/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace sl {
namespace {

constexpr int kMusicChannel = 0;
constexpr int kEffectsGroup = 1;

// Lowest byte first, as WAV needs on any machine: 44100 (0xAC44) in 4 bytes gives 44 AC 00 00.
void putLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A 16-bit PCM WAV file of the clip, which the mixer reads and converts to the device's format.
std::vector<std::uint8_t> wavOf(const SoundClip& clip) {
    // At least 1, so the division below cannot be by zero.
    const auto channels = static_cast<std::uint32_t>(std::max(1, clip.channels));
    const auto rate = static_cast<std::uint32_t>(std::max(1, clip.sampleRate));
    // Whole frames only: a stray sample at the end would shift every channel after a loop.
    const std::size_t count = clip.samples.size() / channels * channels;
    const auto dataBytes = static_cast<std::uint32_t>(count * 2);
    std::vector<std::uint8_t> wav;
    wav.reserve(44 + dataBytes);
    for (char c : std::string_view("RIFF"))
        wav.push_back(static_cast<std::uint8_t>(c));
    // The RIFF size leaves out its own first 8 bytes, hence 36 of the 44 header bytes. Five stereo
    // samples are cut to 4, which makes 8 data bytes and a size of 44.
    putLe(wav, 36 + dataBytes, 4);
    for (char c : std::string_view("WAVEfmt "))
        wav.push_back(static_cast<std::uint8_t>(c));
    putLe(wav, 16, 4);
    putLe(wav, 1, 2); // PCM
    putLe(wav, channels, 2);
    putLe(wav, rate, 4);
    putLe(wav, rate * channels * 2, 4);
    putLe(wav, channels * 2, 2);
    putLe(wav, 16, 2);
    for (char c : std::string_view("data"))
        wav.push_back(static_cast<std::uint8_t>(c));
    putLe(wav, dataBytes, 4);
    for (std::size_t i = 0; i < count; ++i)
        putLe(wav, static_cast<std::uint16_t>(clip.samples[i]), 2);
    return wav;
}

} // namespace

void SdlAudio::FreeChunk::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

// On either failure open_ stays false, which the other methods test before they touch the mixer.
// The worker is made only once the device is open.
SdlAudio::SdlAudio(SoundSource source, int effectChannels)
    : source_(std::move(source)), effectChannels_(std::max(1, effectChannels)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::get().warn("No sound: {}", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::get().warn("No sound: {}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    // With 12 effect channels this makes 13: channel 0 for music and 1 to 12 for effects.
    Mix_AllocateChannels(1 + effectChannels_);
    Mix_ReserveChannels(1); // the music channel is never picked for an effect
    Mix_GroupChannels(1, effectChannels_, kEffectsGroup);
    Mix_Volume(-1, MIX_MAX_VOLUME);
    if (source_.has)
        tracks_ = std::make_unique<TrackWorker>(source_.make);
}

SdlAudio::~SdlAudio() {
    tracks_.reset(); // a track still being made is stopped first
    if (open_) {
        Mix_HaltChannel(-1);
        // Chunks are freed after the channels that play them are halted and before the mixer
        // closes.
        chunks_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

SdlAudio::Chunk SdlAudio::toChunk(const SoundClip& clip) {
    // A clip without even one whole frame gives no chunk, and callers then record its name as
    // missing.
    if (clip.samples.size() < static_cast<std::size_t>(std::max(1, clip.channels)))
        return nullptr;
    const std::vector<std::uint8_t> wav = wavOf(clip);
    // The final 1 makes the mixer close the stream. The chunk holds its own converted samples, so
    // the local WAV may go on return.
    return Chunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1));
}

Mix_Chunk* SdlAudio::chunk(const std::string& name) const {
    if (auto found = chunks_.find(name); found != chunks_.end())
        return found->second.get();
    if (missing_.contains(name))
        return nullptr;
    // Where the source has a cheap existence check, it is asked first and make runs only for names
    // it knows.
    const bool known = source_ && (!source_.has || source_.has(name));
    std::optional<SoundClip> clip = known ? source_.make(name, {}) : std::nullopt;
    // Without a device there is nothing to convert to; the clip's existence is what counts.
    Chunk made = clip && open_ ? toChunk(*clip) : nullptr;
    if (!clip || (open_ && !made)) {
        missing_.emplace(name);
        return nullptr;
    }
    // The map takes ownership; the raw pointer stays good because entries are dropped only in the
    // destructor.
    Mix_Chunk* raw = made.get();
    chunks_.emplace(name, std::move(made));
    return raw;
}

bool SdlAudio::hasClip(const std::string& clip) const {
    if (chunks_.contains(clip))
        return true;
    if (missing_.contains(clip))
        return false;
    if (source_.has)
        return source_.has(clip);
    if (!open_) {
        // Ask the source without keeping the samples.
        const bool exists = source_ && source_.make(clip, {}).has_value();
        if (!exists)
            missing_.emplace(clip);
        return exists;
    }
    // With a device and no cheap check, making the clip is the way to find out, and the result is
    // kept for playing.
    return chunk(clip) != nullptr;
}

void SdlAudio::playEffect(const std::string& clip) {
    if (effectsMuted_ || !open_)
        return;
    Mix_Chunk* sound = chunk(clip);
    if (!sound)
        return;
    if (Mix_PlayChannel(-1, sound, 0) < 0) {
        // Every effects channel is busy: the oldest sound gives way to the newest.
        const int oldest = Mix_GroupOldest(kEffectsGroup);
        // A negative channel means nothing in the group is playing, and the effect is dropped.
        if (oldest >= 0) {
            Mix_HaltChannel(oldest);
            Mix_PlayChannel(oldest, sound, 0);
        }
    }
}

void SdlAudio::playMusic(const std::string& track, bool loop) {
    // Takes in finished tracks first, so the tests below see a track that has just become ready as
    // cached or already playing.
    update();
    // The same track asked for again the same way carries on where it is.
    if (track == music_ && loop == musicLoops_ && musicPlaying())
        return;
    // Set before the waiting test: asking again for a waiting track with another loop setting
    // changes only how it will start.
    musicLoops_ = loop;
    if (track == music_ && musicWaiting_)
        return;
    musicWaiting_ = false;
    if (!open_) {
        music_ = track;
        return;
    }
    Mix_HaltChannel(kMusicChannel);
    // Only a track that exists but is not cached goes to the worker. With a worker, chunk() below
    // therefore just finds a cached track or reports a missing one, and makes none on this thread.
    if (tracks_ && !chunks_.contains(track) && !missing_.contains(track) && source_.has(track)) {
        music_ = track;
        musicWaiting_ = true;
        askForWaitingTrack();
        return;
    }
    if (tracks_)
        tracks_->cancel();
    Mix_Chunk* sound = chunk(track);
    if (!sound) {
        music_.clear();
        return;
    }
    music_ = track;
    startMusic(sound);
}

void SdlAudio::startMusic(Mix_Chunk* sound) {
    // Set before playing, so a track that starts while muted is silent from its first sample. A
    // loop count of -1 repeats forever and 0 plays once.
    Mix_Volume(kMusicChannel, musicMuted_ ? 0 : MIX_MAX_VOLUME);
    Mix_PlayChannel(kMusicChannel, sound, musicLoops_ ? -1 : 0);
}

// Needs a worker, which both callers check. Muting leaves music_ and musicWaiting_ alone, so
// unmuting can ask for the same track again.
void SdlAudio::askForWaitingTrack() {
    if (musicMuted_)
        tracks_->cancel();
    else
        tracks_->want(music_);
}

void SdlAudio::update() {
    if (!tracks_)
        return;
    for (TrackWorker::Made& made : tracks_->takeFinished()) {
        Chunk sound = made.clip ? toChunk(*made.clip) : nullptr;
        Mix_Chunk* raw = sound.get();
        if (sound)
            chunks_.emplace(made.name, std::move(sound));
        else
            missing_.emplace(made.name);
        // A track that is no longer awaited is only cached, ready for a later playMusic.
        if (!musicWaiting_ || made.name != music_)
            continue;
        musicWaiting_ = false;
        if (raw)
            startMusic(raw);
        else
            music_.clear();
    }
}

void SdlAudio::stopMusic() {
    music_.clear();
    musicLoops_ = false;
    musicWaiting_ = false;
    if (tracks_)
        tracks_->cancel();
    if (open_)
        Mix_HaltChannel(kMusicChannel);
}

void SdlAudio::setEffectsMuted(bool muted) {
    effectsMuted_ = muted;
    // Starts at 1 to leave the music channel alone.
    if (open_)
        for (int channel = 1; channel <= effectChannels_; ++channel)
            Mix_Volume(channel, muted ? 0 : MIX_MAX_VOLUME);
}

void SdlAudio::setMusicMuted(bool muted) {
    musicMuted_ = muted;
    if (open_)
        Mix_Volume(kMusicChannel, muted ? 0 : MIX_MAX_VOLUME);
    if (musicWaiting_ && tracks_)
        askForWaitingTrack();
}

int SdlAudio::effectsPlaying() const {
    if (!open_)
        return 0;
    int playing = 0;
    for (int channel = 1; channel <= effectChannels_; ++channel)
        playing += Mix_Playing(channel) != 0;
    return playing;
}

bool SdlAudio::musicPlaying() const {
    // Without a device a named track counts as playing until it is stopped or replaced, even one
    // asked to play once.
    return open_ ? Mix_Playing(kMusicChannel) != 0 : !music_.empty();
}

const std::string& SdlAudio::music() const {
    static const std::string none;
    // music_ may still name a track that has ended or is waiting, so the name is given only while
    // the channel plays. The static string gives the returned reference something lasting to refer
    // to.
    return musicPlaying() ? music_ : none;
}

int SdlAudio::musicVolume() const {
    // A volume of -1 asks for the current value without changing it.
    return open_ ? Mix_Volume(kMusicChannel, -1) : 0;
}

int SdlAudio::effectsVolume() const {
    return open_ ? Mix_Volume(1, -1) : 0;
}

} // namespace sl
