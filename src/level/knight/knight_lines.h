#pragma once
// The knight's voice: one random clip per trigger, with a chance of staying silent and no overlap.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

/// A named list of clips.
class AudioClipList {
public:
    AudioClipList() = default;
    explicit AudioClipList(std::vector<std::shared_ptr<engine::AudioClip>> clips) : List(std::move(clips)) {}

    std::string name;
    std::vector<std::shared_ptr<engine::AudioClip>> List;

    static void Describe(engine::Type<AudioClipList>& t) {
        t.Field("name", &AudioClipList::name);
        t.Field("List", &AudioClipList::List);
    }
};

struct boolArray {
    std::vector<bool> array;
    static void Describe(engine::Type<boolArray>& t) { t.Custom("array", &boolArray::ReadArray); }
    static void ReadArray(boolArray& self, const YAML::Node& n, engine::LoadContext& ctx);
};

/// Content kept with a voice set; nothing reads it.
class DataHolder {
public:
    std::vector<boolArray> holders;
    int length = 0;
    static void Describe(engine::Type<DataHolder>& t) { t.Custom("holders", &DataHolder::ReadHolders); }
    static void ReadHolders(DataHolder& self, const YAML::Node& n, engine::LoadContext& ctx);
};

/// One voice: a clip list per trigger, in the triggers' order.
class KnightAudios {
public:
    std::string domain;
    std::vector<std::string> keys;
    std::vector<int> log;
    std::map<std::string, AudioClipList> baseClips;
    std::vector<DataHolder> permits;
    std::vector<AudioClipList> clipLists;

    /// An authoring step: every clip under "{domain}Lines/{domain}_{key}" of the content folder goes
    /// into `baseClips` under its key, and the counts into `log`.
    void Init();

    static void Describe(engine::Type<KnightAudios>& t);
};

class KnightLines : public engine::Component {
public:
    enum class SoundTrigger { Stop = 0, Jump = 1, Combo = 2, Win = 3, Die = 4, GO = 5 };

    std::shared_ptr<KnightAudios> KnightAudio, BlackKnightAudio;
    std::shared_ptr<KnightAudios> characterAudio;
    /// The chance of staying silent, by trigger.
    std::array<float, 6> triggerRatiosValues{0.65f, 0, 0.65f, 0, 0, 0.3f};
    bool canSpeak = true;
    /// The share of a line that plays before the next may start.
    static constexpr float kLeastSpoken = 0.8f;

    void PlaySound(SoundTrigger trigger, bool randomPitch);
    /// Picks the voice again, then plays the trigger at its own pitch; for bindings.
    void PlaySound(int trigger);

    static void Describe(engine::Type<KnightLines>& t);

protected:
    void OnFirstRun() override;

private:
    engine::Routine Speaking(float seconds);
    void PickVoice();
};
