/*
 * Shows the one-line banner and plays amount banners one after another. The static calls go to the
 * single kept owner and do nothing before it exists. IncrementConsumable queues a closure, OnFrame
 * starts SlowUpdate when something waits, and that routine holds each next banner back until
 * OnFinishIncrement reports the current one done.
 */
#include "ui/pop_up_script.h"

#include "core/inventory_script.h"
#include "engine/scene/scene.h"

void PopUpScript::Describe(engine::Type<PopUpScript>& t) {
    t.Field("popUpBanner", &PopUpScript::popUpBanner);
    t.Field("popUpBannerScript", &PopUpScript::popUpBannerScript);
    t.Field("bannerMsg", &PopUpScript::bannerMsg);
    t.Field("BannerSpeed", &PopUpScript::BannerSpeed);
    t.Field("incrementBanners", &PopUpScript::incrementBanners);
    t.Operation("Teste", &PopUpScript::Teste);
}

void PopUpScript::OnCreate() {
    if (instance_ && instance_.Get() != this) {
        removing_ = true;
        object().Destroy();
    } else {
        instance_ = this;
        // Detached first, so that the kept object doesn't hang on a parent that a scene load may
        // remove.
        if (object().Parent()) object().SetParent(nullptr);
        engine::World::Current().KeepAcrossLoads(object());
    }
    // Runs for an owner that removes itself too, so the one created last sets the shared speed.
    bannerSpeed = BannerSpeed;
    SetBannerOpen(false);
}

void PopUpScript::SetBannerOpen(bool open) {
    if (!popUpBannerScript) return;
    if (open) {
        // Both are switched on before Begin, because an earlier sequence ends by disabling them.
        popUpBannerScript->SetEnabled(true);
        if (popUpBanner) popUpBanner->SetEnabled(true);
        popUpBannerScript->Begin();
    } else {
        popUpBannerScript->SetEnabled(false);
        if (popUpBanner) popUpBanner->SetEnabled(false);
        popUpBannerScript->Reset();
    }
}

void PopUpScript::ShowPopBanner(const std::string& _msg) {
    PopUpScript* self = Instance();
    if (!self) return;
    self->SetBannerOpen(true);
    if (self->bannerMsg) self->bannerMsg->SetText(_msg);
}

void PopUpScript::IncrementConsumable(ConsumableType _type, int _amount) {
    PopUpScript* self = Instance();
    if (!self) return;
    const Increment* entry = nullptr;
    for (auto& e : self->incrementBanners)
        if (e.type == _type) {
            entry = &e;
            break;
        }
    // A type with no entry in incrementBanners shows no banner; of duplicates, the first entry
    // counts.
    if (!entry) return;
    int64_t value = 0;
    switch (_type) {
        case ConsumableType::Coin:
            value = InventoryScript::Coin();
            break;
        case ConsumableType::Checkpoint:
            value = InventoryScript::Checkpoint();
            break;
        case ConsumableType::SkipStage:
            value = InventoryScript::SkipStage();
            break;
        case ConsumableType::Slow:
            value = InventoryScript::slow;
            break;
        case ConsumableType::Shield:
            value = InventoryScript::shield;
            break;
        case ConsumableType::Fast:
            value = InventoryScript::fast;
            break;
        case ConsumableType::Teleport:
            value = InventoryScript::teleport;
            break;
        default:
            return;
    }
    engine::Ref<IncrementBannerScript> banner = entry->incrementScript;
    // Amount and total are fixed now, while the speed is read at play. With 10 coins and two gains
    // of 5, the queued totals are 15 and 20, even if both banners play later.
    self->IncrementSequence.push_back([banner, _amount, value] {
        if (banner) banner->Init(_amount, value, bannerSpeed);
    });
}

void PopUpScript::Teste(int tes) { IncrementConsumable(ConsumableType::Coin, tes); }

void PopUpScript::OnFrame(float) {
    if (removing_) return;
    // The handle keeps a second routine from draining the same queue; SlowUpdate clears it at its
    // end.
    if (!IncrementSequence.empty() && !slowUpdate) slowUpdate = StartRoutine(SlowUpdate());
}

engine::Routine PopUpScript::SlowUpdate(float) {
    while (!IncrementSequence.empty()) {
        auto action = std::move(IncrementSequence.front());
        IncrementSequence.pop_front();
        action();
        // Shared, so the flag lives as long as the listener or the wait still holds it.
        auto finished = std::make_shared<bool>(false);
        IncrementBannerScript::OnFinishIncrement.Add(this, std::function<void()>([finished] { *finished = true; }));
        co_await engine::WaitUntil([finished] { return *finished; });
    }
    slowUpdate = {};
}
