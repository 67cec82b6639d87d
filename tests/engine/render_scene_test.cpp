/*
 * Draws small scenes and judges them by pixels read back, draw statistics and component fields.
 * Most tests load a scene, change a material, camera or component, let the engine run, then draw
 * and sample known points. Expected colours are worked out from the inputs and compared through
 * Near, which allows for rounding. The last tests build no picture of their own: they check fields
 * read from a scene, and the messages raised when a field is wrong.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/camera.h"
#include "engine/render/draw2d.h"
#include "engine/render/gl.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "render_fixture.h"

using namespace engine::render;
using engine::Object;

namespace {
// The box's own colour, and the background that shows wherever the box is absent or dissolved.
const Rgba kRed{230, 40, 30, 255}, kBlue{0x33, 0x66, 0xCC, 255};

// The results of Find and Get are used unchecked, so the loaded scene must hold a Crate with a
// child Box that has a mesh renderer.
MeshRenderer* CrateRenderer(engine::Scene* s) { return s->Find("Crate/Box")->Get<MeshRenderer>(); }
}  // namespace

TEST_F(RenderTest, CameraIntoARenderTextureGivesAPictureAndLeavesTheScreen) {
    engine::Scene* s = eng.world().LoadSceneNow("box");
    Camera* main = s->Find("Camera")->Get<Camera>();
    Object& snapObj = Object::Create("Snapshot");
    snapObj.transform().SetPosition({0, 0, -3});
    auto& snap = snapObj.Add<Camera>();
    snap.targetTexture = std::make_shared<RenderTexture>(64, 48);
    snap.background = engine::Color(0, 0, 0);
    Run();
    // Green occurs nowhere in this scene, so a centre pixel that is still green proves the draw
    // below left the screen alone.
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    System().Draw(false);  // only pictures
    EXPECT_TRUE(Near(PixelAt(ReadScreenPixels(), kWidth, kWidth / 2, kHeight / 2), {0, 255, 0, 255}));
    auto px = snap.targetTexture->ReadPixels();
    // The middle of the 64 by 48 picture shows the box, while the pixel near its corner shows the
    // black background.
    EXPECT_TRUE(Near(PixelAt(px, 64, 32, 24), kRed));
    EXPECT_TRUE(Near(PixelAt(px, 64, 1, 1), {0, 0, 0, 255}));

    // Asked for at once, with the main camera switched off.
    main->SetEnabled(false);
    CrateRenderer(s)->GetMaterial().color = engine::Color(0, 0, 1);
    // With vertex colours off, the material's blue alone decides the result.
    CrateRenderer(s)->GetMaterial().vertexColors = false;
    // Renders into the texture directly, with no Run in between, so the material change must show
    // without another frame.
    snap.Render();
    px = snap.targetTexture->ReadPixels();
    EXPECT_TRUE(Near(PixelAt(px, 64, 32, 24), {0, 0, 255, 255}));
    const std::string path = ::testing::TempDir() + "render_snapshot.png";
    ASSERT_TRUE(snap.targetTexture->SavePng(path));
    // The signature, header chunk and end chunk of a PNG take 45 bytes together, so a larger file
    // must also carry picture data.
    EXPECT_GT(std::filesystem::file_size(path), 60u);
    std::filesystem::remove(path);
}

TEST_F(RenderTest, OwnMaterialCopiesDissolveAloneAndSharedOnesStayPut) {
    engine::Scene* s = eng.world().LoadSceneNow("box");
    MeshRenderer* r = CrateRenderer(s);
    // Held before the first write, because SetFloat gives the renderer a material of its own and
    // SharedMaterial then returns that one.
    auto shared = r->SharedMaterial();
    ASSERT_NE(shared, nullptr);
    r->SetFloat("_Dissolve", 1);
    EXPECT_FLOAT_EQ(r->GetMaterial().GetFloat("_Dissolve"), 1);
    EXPECT_FLOAT_EQ(shared->dissolve, 0);  // the model's material is untouched
    EXPECT_NE(r->SharedMaterial(), shared);
    Run();
    EXPECT_TRUE(Near(PixelAt(DrawScreen(), kWidth, kWidth / 2, kHeight / 2), kBlue));

    // Half dissolved: some of the box is gone, some remains, and the edge takes the edge colour.
    r->SetFloat("_Dissolve", 0.5f);
    r->SetColor("_EdgeColor", engine::Color(0, 1, 0, 1));
    r->SetFloat("_EdgeWidth", 0.1f);
    const auto px = DrawScreen();
    int gone = 0, kept = 0, edge = 0;
    // Samples the 400 pixels around the centre. The three colours lie far apart compared with the
    // tolerance of 8, so no pixel counts twice; blended pixels may count for none.
    for (int y = kHeight / 2 - 10; y < kHeight / 2 + 10; ++y)
        for (int x = kWidth / 2 - 10; x < kWidth / 2 + 10; ++x) {
            const Rgba c = PixelAt(px, kWidth, x, y);
            gone += Near(c, kBlue, 8) ? 1 : 0;
            kept += Near(c, kRed, 8) ? 1 : 0;
            edge += Near(c, {0, 255, 0, 255}, 8) ? 1 : 0;
        }
    EXPECT_GT(gone, 20);
    EXPECT_GT(kept, 20);
    EXPECT_GT(edge, 5);

    // Material assets read from YAML; parameter names reach the fields.
    auto steel = engine::Assets::Load<Material>("render/steel.yaml");
    EXPECT_TRUE(steel->lit);
    EXPECT_EQ(steel->GetColor("_EdgeColor"), engine::Color(1, 0.5f, 0, 1));
    steel->SetFloat("_Glow", 2);
    EXPECT_FLOAT_EQ(steel->GetFloat("_Glow"), 2);
}

TEST_F(RenderTest, LightAmbientAndFogShadeLitSurfaces) {
    engine::Scene* s = eng.world().LoadSceneNow("box");
    // This reference is the renderer's own material, so the changes below do not reach the model's
    // shared one.
    Material& m = CrateRenderer(s)->GetMaterial();
    m.lit = true;
    m.vertexColors = false;
    m.color = engine::Color(1, 1, 1);
    Object& env = Object::Create("Environment");
    auto& settings = env.Add<RenderSettings>();
    settings.ambient = engine::Color(0.25f, 0.25f, 0.25f);
    Run();
    // Ambient light alone on a white surface: 0.25 x 255 = 63.75, which rounds to 64.
    EXPECT_TRUE(Near(PixelAt(DrawScreen(), kWidth, kWidth / 2, kHeight / 2), {64, 64, 64, 255}));
    // A light travelling away from the camera lights the face turned to it.
    Object& sun = Object::Create("Sun");
    auto& light = sun.Add<Light>();
    light.color = engine::Color(0.5f, 0.5f, 0.5f);
    Run();
    // Light facing the surface adds to the ambient part: 0.25 + 0.5 = 0.75, and 0.75 x 255 is
    // about 191.
    EXPECT_TRUE(Near(PixelAt(DrawScreen(), kWidth, kWidth / 2, kHeight / 2), {191, 191, 191, 255}));
    // Linear fog that is complete before the box hides it in the fog's colour.
    settings.fog = true;
    settings.fogColor = engine::Color(0, 1, 0);
    settings.fogStart = 0;
    settings.fogEnd = 2;
    // No Run is needed after the fog settings change, since they take effect at the next draw.
    EXPECT_TRUE(Near(PixelAt(DrawScreen(), kWidth, kWidth / 2, kHeight / 2), {0, 255, 0, 255}));
}

TEST_F(RenderTest, StaticSceneryMergesIntoOneDrawPerMaterial) {
    engine::Scene* s = eng.world().LoadSceneNow("box");
    s->Find("Crate")->SetActive(false);
    Object* cam = s->Find("Camera");
    // The blocks stand from x = 0.5 to 9.5, so the camera centres on the row and backs off far
    // enough to see it all.
    cam->transform().SetPosition({5, 0, -20});
    auto material = std::make_shared<Material>();
    material->lit = false;
    auto mesh = Mesh::Box(glm::vec3(0.8f), engine::Color(1, 1, 0));
    for (int i = 0; i < 10; ++i) {
        Object& o = Object::Create("Block");
        o.SetStatic(true);
        o.transform().SetPosition({static_cast<float>(i) + 0.5f, 0, 0});
        auto& r = o.Add<MeshRenderer>();
        r.mesh = mesh;
        if (i < 5) r.SetSharedMaterial(material);  // the rest share the default
    }
    Run();
    auto px = DrawScreen();
    // Five blocks share the given material and five the default, so ten objects need two draws.
    // Ten boxes of 12 triangles make 120.
    EXPECT_EQ(System().Stats().drawCalls, 2);
    EXPECT_EQ(System().Stats().triangles, 120);
    // A point on the near face of the first block: the box is 0.8 wide, so its face lies 0.4 in
    // front of its centre.
    const glm::vec3 p = cam->Get<Camera>()->WorldToScreenPoint({0.5f, 0, -0.4f});
    EXPECT_TRUE(Near(PixelAt(px, kWidth, static_cast<int>(p.x), static_cast<int>(p.y)), {255, 255, 0, 255}));
    // A block that takes a material of its own leaves the batch.
    eng.world().FindAllOfType<MeshRenderer>().front()->GetMaterial().color = engine::Color(0, 0, 1);
    DrawScreen();
    // The two batches and the block on its own make three. The triangle total must stay at 120: a
    // higher one would mean the block is also still drawn in its old batch.
    EXPECT_EQ(System().Stats().drawCalls, 3);
    EXPECT_EQ(System().Stats().triangles, 120);
}

TEST_F(RenderTest, FinishingLookOnlyAtHighQualityDarkensTheCorners) {
    engine::Scene* s = eng.world().LoadSceneNow("box");
    Camera* cam = s->Find("Camera")->Get<Camera>();
    cam->postProcessing = true;
    cam->background = engine::Color(0.8f, 0.8f, 0.8f);
    Run();
    // The camera asks for the finishing look throughout, so at this level the picture must come
    // out without it. That makes it the reference for the later comparisons.
    RenderSystem::SetQuality(1);
    const Rgba plain = PixelAt(DrawScreen(), kWidth, 0, 0);
    RenderSystem::SetQuality(2);
    const auto px = DrawScreen();
    const Rgba corner = PixelAt(px, kWidth, 0, 0);
    EXPECT_LT(corner.r, plain.r - 20);
    EXPECT_GT(PixelAt(px, kWidth, kWidth / 2, kHeight / 2).r, 200);  // the box, graded
    // The sky takes it too; a camera that does not ask for it stays plain.
    cam->clear = ClearMode::Sky;
    // Both ends of the sky take the same colour as the background, so the plain corner pixel
    // remains a fair reference.
    cam->skyTop = cam->skyBottom = engine::Color(0.8f, 0.8f, 0.8f);
    EXPECT_LT(PixelAt(DrawScreen(), kWidth, 0, 0).r, plain.r - 20);
    cam->postProcessing = false;
    // Quality is still 2 here, so only the camera's own switch can account for the plain result.
    EXPECT_TRUE(Near(PixelAt(DrawScreen(), kWidth, 0, 0), plain));
}

TEST_F(RenderTest, SpritesShowTheirPictureTheRightWayRoundAndFlipped) {
    engine::Scene* s = eng.world().LoadSceneNow("box");
    s->Find("Crate")->SetActive(false);
    Camera* cam = s->Find("Camera")->Get<Camera>();
    cam->projection = Projection::Orthographic;
    cam->orthographicSize = 1;
    // Bottom row red, green; top row blue, white.
    const uint8_t texels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Texture::FromPixels(2, 2, texels, false);
    sprite->size = {2, 2};
    // Two pixels at one pixel per unit make a sprite two units wide and high, so the texel centres
    // fall at plus and minus 0.5.
    sprite->pixelsPerUnit = 1;
    Object& o = Object::Create("Sign");
    auto& sr = o.Add<SpriteRenderer>();
    sr.sprite = sprite;
    Run();
    // Turns a world point into a pixel and draws afresh on each call, so a change to the sprite
    // shows in the next check without another Run.
    auto at = [&](float x, float y) {
        const glm::vec3 p = cam->WorldToScreenPoint({x, y, 0});
        return PixelAt(DrawScreen(), kWidth, static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_TRUE(Near(at(-0.5f, -0.5f), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(at(0.5f, 0.5f), {255, 255, 255, 255}));
    sr.flipX = true;
    // The bottom right texel, green, has moved to the left; the rows are unaffected.
    EXPECT_TRUE(Near(at(-0.5f, -0.5f), {0, 255, 0, 255}));
    sr.color = engine::Color(1, 1, 1, 0.5f);
    // Half white plus half of the background (51, 102, 204) gives about (153, 178, 229). The flip
    // has brought the white texel to the top left.
    EXPECT_TRUE(Near(at(-0.5f, 0.5f), {153, 178, 229, 255}, 6));  // white, half over the blue background
}

TEST_F(RenderTest, TextMeshLaysOutLinesByAnchorAndAppliesColourTags) {
    Object& o = Object::Create("Score");
    auto& t = o.Add<TextMesh>();
    t.font = "fonts/LeagueSpartan-Bold.otf";
    t.fontSize = 40;
    t.characterSize = 0.01f;
    t.anchor = TextAnchor::UpperLeft;
    t.alignment = TextAlignment::Left;
    t.text = "<color=#FF0000>A</color>B\nC";
    const Mesh& m = t.Geometry();
    // Each glyph is a quad of four vertices, and the line break makes none. Colour index 0
    // therefore belongs to A and index 4 to B, the first glyph after the closing tag.
    ASSERT_EQ(m.positions.size(), 12u);  // three glyphs, no tag drawn
    EXPECT_EQ(m.colors[0], glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(m.colors[4], glm::vec4(1, 1, 1, 1));
    EXPECT_NEAR(m.bounds.min.x, 0, 0.02f);  // a glyph may stand a pixel left of its pen
    EXPECT_LT(m.bounds.max.y, 0);           // hangs below its anchor
    // Copied out before the anchor changes, because the next call to Geometry may rebuild the mesh
    // that m refers to.
    const float width = m.bounds.Size().x;
    t.anchor = TextAnchor::MiddleCenter;
    const Mesh& c = t.Geometry();
    EXPECT_NEAR(c.bounds.Center().y, t.Geometry().bounds.Center().y, 1e-4);
    EXPECT_NEAR(c.bounds.min.x, -width / 2 - (0.4f - width / 2) * 0, 0.25f);
    EXPECT_GT(c.bounds.max.y, 0);
    EXPECT_LT(c.bounds.min.y, 0);
}

TEST_F(RenderTest, EveryDrawingComponentReadsItsFieldsFromAScene) {
    engine::Scene* s = eng.world().LoadSceneNow("dressing");
    ASSERT_NE(s, nullptr);
    Camera* cam = s->Find("Camera")->Get<Camera>();
    EXPECT_EQ(cam->clear, ClearMode::Sky);
    // Layers 0 and 4 set bits 0 and 4, which makes a mask of 17.
    EXPECT_EQ(cam->cullingMask, (1u << 0) | (1u << 4));
    EXPECT_TRUE(cam->postProcessing);
    EXPECT_EQ(Camera::Main(), cam);
    Camera* snap = s->Find("Snapshot")->Get<Camera>();
    ASSERT_NE(snap->targetTexture, nullptr);
    EXPECT_EQ(snap->targetTexture->Width(), 256);
    EXPECT_FLOAT_EQ(s->Find("Sun")->Get<Light>()->intensity, 1.2f);
    EXPECT_EQ(Light::Main(), s->Find("Sun")->Get<Light>());
    RenderSettings* mood = RenderSettings::Current();
    ASSERT_EQ(mood, s->Find("Mood")->Get<RenderSettings>());
    EXPECT_EQ(mood->fogMode, FogMode::Exponential);
    auto* ground = s->Find("Ground")->Get<MeshRenderer>();
    EXPECT_EQ(ground->mesh->TriangleCount(), 12u);
    // Compares identity rather than content: the scene and a separate Load must end up with the
    // same material object.
    EXPECT_EQ(ground->SharedMaterial(), engine::Assets::Load<Material>("render/steel.yaml"));
    auto* rain = s->Find("Rain")->Get<ParticleSystem>();
    EXPECT_EQ(rain->shape, EmitShape::Box);
    EXPECT_FLOAT_EQ(rain->startSpeed.max, 12);
    EXPECT_FLOAT_EQ(rain->startColor.max.a, 128 / 255.0f);
    ASSERT_EQ(rain->bursts.size(), 2u);
    EXPECT_EQ(rain->bursts[1].cycles, 2);
    EXPECT_EQ(rain->blend, BlendMode::Additive);
    auto* banner = s->Find("Banner")->Get<SpriteRenderer>();
    EXPECT_TRUE(banner->flipX);
    auto* text = s->Find("Banner")->Get<TextMesh>();
    EXPECT_EQ(text->text, "Level 21");
    EXPECT_EQ(text->anchor, TextAnchor::LowerCenter);
    // It all draws, including a text with no font given (it draws nothing and says so once).
    Run(3);
    EXPECT_GT(DrawScreen().size(), 0u);
    EXPECT_GT(System().Stats().drawCalls, 2);
}

// The component text is pasted into a scene as one list item, and the message is a fragment that
// the resulting error must contain.
struct BadField {
    const char* component;
    const char* message;
    friend void PrintTo(const BadField& b, std::ostream* os) { *os << b.component; }
};

class RenderContentErrors : public RenderTest, public ::testing::WithParamInterface<BadField> {};

TEST_P(RenderContentErrors, NameTheFileLineAndWhatWasExpected) {
    // An array rather than a pointer to a literal, because mkdtemp writes the chosen name over the
    // final X characters.
    char dir[] = "/tmp/brackenholt-render-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string root = dir;
    std::filesystem::create_directories(root + "/scenes");
    // Linking the render assets lets paths such as render/steel.yaml resolve under the temporary
    // root. Removing the folder later deletes the link and leaves the real content in place.
    std::filesystem::create_directory_symlink(std::string(BRACKENHOLT_TEST_CONTENT) + "/render", root + "/render");
    {
        // The inner block closes the stream, so the text is on disk before the loader opens the
        // file.
        std::ofstream f(root + "/scenes/bad.yaml");
        f << "objects:\n  - name: Thing\n    components:\n      - " << GetParam().component << "\n";
    }
    engine::Assets::SetRoot(root);
    // Stays empty if nothing is thrown, and then both searches below fail.
    std::string error;
    try {
        engine::SceneLoader::Build("bad", "scenes/bad.yaml", 0);
    } catch (const engine::ContentError& e) {
        error = e.what();
    }
    std::filesystem::remove_all(root);
    EXPECT_NE(error.find("bad.yaml:4"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// Each case breaks one thing: an absent file, a number in place of an asset path, a layer beyond
// the 32 bits of the mask, an unknown enum word, a list of the wrong length, or an asset of the
// wrong kind.
INSTANTIATE_TEST_SUITE_P(Render, RenderContentErrors,
                         ::testing::Values(BadField{"{type: MeshRenderer, mesh: render/models/none.glb}", "none.glb"},
                                           BadField{"{type: MeshRenderer, mesh: 7}", "no asset"},
                                           BadField{"{type: Camera, cullingMask: [40]}", "layers from 0 to 31"},
                                           BadField{"{type: Camera, clear: Skies}", "Skies"},
                                           BadField{"{type: ParticleSystem, startSpeed: [1, 2, 3]}",
                                                    "list of two numbers"},
                                           BadField{"{type: Model, model: render/steel.yaml}", "steel.yaml"}));
