/*
 * Shows one stock value and pulses when it changes. OnCreate turns qtdToUpdate into a reader
 * function, UpdateValue, and shows the first reading; OnEnable then starts the repeating Refresh
 * through Init. Each Refresh compares a new reading with old, the value shown last, which the
 * polling loop and UpdateNow share.
 */
#include "ui/update_quantity.h"

#include <fmt/format.h>

#include "core/inventory_script.h"
#include "core/player_prefs.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "menus/characters/character_change.h"
#include "ui/animations.h"

void UpdateQuantity::Describe(engine::Type<UpdateQuantity>& t) {
    t.Field("qtdToUpdate", &UpdateQuantity::qtdToUpdate);
    t.Field("frequency", &UpdateQuantity::frequency);
    t.Field("chars", &UpdateQuantity::chars);
    t.Field("charImg", &UpdateQuantity::charImg);
    t.Operation("UpdateNow", &UpdateQuantity::UpdateNow);
    t.Operation("Stop", &UpdateQuantity::Stop);
}

void UpdateQuantity::OnCreate() {
    if (!textBox) textBox = object().Get<engine::widgets::Label>();
    switch (qtdToUpdate) {
        case Products::Coin:
            UpdateValue = [] { return InventoryScript::Coin(); };
            break;
        case Products::Checkpoint:
            UpdateValue = [] { return int64_t(InventoryScript::Checkpoint()); };
            break;
        case Products::Star:
            UpdateValue = [] { return int64_t(Ledgerwick::PlayerPrefs::GetInt("totalStarsEarned")); };
            break;
        case Products::SkipLevel:
            UpdateValue = [] { return int64_t(InventoryScript::SkipStage()); };
            break;
        case Products::PowerSlow:
            UpdateValue = [] { return int64_t(InventoryScript::slow); };
            break;
        case Products::PowerShield:
            UpdateValue = [] { return int64_t(InventoryScript::shield); };
            break;
        case Products::PowerFast:
            UpdateValue = [] { return int64_t(InventoryScript::fast); };
            break;
        case Products::PowerTeleport:
            UpdateValue = [] { return int64_t(InventoryScript::teleport); };
            break;
        // The active character's picture; its identity counts as the value, so a change of character
        // is a change the counter sees.
        case Products::Character:
            if (!charImg) charImg = object().Get<engine::widgets::Image>();
            UpdateValue = [this]() -> int64_t {
                const int index = CharacterChange::ActiveCharIndex();
                // An index outside chars reads as 0 and leaves the picture as it was; with three
                // sprites, 0 to 2 are valid.
                if (index < 0 || index >= static_cast<int>(chars.size())) return 0;
                const auto& picture = chars[static_cast<size_t>(index)];
                if (charImg) charImg->SetSprite(picture);
                return static_cast<int64_t>(reinterpret_cast<intptr_t>(picture.get()));
            };
            break;
        default:
            // UpdateValue stays empty here, so the counter starts at 0 and Refresh keeps reusing
            // old.
            engine::Error("{}: Missing update type!", Path());
            break;
    }
    // Taking the first reading as old means the first refresh pulses only if the value has changed
    // since creation.
    old = UpdateValue ? UpdateValue() : 0;
    Show(old);
    if (frequency <= 0) SetEnabled(false);
}

void UpdateQuantity::Show(int64_t v) {
    if (textBox) textBox->SetText(fmt::format("{}", v));
}

void UpdateQuantity::OnEnable() { Init(); }
void UpdateQuantity::OnDisable() { Stop(); }

void UpdateQuantity::Init() {
    // A second call while polling does nothing, so there is one loop at a time; Stop clears both
    // marks so that Init can start again.
    if (updater || isUpdating_ || frequency <= 0) return;
    isUpdating_ = true;
    updater = StartRoutine(Refresh(true));
}

void UpdateQuantity::Stop() {
    if (!isUpdating_) return;
    isUpdating_ = false;
    // This also ends a pulse or an UpdateNow refresh still under way.
    StopAllRoutines();
    updater = {};
}

// Can run beside the polling loop. If old is 10 and the stock is 15, whichever refresh sees it
// first pulses and sets old to 15, so the other does not pulse again.
void UpdateQuantity::UpdateNow() { StartRoutine(Refresh(false)); }

engine::Routine UpdateQuantity::Refresh(bool repeat) {
    do {
        const int64_t v = UpdateValue ? UpdateValue() : old;
        if (v != old) {
            Animate(transform());
            old = v;
        }
        Show(v);
        co_await engine::GameSeconds(frequency);
    } while (repeat);
}

void UpdateQuantity::Animate(engine::Transform& target) {
    // The setter keeps this pointer after Animate has returned, so target must outlive the pulse.
    // The routine belongs to this component even when target is another object's transform, so
    // Stop ends it as well.
    engine::Transform* tr = &target;
    StartRoutine(Animations::VectorPingPong(
        *this, [tr](glm::vec3 s) { tr->SetLocalScale(s); }, glm::vec3(1), glm::vec3(1.1f), 1, 0, false));
}
