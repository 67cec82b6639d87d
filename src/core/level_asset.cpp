/*
 * Reads a level's design data from content and moves its progress between memory and one line of
 * text in the save store. The order for a change is load, set, save: saving writes all six
 * numbers, so those never loaded would go out with their initial values. The getters that reload
 * discard changes not yet saved. CanBePlayed builds the unlock rule from the records of the levels
 * before this one.
 */
#include "core/level_asset.h"

#include <algorithm>
#include <charconv>

#include "core/player_prefs.h"
#include "core/world_database.h"

using Ledgerwick::PlayerPrefs;

void engine::Codec<ChallengeStruct>::Read(const YAML::Node& n, ChallengeStruct& out, LoadContext& ctx) {
    // The short form has no name, so out.Name stays as it was; the first item fills Type and the
    // second Goal.
    if (n.IsSequence()) {
        if (n.size() != 2) ctx.Fail("expected a challenge as [KIND, goal]");
        ReadValue(n[0], out.Type, ctx);
        ReadValue(n[1], out.Goal, ctx);
        return;
    }
    ReadRecord(n, &out, InfoOf<ChallengeStruct>(), ctx);
}

void LevelAsset::Describe(engine::Type<LevelAsset>& t) {
    // The placement fields note that they were written, so that the world database can check them.
    auto placed = [](int32_t LevelAsset::*member, unsigned bit) {
        // The member and the bit are captured by value because the reader outlives this call.
        // Content that writes id and chapter leaves 1 | 8 = 9 in written_.
        return [member, bit](LevelAsset& l, const YAML::Node& n, engine::LoadContext& ctx) {
            engine::ReadValue(n, l.*member, ctx);
            l.written_ |= bit;
        };
    };
    t.Custom("id", placed(&LevelAsset::id, kId));
    t.Custom("world", placed(&LevelAsset::world, kWorld));
    t.Custom("chapter", placed(&LevelAsset::chapter, kChapter));
    t.Custom("character", placed(&LevelAsset::character, kCharacter));
    t.Field("overrideUnlock", &LevelAsset::overrideUnlock);
    t.Field("isBonus", &LevelAsset::isBonus);
    t.Field("requiredCharacter", &LevelAsset::requiredCharacter);
    t.Field("scene", &LevelAsset::scene);
    t.Field("levelMood", &LevelAsset::levelMood);
    t.Field("challenges", &LevelAsset::challenges);
    t.Field("allowedParticles", &LevelAsset::allowedParticles);
    t.Field("storm", &LevelAsset::storm);
}

// Character comes before chapter: world 1, character 2, chapter 3, id 4 gives "w1c2c3l4". Existing
// saves are found by this text, so a new format or a moved level loses sight of its old record.
std::string LevelAsset::PrefSufix() const { return fmt::format("w{}c{}c{}l{}", world, character, chapter, id); }

namespace {

// Accepts exactly six whole numbers split by commas. "1,500,2" fails at the third piece, which
// lacks its comma, and a seventh number fails at the sixth, which has one. Spaces, empty pieces
// and values beyond 32 bits fail too. On failure out may be partly filled.
bool ParseRecord(std::string_view text, std::array<int32_t, 6>& out) {
    size_t start = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t comma = text.find(',', start);
        const bool last = i + 1 == out.size();
        if (last != (comma == std::string_view::npos)) return false;
        const std::string_view piece = text.substr(start, last ? std::string_view::npos : comma - start);
        auto r = std::from_chars(piece.data(), piece.data() + piece.size(), out[i]);
        if (r.ec != std::errc() || r.ptr != piece.data() + piece.size()) return false;
        start = comma + 1;
    }
    return true;
}

}  // namespace

void LevelAsset::LoadDataFromPrefs() {
    const std::string key = PrefSufix();
    const std::string text = PlayerPrefs::GetString(key, DefaultRecord);
    std::array<int32_t, 6> v{};
    if (!ParseRecord(text, v)) {
        engine::Error("The level record {} cannot be read ('{}'); the level counts as never played", key, text);
        v.fill(-1);
    }
    stageComplete = v[0];
    highscore = v[1];
    deaths = v[2];
    challengesPref = {v[3], v[4], v[5]};
}

void LevelAsset::SaveDataToPrefs() {
    // Without a change there is nothing to write, so a repeated call costs no store access.
    if (!isDirty) return;
    PlayerPrefs::SetString(PrefSufix(), fmt::format("{},{},{},{},{},{}", stageComplete, highscore, deaths,
                                                    challengesPref[0], challengesPref[1], challengesPref[2]));
    isDirty = false;
}

void LevelAsset::Change(int32_t& field, int32_t value) {
    if (field != value) isDirty = true;
    field = value;
}

int32_t LevelAsset::StageComplete() {
    LoadDataFromPrefs();
    return stageComplete;
}

void LevelAsset::SetStageComplete(int32_t v) {
    // The change is judged before the clamp: writing 5 over a 1 marks the record changed.
    if (stageComplete != v) isDirty = true;
    stageComplete = std::clamp(v, -1, 1);
}

bool LevelAsset::IsComplete() { return StageComplete() == 1; }
bool LevelAsset::IsUnlocked() { return StageComplete() >= 0; }

bool LevelAsset::CanBePlayed() {
    if (overrideUnlock) return true;
    LoadDataFromPrefs();
    if (stageComplete >= 0) return true;
    if (isBonus) {
        LevelAsset* before = this;
        // Three steps back, each needing all three stars: a bonus level in fourth place checks the
        // third, second and first. Running out of earlier levels means locked.
        for (int i = 0; i < 3; ++i) {
            before = WorldDatabaseExtensions::PeekPrevious(*before);
            if (!before || before->Stars() < 3) return false;
        }
        return true;
    }
    LevelAsset* previous = WorldDatabaseExtensions::PeekPrevious(*this);
    if (!previous) return false;
    if (previous->IsComplete()) return true;
    // An unfinished bonus level does not block the way: if level 4 is a bonus, level 5 opens once
    // level 3 is complete.
    if (!previous->isBonus) return false;
    LevelAsset* beforeBonus = WorldDatabaseExtensions::PeekPrevious(*previous);
    return beforeBonus && beforeBonus->IsComplete();
}

int32_t LevelAsset::Stars() {
    LoadDataFromPrefs();
    int32_t stars = 0;
    for (int32_t i = 0; i < 3; ++i)
        if (ChallengeComplete(i)) ++stars;
    return stars;
}

void LevelAsset::SetHighScore(int32_t v) { Change(highscore, v); }
void LevelAsset::SetDeaths(int32_t v) { Change(deaths, v); }

int32_t LevelAsset::GetChallenge(int32_t challengeIndex) const {
    // An index outside 0..2 goes to the nearest slot: 5 reads slot 2 and -1 reads slot 0.
    return challengesPref[static_cast<size_t>(std::clamp(challengeIndex, 0, 2))];
}

void LevelAsset::SetChallenge(int32_t challengeIndex, int32_t value) {
    Change(challengesPref[static_cast<size_t>(std::clamp(challengeIndex, 0, 2))], value);
}

// Judges the result in memory, so load first, as Stars does. A negative result means none
// recorded, and a slot without a matching challenge earns no star. With a goal of 60, a TIME of 60
// passes and 61 fails; a COMBO needs 60 or more. BEAT ignores the goal.
bool LevelAsset::ChallengeComplete(int32_t challengeIndex) const {
    const int32_t i = std::clamp(challengeIndex, 0, 2);
    const int32_t r = challengesPref[static_cast<size_t>(i)];
    if (r < 0 || i >= static_cast<int32_t>(challenges.size())) return false;
    const ChallengeStruct& c = challenges[static_cast<size_t>(i)];
    switch (c.Type) {
        case ChallengeType::TIME:
        case ChallengeType::STOP:
            return r <= c.Goal;
        case ChallengeType::COMBO:
            return r >= c.Goal;
        case ChallengeType::BEAT:
            return r > 0;
    }
    return false;
}

std::string LevelAsset::ToString() const {
    return fmt::format("LevelAsset Info || World = {} | Character = {} | Chapter = {} | ID = {}", world, character,
                       chapter, id);
}
