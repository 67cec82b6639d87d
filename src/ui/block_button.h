#pragma once
// A button that makes itself inert while all of its conditions hold: a character's card while that
// character is already chosen or owned, the death panel's return to the flag while there is none to
// return to. It looks again when it is enabled and after every purchase in the coin store.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/binding.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "ui/block_conditions.h"

class BlockButton : public engine::Component {
public:
    /// The button on this object when not set.
    engine::Ref<engine::widgets::Button> button;
    std::vector<Torvane::BlockConditions::CharacterCondition> conditions;
    engine::Binding onBlock, onUnblock;

    bool IsBlocked() const { return isBlocked; }
    /// Checks every condition (all of them, in order) and blocks or unblocks when the result changed.
    void Refresh();
    virtual void Block();
    virtual void UnBlock();

    static void Describe(engine::Type<BlockButton>& t);

protected:
    void OnFirstRun() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The first-run step; the button is needed before the first refresh, which comes when enabled.
    virtual void FindParts();

    bool isBlocked = false;

private:
    bool found_ = false;
    engine::Event<>::Id purchase_ = 0;
};

/// The same, with a label that reads `blockedMsg` while blocked and its own text otherwise.
class BlockButtonWithMessage : public BlockButton {
public:
    std::string blockedMsg = "Owned";
    /// The first label on the button's object or its active children when not set.
    engine::Ref<engine::widgets::Label> text;
    std::string orignalMsg;

    void Block() override;
    void UnBlock() override;

    static void Describe(engine::Type<BlockButtonWithMessage>& t);

protected:
    void FindParts() override;
};
