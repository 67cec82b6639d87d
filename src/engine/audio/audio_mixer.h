#pragma once
// The mixer: a tree of groups (Master → Music, SFX; Music → FastTrack, SlowTrack …), each with a
// volume in decibels, and parameters exposed by name that set a group's volume. From YAML
// (audio/mixer.yaml):
//   groups:
//     - name: Master
//       children:
//         - name: Music
//           children: [{name: FastTrack}, {name: SlowTrack}]
//         - {name: SFX, volume: -3}
//   exposed: {musicVol: Music, sfxVol: SFX}
// A source names its group as "audio/mixer.yaml#SFX".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/codec.h"

namespace engine {

class AudioMixer {
public:
    /// At or below this a group is silent.
    static constexpr float kSilentDb = -80;

    struct Group {
        std::string name;
        int parent = -1;
        float volumeDb = 0;
    };
    std::string path;
    std::vector<Group> groups;  ///< Parents before children; the first is the root.
    std::vector<std::pair<std::string, int>> exposed;

    /// Sets an exposed parameter in decibels; false when there is none of that name.
    bool SetFloat(std::string_view name, float db);
    bool GetFloat(std::string_view name, float& db) const;
    /// The value, or 0 when there is no such parameter.
    float GetFloat(std::string_view name) const;
    int FindGroup(std::string_view name) const;
    /// The linear gain of a group: its volume and its parents' multiplied.
    float Gain(int group) const;

    static float DbToGain(float db);
    /// Throws ContentError.
    static std::shared_ptr<AudioMixer> FromYaml(const YAML::Node& root, const std::string& file);
};

/// Where a source's sound goes: a group of a mixer. Empty: straight out.
struct AudioMixerGroupRef {
    std::shared_ptr<AudioMixer> mixer;
    int group = -1;
    explicit operator bool() const { return mixer && group >= 0; }
    float Gain() const { return *this ? mixer->Gain(group) : 1.0f; }
};

/// "audio/mixer.yaml#SFX".
template <>
struct Codec<AudioMixerGroupRef> {
    static void Read(const YAML::Node& n, AudioMixerGroupRef& out, LoadContext& ctx);
};

}  // namespace engine
