/*
 * Counts ad requests per place and, when an ad is due, starts a static one or a video; otherwise
 * it releases the waiting callbacks at once. Callbacks gather in one list shared by both places,
 * and a close empties the whole list, whoever asked for the ad that closed. The ad driver reports
 * that close through OnAdClosed.
 */
#include "services/ad_controller.h"

#include <algorithm>

#include "core/inventory_script.h"
#include "services/ad_script.h"

void AdController::CallAdvert(AdvertPlace place, std::function<void(bool)> onAdClosed) {
    if (!onAdClosed) onAdClosed = [](bool) {};
    // Each callback runs once even when a close comes while another is being released.
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(onAdClosed));
    // Added before the rules run, because a request with no ad due is released inside the calls
    // below.
    OnClosed.Add([pending](bool v) {
        if (auto f = std::move(*pending)) {
            *pending = {};
            f(v);
        }
    });
    if (place == AdvertPlace::Loading)
        CallLoading();
    else
        CallGameplay();
}

void AdController::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    checkpointHook_ = InventoryScript::OnCheckpointUsed.Add([] { DecreaseGameplayCount(); });
}

void AdController::Reset() {
    state_ = {};
    // Callbacks still waiting are dropped without being run.
    OnClosed.Clear();
    if (initialized_) InventoryScript::OnCheckpointUsed.Remove(checkpointHook_);
    initialized_ = false;
    shows_ = {};
}

AdController::AdvertTime AdController::FrequencyCondition(AdvertPlace place) {
    if (place == AdvertPlace::Gameplay) {
        const int32_t limit = state_.creditUsed ? FREQ_GAMEPLAY_CREDIT : FREQ_GAMEPLAY;
        // The count already includes the current request: at a limit of 4, requests 1 to 4 are
        // released at once and the fifth shows an ad, unless spent checkpoints have lowered the
        // count.
        if (state_.countGameplay > limit) return AdvertTime::Now;
        if (state_.countGameplay == limit) return AdvertTime::NextCall;
        return AdvertTime::No;
    }
    if (state_.countLoading == FREQ_LOADING) return AdvertTime::NextCall;
    if (state_.countLoading > FREQ_LOADING) return AdvertTime::Now;
    return AdvertTime::No;
}

void AdController::CallGameplay() {
    ++state_.countGameplay;
    if (FrequencyCondition(AdvertPlace::Gameplay) != AdvertTime::Now) {
        End();
        return;
    }
    // Three static ads, then one video: the ratio count reaches 4 on the fourth show, and goes
    // back to 0 after the video.
    if (++state_.countRatioGameplay <= SVRATIO_GAMEPLAY) {
        ShowStatic();
    } else {
        ShowVideo();
        state_.countRatioGameplay = 0;
    }
    state_.countGameplay = 0;
    state_.creditUsed = false;
}

void AdController::CallLoading() {
    ++state_.countLoading;
    if (FrequencyCondition(AdvertPlace::Loading) != AdvertTime::Now) {
        End();
        return;
    }
    // The other way round here: two videos, then one static ad.
    if (++state_.countRatioLoading <= VSRATIO_LOADING) {
        ShowVideo();
    } else {
        ShowStatic();
        state_.countRatioLoading = 0;
    }
    state_.countLoading = 0;
}

void AdController::End() {
    // Callbacks added while these run (a caller asking again at once) wait for the next close.
    engine::Event<bool> releasing = std::move(OnClosed);
    OnClosed = {};
    releasing.Raise(true);
}

void AdController::OnAdClosed(bool wasReward) {
    End();
    if (wasReward) {
        state_.creditUsed = true;
        DecreaseGameplayCount();
    }
}

// Stops at 0, so spent checkpoints cannot be saved up against later requests.
void AdController::DecreaseGameplayCount() { state_.countGameplay = std::clamp(state_.countGameplay - 1, 0, 5); }

void AdController::ShowStatic() {
    if (shows_.showStatic)
        shows_.showStatic();
    else
        AdScript::Instance().ShowStatic();
}

void AdController::ShowVideo() {
    if (shows_.showVideo)
        shows_.showVideo();
    else
        AdScript::Instance().ShowVideo();
}
