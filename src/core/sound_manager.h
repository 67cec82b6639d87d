#pragma once
// The scene's sound hub: the music and effects sources, the mixer with its two mute switches, a random
// music track for the scene, and one-shot effects at a slightly random pitch.
#include <memory>
#include <string>
#include <vector>

#include "core/database.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "engine/scene/type.h"

/// A list of clips: a scene's music tracks, a character's hit sounds, the king's voice.
class SoundDatabase {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> Tracks;

    static void Describe(engine::Type<SoundDatabase>& t) { t.Field("Tracks", &SoundDatabase::Tracks); }
    int Length() const { return static_cast<int>(Tracks.size()); }
    /// The track at the index, clamped; out of range warns first.
    std::shared_ptr<engine::AudioClip> GetAt(int index) const;
    std::shared_ptr<engine::AudioClip> GetRandom() const;
};

/// A database record holding a list of clips; nothing in the game reads one.
class SoundAsset : public Database::BaseDatabaseAsset {
public:
    SoundAsset() = default;
    SoundAsset(int id, std::vector<std::shared_ptr<engine::AudioClip>> list)
        : BaseDatabaseAsset(id), audioList(std::move(list)) {}
    std::vector<std::shared_ptr<engine::AudioClip>>& AudioList() { return audioList; }
    void SetAudioList(std::vector<std::shared_ptr<engine::AudioClip>> list) { audioList = std::move(list); }

private:
    std::vector<std::shared_ptr<engine::AudioClip>> audioList;
};

class SoundManager : public engine::Component {
public:
    static inline engine::Ref<SoundManager> instance;

    engine::Ref<SoundManager> manager;
    std::shared_ptr<engine::AudioMixer> mixer;
    engine::Ref<engine::AudioSource> sfxSource;
    engine::Ref<engine::AudioSource> musicSource;
    float lowPitchRange = 0.95f, highPitchRange = 1.05f;
    std::shared_ptr<SoundDatabase> TracksDatabase;
    int SelectedClipIndex = 0;
    std::shared_ptr<engine::AudioClip> clickSound;
    std::shared_ptr<engine::AudioClip> buyButton;

    static void Describe(engine::Type<SoundManager>& t);

    float MusicVolume() const;
    void SetMusicVolume(float db);
    float SFXVolume() const;
    void SetSFXVolume(float db);
    bool IsMusicMute() const;
    void SetIsMusicMute(bool mute);
    bool IsSfxMute() const;
    void SetIsSfxMute(bool mute);

    void PlaySingle(const std::shared_ptr<engine::AudioClip>& clip, bool randomPitch);
    void PlaySingle(const std::shared_ptr<engine::AudioClip>& clip, float lowPitch, float highPitch);
    void PlayClick();
    void PlayBuy();
    void RandomizeSfx(const std::vector<std::shared_ptr<engine::AudioClip>>& clips);

private:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnDestroy() override;
    void PickTrack();
    engine::Event<engine::Scene&, engine::LoadMode>::Id loadedListener_ = 0;
};
