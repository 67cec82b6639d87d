// Stand-ins until the world map lands; removed by it.
#include "menus/map/world_move.h"
#include "ui/paginator_control.h"

// Gives the hub and the pager bodies that mostly do nothing. Instance and Existing return null
// whatever SetInstance was given, so callers that test the hub take their no-hub path. Only
// ActualWorld does real work: its checked at() throws when worldIndex is out of range.
WorldMove* WorldMove::Instance() { return nullptr; }
WorldMove* WorldMove::Existing() { return nullptr; }
void WorldMove::SetInstance(WorldMove*) {}
World& WorldMove::ActualWorld() { return worlds.at(static_cast<size_t>(worldIndex)); }
void WorldMove::MoveIndex(bool) {}
void WorldMove::EnterWorld() {}
void WorldMove::ExitWorld() {}
void WorldMove::WorldScreen() {}
void WorldMove::CharScreen() {}
void WorldMove::CamScreen() {}
void WorldMove::LojaScreen() {}
void WorldMove::CallStageInfo(int32_t, int32_t) {}
void WorldMove::ShowTutorialStage() {}
void WorldMove::OnChangeOfTela() {}
void PaginatorControl::PaginatorIntro() {}
void PaginatorControl::PaginatorShow(bool) {}
void PaginatorControl::ButtonsInteractive(bool) {}
void PaginatorControl::ChangeTela(int32_t) {}
void PaginatorControl::ChangeIndex(int32_t) {}
