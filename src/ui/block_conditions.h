#pragma once
// Conditions that hold a button back: small shared records chosen in content, each checked against a
// character's name. A button pairs a condition with a character and may invert it.
#include <memory>
#include <string>

#include "core/characters.h"
#include "engine/scene/codec.h"
#include "engine/scene/type.h"

namespace Torvane::BlockConditions {

class Condition {
public:
    virtual ~Condition() = default;
    /// `character` is a member name of Characters ("Jester"); some conditions ignore it.
    virtual bool Check(const std::string& character) const = 0;
};

/// The named character is the player's.
class CharacterBought : public Condition {
public:
    bool Check(const std::string& character) const override;
};

/// The named character is the active one.
class CharacterSelected : public Condition {
public:
    bool Check(const std::string& character) const override;
};

/// Nowhere to go back to: no checkpoint reached in this run, or no checkpoint credit left outside the
/// tutorial. The name is not used.
class CheckpointCondition : public Condition {
public:
    bool Check(const std::string& character) const override;
};

/// Reads a condition record: a file whose `kind` names the condition ("CharacterSelected"). The game's
/// three live under records/BlockConditions/.
std::shared_ptr<Condition> LoadCondition(const std::string& fullPath);

/// One entry of a button's list.
class CharacterCondition {
public:
    Characters character = Knight;
    std::shared_ptr<Condition> condition;
    bool invertCondition = false;

    /// The condition on the character's name, flipped when inverted; false without a condition.
    bool Check() const;

    static void Describe(engine::Type<CharacterCondition>& t);
};

/// The character whose member name is `name` ("IronJester"); false for any other text.
bool CharacterFromName(const std::string& name, Characters& out);

}  // namespace Torvane::BlockConditions
