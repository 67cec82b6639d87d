/*
 * Builds one of three checks from a content record and runs it against a character. LoadCondition
 * picks the class from `kind`; CharacterCondition turns its enum value into a name, passes it on
 * and applies the inversion. The two character checks turn that name back into the enum, so
 * CharacterName and CharacterFromName must agree.
 */
#include "ui/block_conditions.h"

#include <fmt/format.h>

#include "core/inventory_script.h"
#include "engine/assets/assets.h"
#include "level/hub/ingame_manager.h"
#include "level/run/checkpoints.h"
#include "menus/characters/character_change.h"

namespace Torvane::BlockConditions {

// Compares against the names from Knight to ChubbyKnight only. `out` is left untouched when
// nothing matches, so test the result before reading it.
bool CharacterFromName(const std::string& name, Characters& out) {
    for (int c = Knight; c <= ChubbyKnight; ++c)
        if (name == CharacterName(c)) {
            out = static_cast<Characters>(c);
            return true;
        }
    return false;
}

bool CharacterBought::Check(const std::string& character) const {
    Characters c;
    return CharacterFromName(character, c) && InventoryScript::WasCharBought(c);
}

bool CharacterSelected::Check(const std::string& character) const {
    Characters c;
    return CharacterFromName(character, c) && CharacterChange::ActiveChar() == c;
}

bool CheckpointCondition::Check(const std::string&) const {
    IngameManager* hub = IngameManager::Instance();
    const bool reached = hub && hub->CheckPoints && hub->CheckPoints->CurrentCheckpoint() != glm::vec2(0);
    // No hub, no checkpoints object and a position of exactly (0, 0) all end here. Past this line
    // `hub` is known to be non-null.
    if (!reached) return true;
    return InventoryScript::Checkpoint() <= 0 && !hub->isTutorial;
}

std::shared_ptr<Condition> LoadCondition(const std::string& fullPath) {
    const YAML::Node n = engine::ReadYamlFile(fullPath);
    const YAML::Node kind = n.IsMap() ? n["kind"] : YAML::Node();
    const std::string name = kind && kind.IsScalar() ? kind.Scalar() : std::string();
    if (name == "CharacterBought") return std::make_shared<CharacterBought>();
    if (name == "CharacterSelected") return std::make_shared<CharacterSelected>();
    if (name == "CheckpointCondition") return std::make_shared<CheckpointCondition>();
    throw engine::ContentError(
        fmt::format("{}:{}: expected 'kind: CharacterBought', 'CharacterSelected' or 'CheckpointCondition'", fullPath,
                    (kind ? kind.Mark() : n.Mark()).line + 1));
}

bool CharacterCondition::Check() const {
    if (!condition) return false;
    // The comparison flips the answer when inverted: true != true gives false.
    return condition->Check(CharacterName(character)) != invertCondition;
}

void CharacterCondition::Describe(engine::Type<CharacterCondition>& t) {
    t.Field("character", &CharacterCondition::character);
    t.Field("condition", &CharacterCondition::condition);
    t.Field("invertCondition", &CharacterCondition::invertCondition);
}

}  // namespace Torvane::BlockConditions
