/*
 * Plays a scene's music and effects through two audio sources and keeps the mute switches in step
 * between the mixer and the save store. OnCreate publishes the hub, picks a track and subscribes
 * to scene loads, OnFirstRun applies the saved switches, and OnDestroy ends the subscription.
 * Missing sources, clips or mixer make the calls do nothing.
 */
#include "core/sound_manager.h"

#include "core/player_prefs.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

using Ledgerwick::PlayerPrefs;

namespace {
// The mute queries compare the mixer's value with kMuted exactly, so muting has to set this very
// level.
constexpr float kMuted = -80, kOn = 0;
}

std::shared_ptr<engine::AudioClip> SoundDatabase::GetAt(int index) const {
    if (Tracks.empty()) return nullptr;
    // An index outside the list still plays: with 4 tracks, 9 warns and gives track 3. An empty
    // list has already returned null, which keeps the clamp's bounds in order.
    if (index < 0 || index >= Length()) engine::Warn("Trying to get a line out of the limit");
    return Tracks[std::clamp(index, 0, Length() - 1)];
}

std::shared_ptr<engine::AudioClip> SoundDatabase::GetRandom() const {
    return GetAt(engine::Random::Range(0, Length()));
}

void SoundManager::Describe(engine::Type<SoundManager>& t) {
    t.Field("manager", &SoundManager::manager);
    t.Field("mixer", &SoundManager::mixer);
    t.Field("sfxSource", &SoundManager::sfxSource);
    t.Field("musicSource", &SoundManager::musicSource);
    t.Field("lowPitchRange", &SoundManager::lowPitchRange);
    t.Field("highPitchRange", &SoundManager::highPitchRange);
    t.Field("TracksDatabase", &SoundManager::TracksDatabase);
    t.Field("clickSound", &SoundManager::clickSound);
    t.Field("buyButton", &SoundManager::buyButton);
    t.Operation("PlayClick", &SoundManager::PlayClick);
    t.Operation("PlayBuy", &SoundManager::PlayBuy);
}

float SoundManager::MusicVolume() const { return mixer ? mixer->GetFloat("musicVol") : kOn; }
void SoundManager::SetMusicVolume(float db) {
    if (mixer) mixer->SetFloat("musicVol", db);
}
float SoundManager::SFXVolume() const { return mixer ? mixer->GetFloat("sfxVol") : kOn; }
void SoundManager::SetSFXVolume(float db) {
    if (mixer) mixer->SetFloat("sfxVol", db);
}

bool SoundManager::IsMusicMute() const { return MusicVolume() == kMuted; }
void SoundManager::SetIsMusicMute(bool mute) {
    // Sets the mixer and saves the file at once, unlike Settings::SetMusicOff, which writes the
    // same key but leaves the mixer alone.
    SetMusicVolume(mute ? kMuted : kOn);
    PlayerPrefs::SetInt("MusicMute", mute ? 1 : 0);
    PlayerPrefs::Save();
}

bool SoundManager::IsSfxMute() const { return SFXVolume() == kMuted; }
void SoundManager::SetIsSfxMute(bool mute) {
    SetSFXVolume(mute ? kMuted : kOn);
    PlayerPrefs::SetInt("SoundMute", mute ? 1 : 0);
    PlayerPrefs::Save();
}

void SoundManager::PlaySingle(const std::shared_ptr<engine::AudioClip>& clip, bool randomPitch) {
    if (!sfxSource || !clip) return;
    if (randomPitch) sfxSource->pitch = engine::Random::Range(lowPitchRange, highPitchRange);
    sfxSource->PlayOneShot(clip);
}

void SoundManager::PlaySingle(const std::shared_ptr<engine::AudioClip>& clip, float lowPitch, float highPitch) {
    if (!sfxSource || !clip) return;
    // Equal bounds mean a fixed pitch, so no random number is drawn.
    sfxSource->pitch = lowPitch == highPitch ? lowPitch : engine::Random::Range(lowPitch, highPitch);
    sfxSource->PlayOneShot(clip);
}

void SoundManager::PlayClick() { PlaySingle(clickSound, true); }
void SoundManager::PlayBuy() { PlaySingle(buyButton, true); }

void SoundManager::RandomizeSfx(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    if (!sfxSource || clips.empty()) return;
    // Relies on the integer Range leaving out its upper bound, as an index equal to the size would
    // be past the end.
    sfxSource->clip = clips[engine::Random::Range(0, static_cast<int>(clips.size()))];
    sfxSource->pitch = engine::Random::Range(lowPitchRange, highPitchRange);
    sfxSource->Play();
}

void SoundManager::PickTrack() {
    if (!TracksDatabase || TracksDatabase->Length() == 0 || !musicSource) return;
    // The index is kept in SelectedClipIndex so that others can see which track was chosen.
    SelectedClipIndex = engine::Random::Range(0, TracksDatabase->Length());
    musicSource->clip = TracksDatabase->GetAt(SelectedClipIndex);
    musicSource->Play();
}

void SoundManager::OnCreate() {
    instance = this;
    PickTrack();
    // Each scene that finishes loading while the hub lives picks again.
    loadedListener_ =
        engine::World::Current().sceneLoaded.Add(this, std::function<void(engine::Scene&, engine::LoadMode)>(
                                                           [this](engine::Scene&, engine::LoadMode) { PickTrack(); }));
}

void SoundManager::OnFirstRun() {
    // Goes through the volume setters and not SetIsMusicMute, so that applying the saved state
    // writes nothing back.
    SetMusicVolume(PlayerPrefs::GetInt("MusicMute") == 1 ? kMuted : kOn);
    SetSFXVolume(PlayerPrefs::GetInt("SoundMute") == 1 ? kMuted : kOn);
}

// The listener captured this hub's address, so it must go before the hub does.
void SoundManager::OnDestroy() { engine::World::Current().sceneLoaded.Remove(loadedListener_); }
