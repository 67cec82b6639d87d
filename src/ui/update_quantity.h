#pragma once
// A counter of part of the player's stock on a label (or an image): it refreshes every `frequency`
// seconds of game time and pulses its object once for each change it sees.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

class UpdateQuantity : public engine::Component {
public:
    enum class Products {
        Coin = 0,
        Checkpoint = 1,
        Star = 2,
        Character = 3,
        SkipLevel = 4,
        PowerSlow = 5,
        PowerShield = 6,
        PowerFast = 7,
        PowerTeleport = 8
    };

    Products qtdToUpdate = Products::Coin;
    float frequency = 1;  ///< game seconds between refreshes; 0 or less: no polling
    std::vector<std::shared_ptr<engine::render::Sprite>> chars;
    engine::Ref<engine::widgets::Image> charImg;
    engine::Ref<engine::widgets::Label> textBox;

    static void Describe(engine::Type<UpdateQuantity>& t);

    /// One refresh now, then the routine waits `frequency` and ends.
    void UpdateNow();
    void Stop();
    void Init();
    /// One pulse of that transform's scale to 1.1 and back.
    void Animate(engine::Transform& target);
    bool isUpdating() const { return isUpdating_; }
    int64_t Shown() const { return old; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Refresh(bool repeat);
    void Show(int64_t v);

    int64_t old = 0;
    std::function<int64_t()> UpdateValue;
    bool isUpdating_ = false;
    engine::RoutineHandle updater;
};
