#include "level/knight/knight_model.h"

#include <utility>

#include "core/player_prefs.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"
#include "level/hub/ingame_manager.h"
#include "level/knight/player_script.h"

// ---- Lost limbs ----

void LimbManager::Describe(engine::Type<LimbManager>& t) {
    t.Field("knightType", &LimbManager::knightType).Field("Limbs", &LimbManager::Limbs);
}

void LimbManager::OnFirstRun() {
    anim = object().GetInChildren<engine::Animator>(true);
    limbCount = knightType == type::BlackKnight ? 6 : 1;
    if (knightType == type::BlackKnight)
        PlayerScript::OnHit.Add(this, &LimbManager::BKLimbDeduction);
    else
        PlayerScript::OnHit.Add(this, &LimbManager::IJLimbDeduction);
    PlayerScript::OnReset.Add(this, &LimbManager::LimbReset);
    if (auto* a = anim.Get()) a->SetFloat("LimbCount", static_cast<float>(limbCount));
}

void LimbManager::BKLimbDeduction() {
    limbCount -= 1;
    if (limbCount > 0) {
        if (limbCount < static_cast<int>(Limbs.size()))
            if (auto* limb = Limbs[limbCount].Get()) limb->SetActive(false);
        if (auto* a = anim.Get()) a->SetFloat("LimbCount", static_cast<float>(limbCount));
    }
}

void LimbManager::IJLimbDeduction() {
    limbCount -= 1;
    if (Limbs.size() < 2) return;
    engine::Object* whole = Limbs[0].Get();
    engine::Object* broken = Limbs[1].Get();
    if (whole && !whole->ActiveSelf()) {
        whole->SetActive(true);
        if (broken) broken->SetActive(false);
    }
}

void LimbManager::LimbReset() {
    if (limbCount > 0) return;
    if (knightType == type::BlackKnight) {
        limbCount = static_cast<int>(Limbs.size());
        for (auto& limb : Limbs)
            if (auto* l = limb.Get()) l->SetActive(true);
        if (auto* a = anim.Get()) a->SetFloat("LimbCount", static_cast<float>(limbCount));
        return;
    }
    if (Limbs.size() < 2) return;
    if (auto* whole = Limbs[0].Get()) whole->SetActive(false);
    if (auto* broken = Limbs[1].Get()) broken->SetActive(true);
}

// ---- One model of several ----

void KnightPicker::Describe(engine::Type<KnightPicker>& t) { t.Field("StartPos", &KnightPicker::StartPos); }

void KnightPicker::OnCreate() {
    // A desktop window has no orientation to unlock.
    const int active = Ledgerwick::PlayerPrefs::GetInt("Character");
    IngameManager* hub = IngameManager::Instance();
    player = hub ? hub->Player : engine::Ref<PlayerScript>();
    PlayerScript* knight = player.Get();
    if (!knight) return;
    glm::vec3 at{0};
    engine::RaycastHit hit;
    if (auto* start = StartPos.Get(); start && engine::Physics::Raycast(start->transform().Position(), {0, -1, 0}, 1e9f,
                                                                        engine::Physics::kAllLayers, hit))
        at = hit.point;
    knight->transform().SetPosition(at);
    const auto& children = knight->object().Children();
    if (active >= 0 && active < static_cast<int>(children.size())) children[active]->SetActive(true);
}

// ---- Inside out ----

void FlipNormals::OnFirstRun() {
    auto* skin = object().Get<engine::render::SkinnedMeshRenderer>();
    if (!skin || !skin->mesh) return;
    engine::render::Mesh& mesh = *skin->mesh;
    for (glm::vec3& n : mesh.normals) n = -n;
    // Every triangle's first two corners swapped: the winding reverses in every sub-mesh alike.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) std::swap(mesh.indices[i], mesh.indices[i + 1]);
    mesh.MarkChanged();
}
