#pragma once
// One level: its design data (content) and its progress, kept in the save store under its own key.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/content_codecs.h"
#include "core/database.h"
#include "core/scene_field.h"

/// The kinds of star challenge; the victory stores the run's result for each.
enum class ChallengeType : int32_t {
    TIME = 0,   // run time in whole seconds, met at most Goal
    STOP = 1,   // stops of the run, met at most Goal
    COMBO = 2,  // highest combo, met at least Goal
    BEAT = 3,   // 1 once beaten
};

enum class LevelMoodType : int32_t { Morning = 0, Noon = 1, Dusk = 2, Night = 3, Bonus = 4 };

class ChallengeStruct {
public:
    ChallengeStruct() = default;
    ChallengeStruct(ChallengeType type, int32_t goal) : Type(type), Goal(goal) {}

    std::string Name;
    ChallengeType Type = ChallengeType::TIME;
    int32_t Goal = 0;

    static void Describe(engine::Type<ChallengeStruct>& t) {
        t.Field("Name", &ChallengeStruct::Name);
        t.Field("Type", &ChallengeStruct::Type);
        t.Field("Goal", &ChallengeStruct::Goal);
    }
};

namespace engine {
/// [KIND, goal] or {Name, Type, Goal}.
template <>
struct Codec<ChallengeStruct> {
    static void Read(const YAML::Node& n, ChallengeStruct& out, LoadContext& ctx);
};
}  // namespace engine

class LevelAsset : public Database::BaseDatabaseAsset {
public:
    /// The captions of the four kinds, in ChallengeType order.
    static inline const std::array<std::string, 4> challengeName = {"Time", "Stop", "Combo", "Beat the Level"};
    /// The saved value of a level never touched.
    static inline const std::string DefaultRecord = "-1,-1,-1,-1,-1,-1";

    LevelAsset() = default;
    explicit LevelAsset(int32_t id) : BaseDatabaseAsset(id) {}

    // ---- Design data (content). world, character and chapter follow from where the level stands in
    // the world database, which fills them when they are not written. ----
    int32_t world = 0;
    int32_t chapter = 0;
    int32_t character = 0;
    bool overrideUnlock = false;
    bool isBonus = false;
    int32_t requiredCharacter = 0;
    Utilities::SceneField scene;
    LevelMoodType levelMood = LevelMoodType::Morning;
    std::vector<ChallengeStruct> challenges;
    /// The weather effects of GameplayData::Particles that may appear, index for index (1 is rain).
    std::array<bool, 3> allowedParticles{};
    bool storm = false;

    /// Which of id, world, character and chapter content wrote (bits 0..3).
    unsigned Written() const { return written_; }

    // ---- Progress ----
    /// "w{world}c{character}c{chapter}l{id}".
    std::string PrefSufix() const;
    /// Replaces the six progress fields with the saved record (the default when absent, which the
    /// store then holds). A record that cannot be read is logged and taken as absent.
    void LoadDataFromPrefs();
    /// Puts the progress into the store's table when it changed; the file waits for the next Save.
    void SaveDataToPrefs();
    bool IsDirty() const { return isDirty; }

    /// -1 locked, 0 open, 1 complete. Reloads.
    int32_t StageComplete();
    /// Stored clamped to -1..1.
    void SetStageComplete(int32_t v);
    bool IsComplete();
    bool IsUnlocked();
    /// The unlock rule: override, an open record, three stars on the three levels before a bonus level,
    /// or the previous level complete (looking past an incomplete bonus level).
    bool CanBePlayed();
    /// Challenges met, 0..3. Reloads.
    int32_t Stars();

    // Without a reload: the values in memory.
    int32_t HighScore() const { return highscore; }
    void SetHighScore(int32_t v);
    int32_t Deaths() const { return deaths; }
    void SetDeaths(int32_t v);
    int32_t GetChallenge(int32_t challengeIndex) const;
    void SetChallenge(int32_t challengeIndex, int32_t value);
    bool ChallengeComplete(int32_t challengeIndex) const;

    bool OverrideUnlock() const { return overrideUnlock; }
    bool IsBonus() const { return isBonus; }
    int32_t RequiredCharacter() const { return requiredCharacter; }
    LevelMoodType LevelMood() const { return levelMood; }
    const Utilities::SceneField& Scene() const { return scene; }
    void SetScene(Utilities::SceneField s) { scene = std::move(s); }
    bool Storm() const { return storm; }
    void SetStorm(bool v) { storm = v; }
    std::array<bool, 3>& AllowedParticles() { return allowedParticles; }
    void SetAllowedParticles(std::array<bool, 3> v) { allowedParticles = v; }
    std::vector<ChallengeStruct>& Challenges() { return challenges; }
    const std::vector<ChallengeStruct>& Challenges() const { return challenges; }
    int32_t ParentWorld() const { return world; }
    int32_t ParentChapter() const { return chapter; }
    int32_t ParentCharacter() const { return character; }

    std::string ToString() const;

    static void Describe(engine::Type<LevelAsset>& t);

    enum WrittenField : unsigned { kId = 1, kWorld = 2, kCharacter = 4, kChapter = 8 };

private:
    bool isDirty = false;
    int32_t stageComplete = -2;
    int32_t highscore = -1;
    int32_t deaths = -1;
    std::array<int32_t, 3> challengesPref{-1, -1, -1};
    unsigned written_ = 0;

    void Change(int32_t& field, int32_t value);
};
