#include "menus/startup/generate_settings.h"

#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "core/settings.h"
#include "engine/engine.h"
#include "engine/render/render_system.h"

void GenerateSettings::OnFirstRun() {
    using Ledgerwick::PlayerPrefs;
    if (!PlayerPrefs::HasKey(PrefKeys::SETNGS_CAMERA)) {
        PlayerPrefs::SetInt(PrefKeys::SETNGS_CAMERA, 0);
        PlayerPrefs::Save();
    }
    if (!PlayerPrefs::HasKey(PrefKeys::SETNGS_QUALITY)) Settings::SetQualityOption(Quality::High);
    // The render system's quality also decides the finishing look: cameras that ask for it get it at
    // High only, so this one call is the post-processing switch as well.
    engine::render::RenderSystem::SetQuality(static_cast<int>(Settings::QualityOption()));
    engine::Engine::Current().SetTargetFrameRate(kTargetFrameRate);
}
