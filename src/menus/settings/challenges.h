#pragma once
// Three daily challenge slots, each with the kind of challenge it holds and the day it runs out, kept
// in the save store. An expired slot draws a new kind for the next day.
#include <array>
#include <cstdint>
#include <string>

#include "core/date_time.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

class Challenges : public engine::Component {
public:
    static constexpr int kSlots = 3;
    /// "challenge0" .. "challenge2": the kind, 1 to nOfChallenges.
    static std::string KindKey(int slot) { return "challenge" + std::to_string(slot); }
    /// "challengeDate0" ..: the expiry as the text of its 64-bit form.
    static std::string DateKey(int slot) { return "challengeDate" + std::to_string(slot); }

    std::array<int32_t, kSlots> challenges{};
    /// How many kinds of challenge there are.
    int32_t nOfChallenges = 1;
    std::array<core::DateTime, kSlots> expireDate{};

    /// Renews the slots that have run out and fills the empty ones.
    void CheckIfCompleted();

    static void Describe(engine::Type<Challenges>& t);

protected:
    void OnFirstRun() override { CheckIfCompleted(); }
};
