#include "app/game.h"

#include <SDL.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "app/register.h"
#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "core/world_database.h"
#include "engine/assets/assets.h"
#include "engine/core/config.h"
#include "engine/core/folders.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/sdl_events.h"
#include "engine/scene/loader.h"
#include "platform/push_service.h"
#include "platform/system_notification.h"

namespace app {

namespace fs = std::filesystem;

std::string FindContent() {
    if (const char* env = std::getenv("BRACKENHOLT_CONTENT"); env && *env) return env;
    std::string base;
    if (char* p = SDL_GetBasePath()) {
        base = p;
        SDL_free(p);
    }
    for (fs::path dir = base.empty() ? fs::current_path() : fs::path(base); !dir.empty(); dir = dir.parent_path()) {
        if (fs::exists(dir / "content" / "build.yaml")) return (dir / "content").string();
        if (dir == dir.parent_path()) break;
    }
    if (fs::exists("content/build.yaml")) return "content";
    return {};
}

namespace {

// The services of the whole run (games service, clock, ads, dialogs, banners) come from one
// template, whatever scene the game starts in; copies placed in scenes remove themselves.
void SpawnServices(engine::World& world) {
    if (engine::Object* o = engine::SceneLoader::Spawn(engine::Template{"services"})) world.KeepAcrossLoads(*o);
}

}  // namespace

struct Game::Impl {
    std::unique_ptr<Platform> platform;
};

Game::Game(Options options, engine::Clock& clock, Display display)
    : options_(std::move(options)), clock_(clock), display_(display), impl_(std::make_unique<Impl>()) {}

Game::~Game() { Close(); }

bool Game::Start() {
    const std::string content = FindContent();
    if (content.empty()) {
        engine::Error("cannot find the game's content folder (a 'content' folder with build.yaml)");
        return false;
    }
    engine::Folders::SetContent(content);
    engine::Assets::SetRoot(content);
    try {
        engine::Config::Load(content + "/settings.yaml");
    } catch (const std::exception& e) {
        engine::Error("{}", e.what());
        return false;
    }
    for (auto& s : options_.sets) engine::Config::Override(s);
    if (!engine::Folders::SetData(options_.dataDir.empty() ? engine::Folders::DefaultData() : options_.dataDir))
        return false;

    const uint64_t seed = options_.seedGiven
                              ? options_.seed
                              : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Random::Seed(seed, options_.seedGiven);

    engine_ = std::make_unique<engine::Engine>(clock_);
    RegisterTypes();
    impl_->platform = InstallSystems(*engine_, options_.width, options_.height, display_ == Display::Offscreen);
    if (!impl_->platform) return false;

    engine::World& world = engine_->world();
    engine::SceneLoader::Install(world);
    std::vector<std::string> build;
    try {
        YAML::Node list = engine::SceneLoader::File("build.yaml")["scenes"];
        if (!list || !list.IsSequence())
            throw engine::ContentError(content + "/build.yaml: expected 'scenes:', a list of scene files");
        for (auto n : list) build.push_back(n.as<std::string>());
    } catch (const std::exception& e) {
        engine::Error("{}", e.what());
        return false;
    }
    world.SetBuild(build);

    std::string first = options_.scene;
    if (!options_.level.empty()) first = options_.level;
    if (first.empty()) first = fs::path(world.ScenePathByBuildIndex(0)).stem().string();
    if (world.BuildIndexOf(first) < 0) {
        engine::Error("no scene '{}' in the build (content/build.yaml)", first);
        return false;
    }
    if (!options_.level.empty()) ChooseLevel(options_.level);
    // The first scene is built now, so a broken one stops the start with its message.
    if (!world.LoadSceneNow(first)) return false;
    if ((!options_.level.empty() || first == "Tutorial") && world.BuildIndexOf("LevelBase") >= 0)
        if (!world.LoadSceneNow("LevelBase", engine::LoadMode::Additive)) return false;
    SpawnServices(world);
    // A save that cannot be written is kept in memory and tried again; the player is told once.
    Ledgerwick::PlayerPrefs::OnWriteFailed([](const std::string& reason) {
        std::string why = reason;
        if (!why.empty()) why[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(why[0])));
        platform::ShowSystemNotification(
            {"Your progress could not be saved", why + ": the game tries again at every save."}, {});
    });
    return true;
}

void Game::ChooseLevel(const std::string& key) {
    LevelAsset* found = WorldDatabase::FindLevelByScene(key);
    if (!found) {
        engine::Warn("level '{}' has no record in the world database; it plays as a stray scene", key);
        return;
    }
    WorldDatabase::SetCurrentLevel(found);
    // A save that has chosen no character yet plays the one the level needs, as a player who came to the
    // level through the chapters would: he has met the character's introduction on the character's first
    // level, and only there is it shown. (It holds the game a moment, which moves the traps' rhythm
    // against the run's start.)
    if (!Ledgerwick::PlayerPrefs::HasKey("Character")) {
        PrefKeys::SetActiveCharacter(found->RequiredCharacter());
        if (found->ParentChapter() != 0 || found->Id() != 1) PrefKeys::SetCharacterFirstUse(false);
    }
}

void Game::Frame(bool draw) { engine_->Frame(draw); }

void Game::Close() {
    if (closed_ || !engine_) return;
    closed_ = true;
    // Closing pauses, unloads the scenes (whose last words may still go into the store), then saves.
    engine_->SetPaused(true);
    Ledgerwick::PlayerPrefs::OnWriteFailed({});
    engine_->Shutdown();
    Ledgerwick::PlayerPrefs::Save();
    impl_->platform.reset();
}

int Game::Width() const { return engine::SdlEvents::ScreenWidth(); }
int Game::Height() const { return engine::SdlEvents::ScreenHeight(); }

bool Game::Screenshot(const std::string& path) {
    return impl_->platform && impl_->platform->Screenshot(*engine_, path);
}

}  // namespace app
