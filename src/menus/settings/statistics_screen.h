#pragma once
// The statistics tab of the settings: the player's lifetime totals, filled each time it shows, and two
// numbers made up for a laugh.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/label.h"

class StatisticsScreen : public engine::Component {
public:
    using Text = engine::Ref<engine::widgets::Label>;
    Text txtDistance, txtJumps, txtDoubleJumps, txtStops, txtDeaths, txtAirDeaths, txtPowerUpsUsed, txtHighestCombo,
        txtCoinsEarned, txtCoinsSpent, txtStars, txtCheckpointsPassed, txtUnlockedLevels, txtTimesPlayed,
        txtPowerBallNumber, txtAttacksByGoat;

    static void Describe(engine::Type<StatisticsScreen>& t);

protected:
    void OnEnable() override;
};
