/*
 * Loads voice clips grouped by key and speaks a random one for a trigger, in the voice of the
 * current character. A request passes the canSpeak gate, a chance roll and the list checks before
 * a clip plays; then the Speaking routine closes the gate for most of the clip's length. Init
 * fills baseClips, while PlaySound reads clipLists.
 */
#include "level/knight/knight_lines.h"

#include <algorithm>
#include <filesystem>

#include "core/character_database.h"
#include "core/content_codecs.h"
#include "core/sound_manager.h"
#include "engine/assets/assets.h"
#include "engine/core/random.h"

void boolArray::ReadArray(boolArray& self, const YAML::Node& n, engine::LoadContext& ctx) {
    std::vector<int> flags;
    engine::ReadValue(n, flags, ctx);
    self.array.assign(flags.begin(), flags.end());
}

void DataHolder::ReadHolders(DataHolder& self, const YAML::Node& n, engine::LoadContext& ctx) {
    engine::ReadValue(n, self.holders, ctx);
    // Taken from the list just read, so length matches holders after a load.
    self.length = static_cast<int>(self.holders.size());
}

void KnightAudios::Describe(engine::Type<KnightAudios>& t) {
    t.Field("domain", &KnightAudios::domain);
    t.Field("keys", &KnightAudios::keys);
    t.Field("log", &KnightAudios::log);
    t.Field("baseClips", &KnightAudios::baseClips);
    t.Field("permits", &KnightAudios::permits);
    t.Field("clipLists", &KnightAudios::clipLists);
}

void KnightAudios::Init() {
    namespace fs = std::filesystem;
    baseClips.clear();
    log.clear();
    for (const std::string& k : keys) {
        // With domain "A" and key "B" the folder is "ALines/A_B".
        const std::string folder = domain + "Lines/" + domain + "_" + k;
        std::vector<std::string> files;
        std::error_code ec;
        // With the error code a missing folder yields no entries instead of throwing, so its key
        // gets an empty list and a 0 in log.
        for (const auto& e : fs::directory_iterator(fs::path(engine::Assets::Root()) / folder, ec))
            if (e.is_regular_file() && e.path().extension() == ".ogg")
                files.push_back(folder + "/" + e.path().filename().string());
        // Directory order is unspecified; sorting keeps clip indices the same between runs.
        std::sort(files.begin(), files.end());
        AudioClipList list;
        list.name = k;
        for (const std::string& f : files) list.List.push_back(engine::Assets::Load<engine::AudioClip>(f));
        log.push_back(static_cast<int>(list.List.size()));
        baseClips[k] = std::move(list);
    }
}

void KnightLines::Describe(engine::Type<KnightLines>& t) {
    t.Field("KnightAudio", &KnightLines::KnightAudio);
    t.Field("BlackKnightAudio", &KnightLines::BlackKnightAudio);
    t.Field("triggerRatiosValues", &KnightLines::triggerRatiosValues);
    // PlaySound is overloaded, so the cast picks the one taking an int.
    t.Operation("PlaySound", static_cast<void (KnightLines::*)(int)>(&KnightLines::PlaySound));
}

void KnightLines::PickVoice() {
    const CharacterAsset* current = CharacterDatabase::CurrentCharacter();
    // No current character falls back to KnightAudio.
    characterAudio = current && current->Id() == 1 ? BlackKnightAudio : KnightAudio;
}

void KnightLines::OnFirstRun() { PickVoice(); }

void KnightLines::PlaySound(int trigger) {
    PickVoice();
    PlaySound(static_cast<SoundTrigger>(trigger), false);
}

void KnightLines::PlaySound(SoundTrigger trigger, bool randomPitch) {
    if (!canSpeak) return;
    const auto index = static_cast<size_t>(trigger);
    if (index >= triggerRatiosValues.size()) return;
    // The ratio is the chance of silence: at 0.7, draws below 0.7 say nothing, so a higher value
    // makes the line rarer.
    if (engine::Random::Value() < triggerRatiosValues[index]) return;
    if (!characterAudio || index >= characterAudio->clipLists.size()) return;
    const auto& clips = characterAudio->clipLists[index].List;
    if (clips.empty()) return;
    const auto& clip = clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySingle(clip, randomPitch);
    // The next line may start in the last half second of this one, but our lines are short and
    // trimmed, so it waits for most of this one whatever its length.
    const float length = clip ? clip->Length() : 0;
    StopAllRoutines();
    // A 3 second clip holds the gate for at least 2.5 seconds; for 0.4 seconds the subtraction
    // gives -0.1, so the kLeastSpoken share decides.
    StartRoutine(Speaking(std::max(length - 0.5f, length * kLeastSpoken)));
}

// If stopped during the wait, canSpeak stays false until another Speaking finishes.
engine::Routine KnightLines::Speaking(float seconds) {
    canSpeak = false;
    co_await engine::GameSeconds(seconds);
    canSpeak = true;
}
