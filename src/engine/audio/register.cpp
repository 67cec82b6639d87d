/*
 * Connects sound to the rest of the engine: the two components are registered by name, Assets
 * learns how to load clips and mixers, and the sound system is added with its device open.
 */
#include "engine/audio/register.h"

#include <filesystem>
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/type.h"

namespace engine {
namespace {

std::shared_ptr<AudioClip> LoadClip(const std::string& fullPath) {
    // Opened at its end, so that tellg gives the size; the read below needs the seek back to 0.
    std::ifstream in(fullPath, std::ios::binary | std::ios::ate);
    if (!in) throw std::runtime_error("cannot open the file");
    // One read of the whole file: byte by byte through a stream iterator cost more than the decoding.
    std::vector<unsigned char> bytes(static_cast<size_t>(in.tellg()));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        throw std::runtime_error("cannot read the file");
    // The clip is named after the file without folder or extension: "sfx/jump.ogg" becomes "jump".
    return AudioClip::FromFile(std::move(bytes), std::filesystem::path(fullPath).stem().string(), -1, fullPath);
}

std::shared_ptr<AudioMixer> LoadMixer(const std::string& fullPath) {
    const std::string path = Assets::ContentPath(fullPath);
    YAML::Node root;
    root = ReadYamlFile(fullPath, path);
    return AudioMixer::FromYaml(root, path);
}

}  // namespace

void RegisterAudioTypes() {
    auto& reg = TypeRegistry::Get();
    reg.Component<AudioSource>("AudioSource");
    reg.Component<AudioListener>("AudioListener");
    Assets::SetLoader<AudioClip>(LoadClip);
    Assets::SetLoader<AudioMixer>(LoadMixer);
}

// Can be called again: a system already there is reused and an open device kept. Finding no device
// is no error.
void InstallAudio(Engine& engine) {
    AudioSystem* s = engine.GetSystem<AudioSystem>();
    if (!s) s = &engine.AddSystem<AudioSystem>();
    if (!s->HasDevice()) s->Open();
}

}  // namespace engine
