// Stand-ins until level selection lands; removed by it.
#include "menus/levels/guided_tour.h"
#include "menus/levels/level_script.h"
#include "menus/levels/stage_info_script.h"

bool LevelScript::overrideUnlock() const { return false; }
bool LevelScript::isBonus() const { return false; }
void LevelScript::Interact() {}
void LevelScript::Enter() {}
void LevelScript::Evaluate() {}
void LevelScript::Lock(std::shared_ptr<engine::render::Sprite>) {}
void LevelScript::Unlock() {}
void LevelScript::VerifyCanEnterLevel() {}
void StarCounter::EvaluateStages() {}
StageInfoScript* StageInfoScript::Instance() { return nullptr; }
void StageInfoScript::SetIsOpen(bool) {}
void StageInfoScript::OpenStageInfo(LevelAsset*) {}
void StageInfoScript::OpenStageInfo(LevelAsset*, const std::string&) {}
void StageInfoScript::Close() {}
void StageInfoScript::StopGoLevel() {}
GuidedTour* GuidedTour::Instance() { return nullptr; }
bool GuidedTour::Touring() { return false; }
void GuidedTour::SetIsTouring(bool) {}
void GuidedTour::PlayKingSound() {}
