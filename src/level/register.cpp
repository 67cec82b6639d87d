#include "level/register.h"

#include "core/data_asset.h"
#include "engine/scene/type.h"
#include "level/hud/balloon_script.h"
#include "level/hud/combo_counter.h"
#include "level/hud/king_control.h"
#include "level/hud/victory_control.h"
#include "level/hud/victory_showcase.h"
#include "level/knight/knight_lines.h"

namespace level {

void RegisterLevelTypes() {
    auto& r = engine::TypeRegistry::Get();

    // Combos, victory and scoring, the king, the knight's voice and balloon.
    r.Enum<KingMood>("KingMood", {{"Die", 0}, {"Stop", 1}, {"Combo", 2}, {"Victory", 3}});
    r.Enum<SentenceType>("SentenceType",
                         {{"None", 0}, {"Combo", 1}, {"Death", 2}, {"Generic", 3}, {"Run", 4}, {"Win", 5}});
    r.Enum<KnightLines::SoundTrigger>("KnightLines.SoundTrigger",
                                      {{"Stop", 0}, {"Jump", 1}, {"Combo", 2}, {"Win", 3}, {"Die", 4}, {"GO", 5}});
    r.Record<ChallengesPlaces>("ChallengesPlaces");
    r.Record<KingControl::King>("KingControl.King");
    r.Record<AudioClipList>("AudioClipList");
    r.Record<boolArray>("boolArray");
    r.Record<DataHolder>("DataHolder");
    r.Record<KnightAudios>("KnightAudios");
    core::RegisterDataAsset<KnightAudios>();
    r.Component<ComboCounter>("ComboCounter");
    r.Component<ComboBanner>("ComboBanner");
    r.Component<VictoryControl>("VictoryControl");
    r.Component<GameChallenges>("GameChallenges");
    r.Component<Fireworks>("Fireworks");
    r.Component<KingControl>("KingControl");
    r.Component<KnightLines>("KnightLines");
    r.Component<BalloonScript>("BalloonScript");
    r.Component<VictoryShowcase>("VictoryShowcase");
}

}  // namespace level
