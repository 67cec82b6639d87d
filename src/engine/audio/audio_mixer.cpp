/*
 * Reads a mixer's group tree from YAML and works out group volumes. The tree is a flat list in
 * which each group holds its parent's index, and exposed parameters hold indices into the same
 * list, so groups must not be reordered after loading. SetFloat changes a group's decibels, and
 * Gain computes the product afresh on each call, so the next call sees the change. A source's
 * reference of the form path#group is resolved to a mixer and an index when it is read.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

// Appends each group before descending into its children, which keeps parents ahead of children in
// the list. The top call passes -1 as the parent.
void ReadGroups(const YAML::Node& n, int parent, AudioMixer& m, LoadContext& ctx) {
    if (!n.IsSequence()) ctx.Fail("expected a list of groups {name, volume, children}");
    for (size_t i = 0; i < n.size(); ++i) {
        YAML::Node g = ctx.Resolve(n[i]);
        if (!g.IsMap()) ctx.Fail("expected a group {name, volume, children}");
        AudioMixer::Group group;
        group.parent = parent;
        // Held back until the group itself has been added: "children" may be written before
        // "name", and the children need this group's index as their parent.
        YAML::Node children;
        for (auto it = g.begin(); it != g.end(); ++it) {
            const std::string key = it->first.as<std::string>();
            ctx.mark = it->first.Mark();
            if (key == "name")
                ReadValue(it->second, group.name, ctx);
            else if (key == "volume")
                ReadValue(it->second, group.volumeDb, ctx);
            else if (key == "children")
                children = it->second;
            else
                ctx.Fail(fmt::format("a group has no '{}' (expected name, volume, children)", key));
        }
        // The loop left the mark on the last key; errors about the group as a whole should point
        // at the group.
        ctx.mark = g.Mark();
        if (group.name.empty()) ctx.Fail("a group needs a name");
        // Names must be unique in the whole tree, not just among siblings, because references and
        // exposed parameters find a group by name alone.
        if (m.FindGroup(group.name) >= 0) ctx.Fail(fmt::format("group '{}' is given twice", group.name));
        // Only the first group may lack a parent. A second top entry arrives when the list is no
        // longer empty and is refused.
        if (parent < 0 && !m.groups.empty()) ctx.Fail("a mixer has one top group");
        m.groups.push_back(group);
        const int index = static_cast<int>(m.groups.size()) - 1;
        if (!children.IsNull()) ReadGroups(children, index, m, ctx);
    }
}

}  // namespace

// 0 dB gives 1, -20 dB gives 0.1, and -80 dB gives exactly 0 instead of 0.0001.
float AudioMixer::DbToGain(float db) { return db <= kSilentDb ? 0.0f : std::pow(10.0f, db / 20.0f); }

int AudioMixer::FindGroup(std::string_view name) const {
    for (size_t i = 0; i < groups.size(); ++i)
        if (groups[i].name == name) return static_cast<int>(i);
    return -1;
}

float AudioMixer::Gain(int group) const {
    float gain = 1;
    // Climbs to the root, whose parent of -1 ends the loop. A group at -20 dB under one at -20 dB
    // yields 0.1 * 0.1 = 0.01. An index outside the list yields 1.
    for (int g = group; g >= 0 && g < static_cast<int>(groups.size()); g = groups[g].parent)
        gain *= DbToGain(groups[g].volumeDb);
    return gain;
}

bool AudioMixer::SetFloat(std::string_view name, float db) {
    for (auto& [n, g] : exposed)
        if (n == name) {
            // Values are held at -80 from below but have no upper limit, so a positive setting
            // amplifies.
            groups[g].volumeDb = std::max(db, kSilentDb);
            return true;
        }
    return false;
}

bool AudioMixer::GetFloat(std::string_view name, float& db) const {
    for (auto& [n, g] : exposed)
        if (n == name) {
            db = groups[g].volumeDb;
            return true;
        }
    return false;
}

float AudioMixer::GetFloat(std::string_view name) const {
    float db = 0;
    GetFloat(name, db);
    return db;
}

std::shared_ptr<AudioMixer> AudioMixer::FromYaml(const YAML::Node& root, const std::string& file) {
    auto m = std::make_shared<AudioMixer>();
    m->path = file;
    LoadContext ctx;
    ctx.file = file;
    ctx.mark = root.Mark();
    if (!root.IsMap()) ctx.Fail("expected a mixer {groups, exposed}");
    // Kept until the groups have been read, because "exposed" may come first in the file and its
    // names must resolve to indices.
    YAML::Node exposed;
    for (auto it = root.begin(); it != root.end(); ++it) {
        const std::string key = it->first.as<std::string>();
        ctx.mark = it->first.Mark();
        if (key == "groups")
            ReadGroups(it->second, -1, *m, ctx);
        else if (key == "exposed")
            exposed = it->second;
        else
            ctx.Fail(fmt::format("a mixer has no '{}' (expected groups, exposed)", key));
    }
    ctx.mark = root.Mark();
    if (m->groups.empty()) ctx.Fail("a mixer needs groups");
    if (!exposed.IsNull()) {
        if (!exposed.IsMap()) ctx.Fail("expected exposed parameters {name: group}");
        for (auto it = exposed.begin(); it != exposed.end(); ++it) {
            ctx.mark = it->second.Mark();
            std::string group;
            ReadValue(it->second, group, ctx);
            const int g = m->FindGroup(group);
            if (g < 0) ctx.Fail(fmt::format("no group '{}' to expose", group));
            m->exposed.emplace_back(it->first.as<std::string>(), g);
        }
    }
    return m;
}

void Codec<AudioMixerGroupRef>::Read(const YAML::Node& n, AudioMixerGroupRef& out, LoadContext& ctx) {
    out = {};
    if (n.IsNull()) return;
    const std::string s = ScalarText(n, ctx, "a mixer group \"audio/mixer.yaml#Group\"");
    // Splits at the last '#', so the group name itself cannot contain one.
    const size_t hash = s.rfind('#');
    if (hash == std::string::npos)
        ctx.Fail(fmt::format("expected a mixer group \"audio/mixer.yaml#Group\", found '{}'", s));
    out.mixer = std::static_pointer_cast<AudioMixer>(
        LoadAssetErased(std::type_index(typeid(AudioMixer)), s.substr(0, hash), ctx));
    out.group = out.mixer->FindGroup(s.substr(hash + 1));
    if (out.group < 0) {
        std::string known;
        for (auto& g : out.mixer->groups) known += (known.empty() ? "" : ", ") + g.name;
        ctx.Fail(fmt::format("mixer '{}' has no group '{}' (expected one of: {})", s.substr(0, hash),
                             s.substr(hash + 1), known));
    }
}

}  // namespace engine
