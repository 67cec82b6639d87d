#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/model_asset.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "render_fixture.h"

using namespace engine::render;
using engine::Object;

namespace {
const Rgba kRed{230, 40, 30, 255}, kBlue{0x33, 0x66, 0xCC, 255};
}

TEST_F(RenderTest, BoxModelDrawsItsVertexColourInTheMiddleAndTheBackgroundAround) {
    engine::Scene* s = eng.world().LoadSceneNow("box");
    ASSERT_NE(s, nullptr);
    Run();
    const auto px = DrawScreen();
    EXPECT_TRUE(Near(PixelAt(px, kWidth, kWidth / 2, kHeight / 2), kRed));
    for (auto [x, y] : {std::pair{1, 1}, {kWidth - 2, 1}, {1, kHeight - 2}, {kWidth - 2, kHeight - 2}, {kWidth / 2, 5}})
        EXPECT_TRUE(Near(PixelAt(px, kWidth, x, y), kBlue)) << x << "," << y;
    EXPECT_EQ(System().Stats().triangles, 12);

    // Seen from behind, the box still shows its own faces: winding and culling agree.
    Object* cam = s->Find("Camera");
    cam->transform().SetPosition({0, 0, 5});
    cam->transform().SetEulerAngles({0, 180, 0});
    EXPECT_TRUE(Near(PixelAt(DrawScreen(), kWidth, kWidth / 2, kHeight / 2), kRed));

    // Out of view: culled before drawing.
    cam->transform().SetEulerAngles({0, 0, 0});
    EXPECT_TRUE(Near(PixelAt(DrawScreen(), kWidth, kWidth / 2, kHeight / 2), kBlue));
    EXPECT_EQ(System().Stats().triangles, 0);
}

TEST_F(RenderTest, SkyGradientLayersMasksAndViewports) {
    engine::Scene* s = eng.world().LoadSceneNow("box");
    Camera* main = s->Find("Camera")->Get<Camera>();
    main->clear = ClearMode::Sky;
    main->skyTop = engine::Color(0, 0, 1);
    main->skyBottom = engine::Color(0, 1, 0);
    // A second camera on the right half, drawn later, that sees no layer of the box.
    Object& second = Object::Create("Second");
    second.transform().SetPosition({0, 0, -5});
    auto& c2 = second.Add<Camera>();
    c2.depth = 1;
    c2.rect = {0.5f, 0, 0.5f, 1};
    c2.cullingMask = 1u << 3;
    c2.background = engine::Color(1, 1, 0);
    Run();
    const auto px = DrawScreen();
    EXPECT_TRUE(Near(PixelAt(px, kWidth, 2, kHeight - 1), {0, 3, 252, 255}, 8));   // top of the sky
    EXPECT_TRUE(Near(PixelAt(px, kWidth, 2, 0), {0, 252, 3, 255}, 8));             // its bottom
    EXPECT_TRUE(Near(PixelAt(px, kWidth, kWidth / 2 - 1, kHeight / 2), kRed, 8));  // the box's left half
    EXPECT_TRUE(Near(PixelAt(px, kWidth, kWidth / 2 + 2, kHeight / 2), {255, 255, 0, 255}));
    // Moving the box to layer 3 shows it to the second camera only, centred in its half.
    main->cullingMask = 1u;
    s->Find("Crate")->SetLayer(3);
    for (Object* o : s->Find("Crate")->Children()) o->SetLayer(3);
    const auto px2 = DrawScreen();
    EXPECT_TRUE(Near(PixelAt(px2, kWidth, kWidth / 2 - 2, kHeight / 2), {0, 128, 128, 255}, 12));  // sky middle
    EXPECT_TRUE(Near(PixelAt(px2, kWidth, kWidth * 3 / 4, kHeight / 2), kRed, 8));
    EXPECT_TRUE(Near(PixelAt(px2, kWidth, kWidth / 2 + 2, kHeight / 2), {255, 255, 0, 255}));
}

TEST_F(RenderTest, ScreenPointsAndRaysRoundTrip) {
    engine::Scene* s = eng.world().LoadSceneNow("box");
    Camera* cam = s->Find("Camera")->Get<Camera>();
    const glm::vec3 centre = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, kWidth / 2.0f, 1e-3);
    EXPECT_NEAR(centre.y, kHeight / 2.0f, 1e-3);
    EXPECT_NEAR(centre.z, 5, 1e-4);
    // +x is to the right and +y up on the screen.
    EXPECT_GT(cam->WorldToScreenPoint({1, 0, 0}).x, centre.x);
    EXPECT_GT(cam->WorldToScreenPoint({0, 1, 0}).y, centre.y);
    for (Projection p : {Projection::Perspective, Projection::Orthographic}) {
        cam->projection = p;
        const glm::vec3 world(0.7f, -0.4f, 2.0f);
        const glm::vec3 sp = cam->WorldToScreenPoint(world);
        const Ray ray = cam->ScreenPointToRay({sp.x, sp.y});
        const glm::vec3 onRay = ray.origin + ray.direction * glm::dot(world - ray.origin, ray.direction);
        EXPECT_LT(glm::length(onRay - world), 1e-3) << static_cast<int>(p);
        EXPECT_LT(glm::length(cam->ScreenToWorldPoint(sp) - world), 1e-3) << static_cast<int>(p);
    }
}

TEST_F(RenderTest, SkinnedModelBuildsNamedObjectsAndFollowsItsBones) {
    engine::Scene* s = eng.world().LoadSceneNow("rig");
    Object* knight = s->Find("Knight");
    Object* spine = knight->Find("Rig/Hips/Spine");
    ASSERT_NE(spine, nullptr);
    // The scene's own child of the same name is reused, and keeps its children.
    EXPECT_EQ(knight->Children().size(), 1u);
    EXPECT_NE(knight->Find("Rig/Extra"), nullptr);
    // glTF's +x is the engine's -x.
    EXPECT_NEAR(spine->transform().LocalPosition().x, -0.5f, 1e-6);
    EXPECT_NEAR(spine->transform().LocalPosition().y, 1.0f, 1e-6);
    auto* skin = knight->Find("Rig/Body")->Get<SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->bones.size(), 2u);
    EXPECT_EQ(skin->bones[1].Get(), spine);
    EXPECT_TRUE(skin->castShadow);

    // In the bind pose the skinned vertices are the mesh's own, placed where the knight stands.
    std::vector<glm::vec3> rest = skin->SkinnedPositions();
    ASSERT_EQ(rest.size(), 12u);
    for (size_t i = 0; i < rest.size(); ++i)
        EXPECT_LT(glm::length(rest[i] - (skin->mesh->positions[i] + glm::vec3(3, 0, 0))), 1e-4) << i;
    EXPECT_NEAR(rest[8].x, 3 - (-0.2f + 0.5f), 1e-4);  // a top vertex, mirrored

    spine->transform().SetLocalPosition(spine->transform().LocalPosition() + glm::vec3(0, 1, 0));
    std::vector<glm::vec3> moved = skin->SkinnedPositions();
    for (size_t i = 0; i < 4; ++i) EXPECT_LT(glm::length(moved[i] - rest[i]), 1e-4);  // on Hips alone
    for (size_t i = 4; i < 8; ++i) EXPECT_NEAR(moved[i].y - rest[i].y, 0.5f, 1e-4);   // half and half
    for (size_t i = 8; i < 12; ++i) EXPECT_NEAR(moved[i].y - rest[i].y, 1.0f, 1e-4);  // on Spine alone

    // The GPU agrees: a camera looking at the bar sees it reach higher after the move.
    Object& camObj = Object::Create("Camera");
    camObj.transform().SetPosition({3, 1.5f, -6});
    auto& cam = camObj.Add<Camera>();
    cam.background = engine::Color(0, 0, 0);
    cam.fieldOfView = 50;
    skin->GetMaterial().lit = false;
    auto topRow = [&] {
        const auto px = DrawScreen();
        int top = -1;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (PixelAt(px, kWidth, x, y).r > 128) top = y;
        return top;
    };
    const int high = topRow();
    spine->transform().SetLocalPosition(spine->transform().LocalPosition() - glm::vec3(0, 1, 0));
    const int low = topRow();
    EXPECT_GT(high, low + 5);
}

TEST_F(RenderTest, ModelErrorsNameTheFile) {
    EXPECT_THROW(engine::Assets::Load<ModelAsset>("render/panel.png"), engine::ContentError);
    EXPECT_THROW(engine::Assets::Load<ModelAsset>("render/models/missing.glb"), engine::ContentError);
}

TEST_F(RenderTest, CastersLeaveASoftShadowOnTheGroundThatFadesWithHeight) {
    engine::Scene* s = eng.world().LoadSceneNow("rig");
    Object& ground = Object::Create("Ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.transform().SetLocalScale({20, 1, 6});
    auto& gr = ground.Add<MeshRenderer>();
    gr.mesh = Mesh::Box(glm::vec3(1), engine::Color(1, 1, 1));
    gr.GetMaterial().lit = false;
    Object& camObj = Object::Create("Camera");
    camObj.transform().SetPosition({3, 8, 0});
    camObj.transform().SetEulerAngles({90, 0, 0});  // straight down
    auto& cam = camObj.Add<Camera>();
    cam.fieldOfView = 30;
    Object* knight = s->Find("Knight");
    Run();
    auto brightness = [&](glm::vec3 world) {
        const glm::vec3 p = cam.WorldToScreenPoint(world);
        const Rgba c = PixelAt(DrawScreen(), kWidth, static_cast<int>(p.x), static_cast<int>(p.y));
        return c.r + c.g + c.b;
    };
    const glm::vec3 beside(3, 0, 0.3f), far(3, 0, 1.8f);
    const int lit = brightness(far);
    const int under = brightness(beside);
    EXPECT_GT(lit, 700);
    EXPECT_LT(under, lit - 150);
    // In the air the shadow stays under him, fainter; too high, it is gone.
    knight->transform().SetPosition({3, 3, 0});
    const int jumping = brightness(beside);
    EXPECT_LT(jumping, lit - 20);
    EXPECT_GT(jumping, under);
    knight->transform().SetPosition({3, 7, 0});
    EXPECT_GE(brightness(beside), lit - 6);
}

TEST(RenderMesh, WindingAndNormalsAgreeForOurShapesAndConvertedModels) {
    // Clockwise seen from the front: the normals made from the triangles match the ones given.
    auto box = Mesh::Box();
    auto glb = ModelAsset::LoadGlb(std::string(BRACKENHOLT_TEST_CONTENT) + "/render/models/box.glb")->meshes[0].mesh;
    for (const auto& mesh : {box, glb}) {
        const auto given = mesh->normals;
        mesh->RecalculateNormals();
        ASSERT_EQ(given.size(), mesh->normals.size());
        for (size_t i = 0; i < given.size(); ++i)
            EXPECT_LT(glm::length(given[i] - mesh->normals[i]), 1e-4) << mesh->name << " vertex " << i;
    }
}
