/*
 * Turns the knight's hits into visible armour loss and prepares his models. PlayerScript raises
 * OnHit and OnReset; LimbManager listens, hides or swaps parts, and passes a part that still shows
 * to LostPart::Shed. Shed builds a separate object from the part's current pose, which then falls,
 * shrinks and destroys itself with no tie back to the knight. KnightPicker and FlipNormals stand
 * apart from this and do their work once, at the start.
 */
#include "level/knight/knight_model.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/matrix_decompose.hpp>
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

// Six for the Black Knight, one for the others. The type None gets the second handler too, which
// with fewer than two Limbs does no more than lower the count.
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

namespace {

// Armour flies off backwards, away from where the knight is going.
glm::vec3 Away(const engine::Component& c) {
    const glm::vec3 f = c.transform().Forward();
    return glm::vec3(-f.x, 0, -f.z);
}

}  // namespace

// The new count is also the index of the part to lose: from 6, the first hit takes Limbs[5], the
// next Limbs[4], down to Limbs[1], while Limbs[0] stays on. Shed comes before SetActive(false),
// because the test in front of it needs the part still active.
void LimbManager::BKLimbDeduction() {
    limbCount -= 1;
    if (limbCount > 0) {
        if (limbCount < static_cast<int>(Limbs.size()))
            if (auto* limb = Limbs[limbCount].Get()) {
                if (limb->ActiveInHierarchy()) LostPart::Shed(*limb, Away(*this));
                limb->SetActive(false);
            }
        if (auto* a = anim.Get()) a->SetFloat("LimbCount", static_cast<float>(limbCount));
    }
}

// Limbs[0] is the part hidden until the blow and Limbs[1] the one worn before it, whatever the
// local names suggest. Once Limbs[0] is active, later hits change only the count.
void LimbManager::IJLimbDeduction() {
    limbCount -= 1;
    if (Limbs.size() < 2) return;
    engine::Object* whole = Limbs[0].Get();
    engine::Object* broken = Limbs[1].Get();
    if (whole && !whole->ActiveSelf()) {
        whole->SetActive(true);
        if (broken) {
            // The plate that breaks flies off as the cracked one shows.
            if (broken->ActiveInHierarchy()) LostPart::Shed(*broken, Away(*this));
            broken->SetActive(false);
        }
    }
}

// Hiding Limbs[0] and showing Limbs[1] again arms the swap in IJLimbDeduction for the next hit.
// The Black Knight's count restarts from the length of the list.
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

// ---- Lost parts ----

void LostPart::Describe(engine::Type<LostPart>& t) {
    t.Field("velocity", &LostPart::velocity)
        .Field("spin", &LostPart::spin)
        .Field("floorY", &LostPart::floorY)
        .Field("lifetime", &LostPart::lifetime)
        .Field("shrinkTime", &LostPart::shrinkTime);
}

void LostPart::Shed(engine::Object& part, glm::vec3 away) {
    auto* skin = part.Get<engine::render::SkinnedMeshRenderer>();
    if (!skin || !skin->mesh || skin->mesh->positions.empty()) return;
    const auto& bones = skin->BoneMatrices();
    // A part of armour is bound whole to one bone: its first vertex names it.
    const size_t bone = skin->mesh->joints.empty() ? 0 : static_cast<size_t>(skin->mesh->joints[0].x);
    if (bone >= bones.size()) return;
    glm::vec3 scale, at, skew;
    glm::quat rotation;
    glm::vec4 perspective;
    // A matrix that cannot be split, such as one with zero scale, ends here, before any object has
    // been created.
    if (!glm::decompose(bones[bone], scale, rotation, at, skew, perspective)) return;

    engine::Object& o = engine::Object::Create(part.Name() + " (lost)");
    o.transform().SetPosition(at);
    o.transform().SetRotation(rotation);
    o.transform().SetLocalScale(scale);
    auto& drawn = o.Add<engine::render::MeshRenderer>();
    drawn.mesh = skin->mesh;
    drawn.materials = skin->materials;
    drawn.castShadow = true;
    auto& lost = o.Add<LostPart>();
    lost.scale_ = scale;
    // Up and back, and a little towards the camera so that it is seen to leave him.
    lost.velocity = away * 1.6f + glm::vec3(0, 4.2f, -0.6f);
    lost.spin = glm::vec3(0, 0, away.x >= 0 ? -420.0f : 420.0f) + glm::vec3(160, 0, 0);
    // The bone's point lies near the part; the part comes to rest where the ground is under it.
    const glm::vec3 centre = skin->WorldBounds().Center();
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(centre + glm::vec3(0, 0.5f, 0), {0, -1, 0}, 60)) {
        engine::Object* ground = hit.object();
        if (ground && ground->CompareTag("ground")) {
            // OnFrame tests the piece's origin, which is the bone's point, so that point's height
            // above the part's centre is added. With ground at 0, bone at 1.2 and centre at 1.0 it
            // stops at 0 + 0.2 + 0.1 = 0.3. If no tagged ground is found, floorY keeps its very
            // low default and the piece falls until its lifetime ends.
            lost.floorY = hit.point.y + (at.y - centre.y) + 0.1f;
            break;
        }
    }
}

void LostPart::OnFrame(float dt) {
    age_ += dt;
    if (age_ >= lifetime) {
        object().Destroy();
        return;
    }
    engine::Transform& t = transform();
    if (!resting_) {
        velocity.y -= 9.81f * dt;
        glm::vec3 p = t.Position() + velocity * dt;
        t.Rotate(spin * dt);
        // Testing for a fall lets a piece that starts below floorY rise first. Landing at -5 sends
        // it up again at 1.5; it then comes down slower than 2.5 and rests.
        if (p.y <= floorY && velocity.y < 0) {
            p.y = floorY;
            // One small bounce, then it lies still.
            if (velocity.y < -2.5f) {
                velocity = glm::vec3(velocity.x * 0.4f, -velocity.y * 0.3f, velocity.z * 0.4f);
                spin *= 0.35f;
            } else {
                resting_ = true;
            }
        }
        t.SetPosition(p);
    }
    const float left = lifetime - age_;
    // An expired piece has already returned, so left is above zero and a shrinkTime of zero never
    // reaches the division. With 1.4 and 0.35 the shrinking starts at 1.05 and the size is halved
    // at 1.225.
    if (left < shrinkTime) t.SetLocalScale(scale_ * std::max(0.0f, left / shrinkTime));
}

// ---- One model of several ----

void KnightPicker::Describe(engine::Type<KnightPicker>& t) { t.Field("StartPos", &KnightPicker::StartPos); }

// The other children are left as they are, so they must be inactive beforehand for one model to
// show. An index outside the list switches nothing on. With no StartPos, or no hit below it, the
// knight is put at the world origin.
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
    // Normals and winding have to turn together: winding decides which side is the front, normals
    // how it is lit. The mesh is changed in place, so a second run would turn it back.
    auto* skin = object().Get<engine::render::SkinnedMeshRenderer>();
    if (!skin || !skin->mesh) return;
    engine::render::Mesh& mesh = *skin->mesh;
    for (glm::vec3& n : mesh.normals) n = -n;
    // Every triangle's first two corners swapped: the winding reverses in every sub-mesh alike.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) std::swap(mesh.indices[i], mesh.indices[i + 1]);
    mesh.MarkChanged();
}
