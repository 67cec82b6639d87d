#pragma once

namespace engine {

class Engine;

/// Registers AudioSource, AudioListener and the loaders of clips (.wav, .ogg) and mixers (.yaml).
void RegisterAudioTypes();
/// Adds the sound system to the engine and opens the default device (silent when there is none).
void InstallAudio(Engine& engine);

}  // namespace engine
