#include "level/dressing/music_update.h"

#include "core/level_asset.h"
#include "core/settings.h"
#include "core/sound_manager.h"
#include "core/world_database.h"
#include "level/hub/ingame_manager.h"
#include "level/knight/player_input.h"
#include "level/knight/player_script.h"
#include "ui/animations.h"

void MusicUpdate::Describe(engine::Type<MusicUpdate>& t) {
    t.Field("mixer", &MusicUpdate::mixer);
    t.Field("slowTrackSource", &MusicUpdate::slowTrackSource);
    t.Field("slowTracks", &MusicUpdate::slowTracks);
    t.Field("VictoryScreenTrack", &MusicUpdate::VictoryScreenTrack);
    t.Field("bonusTracks", &MusicUpdate::bonusTracks);
    t.Field("volumeTransitionDuration", &MusicUpdate::volumeTransitionDuration);
    t.Operation("PlayNormal", &MusicUpdate::PlayNormal);
    t.Operation("PlaySlow", &MusicUpdate::PlaySlow);
    t.Operation("ResetTracks", &MusicUpdate::ResetTracks);
    t.Operation("MuteAll", &MusicUpdate::MuteAll);
    // After the sound hub, so that its pick is made (and made again) before the pair is taken.
    t.Order(5);
}

float MusicUpdate::MusicVolume() const { return mixer ? mixer->GetFloat("musicVol") : kFull; }
void MusicUpdate::SetMusicVolume(float db) {
    if (mixer) mixer->SetFloat("musicVol", db);
}
float MusicUpdate::FastTrackVolume() const { return mixer ? mixer->GetFloat("fastTrackVol") : kFull; }
void MusicUpdate::SetFastTrackVolume(float db) {
    if (mixer) mixer->SetFloat("fastTrackVol", db);
}
float MusicUpdate::SlowTrackVolume() const { return mixer ? mixer->GetFloat("slowTrackVol") : kFull; }
void MusicUpdate::SetSlowTrackVolume(float db) {
    if (mixer) mixer->SetFloat("slowTrackVol", db);
}

void MusicUpdate::OnCreate() {
    if (IngameManager* hub = IngameManager::Instance()) {
        input = hub->PlayerInput.Get();
        player = hub->Player.Get();
    }
    manager = SoundManager::instance.Get();
    PickClips();
    ResetTracks();
    loadedListener_ = engine::World::Current().sceneLoaded.Add(this, &MusicUpdate::KeepPair);
    SetEnabled(false);
}

void MusicUpdate::PickClips() {
    SoundManager* sound = manager.Get();
    IngameManager* hub = IngameManager::Instance();
    LevelAsset* level = hub && hub->isTutorial ? nullptr : WorldDatabase::CurrentLevel();
    bonus_ = level && level->IsBonus();
    if (bonus_) {
        if (sound && sound->musicSource) sound->musicSource->clip = bonusTracks[0];
        if (slowTrackSource) slowTrackSource->clip = bonusTracks[1];
    } else if (sound && slowTrackSource && slowTracks && slowTracks->Length() > 0 &&
               (level || !slowTrackSource->clip)) {
        // The tutorial keeps clips its scene sets; where it sets none (it shares the levels' music) it
        // takes the same pair, or the tune would fade to silence whenever the knight stands.
        slowTrackSource->clip = slowTracks->GetAt(sound->SelectedClipIndex);
    }
    if (sound) pairedIndex_ = sound->SelectedClipIndex;
    normalClip_ = sound && sound->musicSource ? sound->musicSource->clip : nullptr;
}

void MusicUpdate::KeepPair(engine::Scene&, engine::LoadMode) {
    SoundManager* sound = manager.Get();
    if (!sound || !sound->musicSource || !normalClip_) return;
    engine::AudioSource& music = *sound->musicSource;
    // The hub's pick replaces the clip, or plays the same one again from its start: either way the
    // level's tune goes back where its slow twin is.
    sound->SelectedClipIndex = pairedIndex_;
    music.clip = normalClip_;
    // Setting the time of a playing source plays it from there.
    music.SetTime(slowTrackSource && slowTrackSource->IsPlaying() ? slowTrackSource->Time() : 0.0f);
    if (!music.IsPlaying()) music.Play();
}

void MusicUpdate::ResetTracks() {
    // After a win the music source played the fanfare: the level's tune comes back in its place.
    if (manager && manager->musicSource && normalClip_ && manager->musicSource->clip != normalClip_) {
        manager->musicSource->clip = normalClip_;
        manager->musicSource->loop = true;
    }
    fanfare_ = false;
    oldStoping = false;
    if (slowTrackSource) {
        slowTrackSource->SetTime(0);
        slowTrackSource->Play();
    }
    if (manager && manager->musicSource) {
        manager->musicSource->SetTime(0);
        manager->musicSource->Play();
    }
}

void MusicUpdate::OnFirstRun() { SetSlowTrackVolume(kSilent); }

void MusicUpdate::OnFrame(float) {
    const bool standing = (input && input->IsStoping()) || (player && !player->ControlEnabled);
    Track(standing, Settings::MusicOff());
}

void MusicUpdate::Track(bool standing, bool musicOff) {
    if (!musicOff) {
        if (isMute) MuteAll(false);
        if (FanfarePlaying()) {
            // The victory's fanfare plays on the music source: heard whole, with no slow twin under it.
            if (!fanfare_) {
                fanfare_ = true;
                StopAllRoutines();
                SetFastTrackVolume(kFull);
                SetSlowTrackVolume(kSilent);
            }
        } else if (standing != oldStoping) {
            oldStoping = standing;
            if (standing)
                PlaySlow();
            else
                PlayNormal();
        }
    } else if (!isMute) {
        MuteAll(true);
    }
}

bool MusicUpdate::FanfarePlaying() const {
    return manager && manager->musicSource && normalClip_ && manager->musicSource->clip != normalClip_;
}

void MusicUpdate::MuteAll(bool mute) {
    isMute = mute;
    SetMusicVolume(mute ? kSilent : kFull);
}

engine::Routine MusicUpdate::Fade(bool slowOne, float to, float speed) {
    auto set = [this, slowOne](float db) {
        if (slowOne)
            SetSlowTrackVolume(db);
        else
            SetFastTrackVolume(db);
    };
    return Animations::FloatLerp(set, slowOne ? SlowTrackVolume() : FastTrackVolume(), to, speed);
}

void MusicUpdate::PlaySlow() {
    StopAllRoutines();
    StartRoutine(Fade(true, kFull, volumeTransitionDuration * 0.5f));
    StartRoutine(Fade(false, kSilent, volumeTransitionDuration));
}

void MusicUpdate::PlayNormal() {
    StopAllRoutines();
    StartRoutine(Fade(true, kSilent, volumeTransitionDuration));
    StartRoutine(Fade(false, kFull, volumeTransitionDuration * 0.5f));
}

void MusicUpdate::OnDestroy() { engine::World::Current().sceneLoaded.Remove(loadedListener_); }
