// Placeholder bodies until combos, victory, the king, the balloon and the voice lines land. Removed
// by the code that builds them.
#include "level/hud/balloon_script.h"
#include "level/hud/combo_counter.h"
#include "level/hud/king_control.h"
#include "level/hud/victory_control.h"
#include "level/knight/knight_lines.h"

// Each body here is empty but still has to be defined, because code that calls these methods
// through their headers would not link without one. The Describe bodies register nothing, so no
// field or operation of these types is announced to the engine.
void ComboCounter::Describe(engine::Type<ComboCounter>&) {}
void ComboCounter::OnFirstRun() {}
void ComboCounter::Combo(engine::Collider&) {}
// VictoryControl::FinishLevel calls this and then SortComboList before it reads highCombo and
// comboList. With both bodies empty, it reads whatever the counter already holds.
void ComboCounter::EndCombo() {}
void ComboCounter::SortComboList() {}
void ComboCounter::ResetCombo() {}
void ComboBanner::Describe(engine::Type<ComboBanner>&) {}
void ComboBanner::CompareCombo(int32_t) {}
void ComboBanner::BannerUp() {}
void ComboBanner::BannerDown() {}
void KingControl::Describe(engine::Type<KingControl>&) {}
void KingControl::ShowKing(KingMood) {}
// Also called when a level finishes; nothing happens on screen.
void KingControl::HideKing() {}
void KingControl::ShowAdviceKing() {}
void KingControl::HideAdviceKing() {}
void BalloonScript::Describe(engine::Type<BalloonScript>&) {}
void BalloonScript::SaySentence(SentenceType) {}
void KnightLines::Describe(engine::Type<KnightLines>&) {}
void KnightLines::PlaySound(SoundTrigger, bool) {}
void VictoryControl::Describe(engine::Type<VictoryControl>&) {}
void VictoryControl::FinishLevel() {}
void VictoryControl::VictoryScreen() {}
void VictoryControl::ResetScreen() {}
void VictoryControl::WinShare() {}
void GameChallenges::Describe(engine::Type<GameChallenges>&) {}
void GameChallenges::Refresh() {}
void GameChallenges::Activate(bool, bool) {}
void Fireworks::Describe(engine::Type<Fireworks>&) {}
void Fireworks::ActivateFireworks() {}
