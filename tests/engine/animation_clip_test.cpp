/*
 * Checks how animation content is read: errors in controller and clip YAML, properties registered
 * by a component, and clips taken from a glTF model. The error tests parse short broken texts and
 * look for the file, the place and the reason in the exception's message. The other two play what
 * was loaded on objects made by hand and compare values at known times. For the model test a small
 * binary file is written first, so its keys are known exactly.
 */
#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <filesystem>

#include "animation_fixture.h"
#include "engine/animation/animator_controller.h"
#include "engine/assets/gltf_space.h"

namespace {

using engine::Object;

struct BrokenContent {
    const char* yaml;
    const char* message;
};

// Success returns a plain text rather than an empty string, so a case that wrongly parses fails
// its searches with a readable message. Exceptions of other types go on to gtest.
std::string ControllerError(const char* yaml) {
    try {
        engine::AnimatorController::FromYaml(YAML::Load(yaml), "controllers/broken.yaml");
    } catch (const engine::ContentError& e) {
        return e.what();
    }
    return "no error";
}

// Joining the fixture to the parameters gives each case the registered types. Journal is the one
// state behaviour the fixture registers, which is why it alone is listed in the "expected one of"
// message.
class ControllerErrors : public AnimationTest, public ::testing::WithParamInterface<BrokenContent> {};

TEST_P(ControllerErrors, SayWhereAndWhat) {
    const std::string error = ControllerError(GetParam().yaml);
    // The colon after the file name matters: it shows that a position follows.
    EXPECT_NE(error.find("controllers/broken.yaml:"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// The first two texts differ in one parameter name. Both lead to a missing state, yet the unknown
// parameter is reported first; with it spelled right, the missing state shows. Positions count
// from 1: 4:69 is the opening brace of the transition, 3:51 the misspelled key itself. The layers
// here have no name, so 'Base' is the name a first layer gets by default.
INSTANTIATE_TEST_SUITE_P(
    Animator, ControllerErrors,
    ::testing::Values(
        BrokenContent{"parameters: {Speed: float}\nlayers:\n  - states:\n      - {name: Idle, clip: "
                      "animation/clips/idle.yaml, transitions: [{to: Run, when: [Sped > 1]}]}\n",
                      "no parameter 'Sped' (expected one of: Speed)"},
        BrokenContent{"parameters: {Speed: float}\nlayers:\n  - states:\n      - {name: Idle, clip: "
                      "animation/clips/idle.yaml, transitions: [{to: Run, when: [Speed > 1]}]}\n",
                      ":4:69: no state 'Run' in layer 'Base'"},
        BrokenContent{"parameters: {Go: trigger}\nlayers:\n  - states:\n      - {name: Idle, transitions: [{to: "
                      "Idle, duration: 1}]}\n",
                      "needs conditions ('when') or an exit time"},
        BrokenContent{"parameters: {Go: trigger}\nlayers:\n  - states:\n      - {name: Idle, transitions: [{to: "
                      "Idle, when: [Go > 1]}]}\n",
                      "parameter 'Go' is a flag"},
        BrokenContent{"layers:\n  - states:\n      - {name: Idle, behaviours: [Dancer]}\n",
                      "unknown state behaviour 'Dancer' (expected one of: Journal)"},
        BrokenContent{"layers:\n  - states:\n      - {name: Idle, behaviours: [{type: Journal, lable: x}]}\n",
                      ":3:51: Journal has no field 'lable'"},
        BrokenContent{"layers:\n  - states:\n      - {name: Idle, clip: animation/clips/none.yaml}\n",
                      "no asset 'animation/clips/none.yaml'"},
        BrokenContent{"parameters: {Speed: double}\nlayers: []\n", "expected one of: float, int, bool, trigger"}));

TEST_F(AnimationTest, ClipErrorsNameThePropertyAndTheLine) {
    std::string error;
    try {
        engine::AnimationClip::FromYaml(YAML::Load("curves:\n  - {property: Image.alpha, curve: linear}\n"),
                                        "clips/broken.yaml");
    } catch (const engine::ContentError& e) {
        error = e.what();
    }
    // The curve stands on the second line of the text, so the reported line must be 2.
    EXPECT_NE(error.find("clips/broken.yaml:2:"), std::string::npos) << error;
    EXPECT_NE(error.find("no animatable property 'Image.alpha'"), std::string::npos) << error;
}

/// A component with a colour and a float that clips may drive once registered.
struct Lamp : engine::Component {
    engine::Color tint;
    float glow = 0;
};

TEST_F(AnimationTest, RegisteredPropertiesAndColourChannelsAreAnimated) {
    // Registration has to come before the parse, because reading a clip refuses property names it
    // does not know.
    engine::RegisterAnimatableFloat<Lamp>(
        "Lamp.glow", [](Lamp& l) { return l.glow; }, [](Lamp& l, float v) { l.glow = v; });
    engine::RegisterAnimatableColor<Lamp>(
        "Lamp.tint", [](Lamp& l) { return l.tint; }, [](Lamp& l, engine::Color c) { l.tint = c; });
    auto clip = std::make_shared<engine::AnimationClip>(
        engine::AnimationClip::FromYaml(YAML::Load("curves:\n"
                                                   "  - {path: Bulb, property: Lamp.glow, curve: [[0, 0], [2, 4]]}\n"
                                                   "  - {path: Bulb, property: Lamp.tint, a: [[0, 1], [2, 0]]}\n"
                                                   "  - {path: Bulb, property: active, curve: [[0, 1], [1.5, 0]]}\n"),
                                        "clips/lamp.yaml"));
    // Play looks a clip up by name, and this one is not loaded through Assets, so the test names
    // it before adding it.
    clip->name = "lamp";
    eng.world().SetBuild({"scenes/basic.yaml"});
    eng.world().LoadSceneNow("basic");
    Object& post = Object::Create("Post");
    // Curve paths start at the object that holds the player, so "Bulb" must be a direct child of
    // the post.
    Object& bulb = Object::Create("Bulb", &post);
    Lamp& lamp = bulb.Add<Lamp>();
    auto& player = post.Add<engine::Animation>();
    player.AddClip(clip);
    player.Play("lamp");
    Step(20);  // 1 s
    // Halfway through the 2 s of keys: glow from 0 to 4 is at 2, alpha from 1 to 0 at 0.5.
    EXPECT_NEAR(lamp.glow, 2.0f, 1e-4);
    EXPECT_NEAR(lamp.tint.a, 0.5f, 1e-4);
    // The clip gives a curve for alpha alone; red must keep its default of 1 when the colour is
    // written back.
    EXPECT_EQ(lamp.tint.r, 1.0f);
    EXPECT_TRUE(bulb.ActiveSelf());  // held on until its next key
    // 31 frames are 1.55 s, just past the key at 1.5 s. The player sits on the post, so switching
    // the bulb off does not switch off the player.
    Step(11);
    EXPECT_FALSE(bulb.ActiveSelf());
}

// A two-node model: "Arm" with "Hand" below, and a clip "Wave" that turns the arm and moves the hand.
void WriteModel(const std::string& path) {
    tinygltf::Model m;
    m.asset.version = "2.0";
    tinygltf::Node arm, hand;
    arm.name = "Arm";
    // Children and channel targets are indices into m.nodes: 0 is the arm, 1 the hand.
    arm.children = {1};
    hand.name = "Hand";
    m.nodes = {arm, hand};
    tinygltf::Scene scene;
    scene.nodes = {0};
    m.scenes = {scene};
    m.defaultScene = 0;

    // Sine and cosine of 45 degrees, so the second rotation key is a quarter turn about y.
    const float s = std::sqrt(0.5f);
    const std::vector<float> data = {0, 1,                     // times
                                     1, 0, 0, 3, 0, 2,         // hand translations
                                     0, 0, 0, 1, 0, s, 0, s};  // arm rotations (x, y, z, w)
    tinygltf::Buffer buffer;
    buffer.data.resize(data.size() * 4);
    // The 16 floats are copied as they lie in memory; glTF buffers are little-endian, so this
    // expects a little-endian host.
    std::memcpy(buffer.data.data(), data.data(), buffer.data.size());
    m.buffers = {buffer};
    // Offsets and sizes are given in floats and turned into bytes here. The result is the new
    // view's index, which is how an accessor refers to it.
    auto view = [&](size_t offset, size_t floats) {
        tinygltf::BufferView v;
        v.buffer = 0;
        v.byteOffset = offset * 4;
        v.byteLength = floats * 4;
        m.bufferViews.push_back(v);
        return static_cast<int>(m.bufferViews.size()) - 1;
    };
    // The count is in elements, not floats: two vec3 keys are a count of 2 over 6 floats. glTF
    // asks for the bounds on an animation's time input, so the scalar accessor gets them; 0 and 1
    // match the times above.
    auto accessor = [&](int v, int type, size_t count) {
        tinygltf::Accessor a;
        a.bufferView = v;
        a.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
        a.type = type;
        a.count = count;
        if (type == TINYGLTF_TYPE_SCALAR) {
            a.minValues = {0};
            a.maxValues = {1};
        }
        m.accessors.push_back(a);
        return static_cast<int>(m.accessors.size()) - 1;
    };
    // The offsets follow the layout of the data: 2 times, then 6 floats of translation from 2,
    // then 8 of rotation from 8.
    const int times = accessor(view(0, 2), TINYGLTF_TYPE_SCALAR, 2);
    const int moves = accessor(view(2, 6), TINYGLTF_TYPE_VEC3, 2);
    const int turns = accessor(view(8, 8), TINYGLTF_TYPE_VEC4, 2);
    tinygltf::Animation wave;
    wave.name = "Wave";
    tinygltf::AnimationSampler move{}, turn{};
    move.input = turn.input = times;
    move.output = moves;
    turn.output = turns;
    move.interpolation = turn.interpolation = "LINEAR";
    wave.samplers = {move, turn};
    tinygltf::AnimationChannel c0, c1;
    c0.sampler = 0;
    c0.target_node = 1;
    c0.target_path = "translation";
    c1.sampler = 1;
    c1.target_node = 0;
    c1.target_path = "rotation";
    wave.channels = {c0, c1};
    m.animations = {wave};
    tinygltf::TinyGLTF writer;
    // The flags embed images and buffers, leave out pretty printing and write binary, so the .glb
    // needs no file beside it. A failed assertion leaves this function but not the calling test.
    ASSERT_TRUE(writer.WriteGltfSceneToFile(&m, path, true, true, false, true));
}

TEST_F(AnimationTest, ClipsComeFromGltfModelsInOurSpace) {
    // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to a
    // literal.
    char dir[] = "/tmp/brackenholt-model-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string root = dir;
    std::filesystem::create_directories(root + "/models");
    WriteModel(root + "/models/arm.glb");
    // The rig is loaded while the asset root still points at the test content; after SetRoot,
    // paths are looked up in the temporary directory.
    ASSERT_NE(eng.world().LoadSceneNow("rig"), nullptr);
    engine::Assets::SetRoot(root);

    auto wave = engine::Assets::Load<engine::AnimationClip>("models/arm.glb#Wave");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->name, "Wave");
    EXPECT_FLOAT_EQ(wave->length, 1.0f);
    // A translation becomes three float curves in the order x, y, z, while a rotation is kept
    // whole in its own list.
    ASSERT_EQ(wave->curves.size(), 3u);
    EXPECT_EQ(wave->curves[0].path, "Arm/Hand");
    // Mirroring x: the hand goes from x = -1 to x = -3 here.
    EXPECT_NEAR(wave->curves[0].curve.Evaluate(0.5f), -2.0f, 1e-5);
    // z is not mirrored: halfway from 0 to 2 is 1.
    EXPECT_NEAR(wave->curves[2].curve.Evaluate(0.5f), 1.0f, 1e-5);
    ASSERT_EQ(wave->rotations.size(), 1u);
    EXPECT_EQ(wave->rotations[0].path, "Arm");
    const glm::quat end = wave->rotations[0].Sample(1);
    // glm's constructor takes w first, whereas the file stores x, y, z, w.
    const glm::quat expected = engine::gltf::Rotation(glm::quat(std::sqrt(0.5f), 0, std::sqrt(0.5f), 0));
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(end, expected)), 1.0f, 1e-5);

    // The clip plays on the model's object, or on its top node itself.
    Object& model = Object::Create("Model");
    Object& arm = Object::Create("Arm", &model);
    Object& hand = Object::Create("Hand", &arm);
    for (Object* holder : {&model, &arm}) {
        // Reset so that the second pass cannot succeed on the position the first one left behind.
        hand.transform().SetLocalPosition({0, 0, 0});
        auto& player = holder->Add<engine::Animation>();
        player.AddClip(wave);
        player.Play("Wave");
        Step(10);
        EXPECT_NEAR(hand.transform().LocalPosition().x, -2.0f, 1e-4) << holder->Name();
        player.Stop();
        player.Destroy();
        // One more frame after Destroy, so the old player is out of the way before the next holder
        // starts its own.
        Step(1);
    }

    std::string error;
    try {
        engine::Assets::Load<engine::AnimationClip>("models/arm.glb#Dance");
    } catch (const engine::ContentError& e) {
        error = e.what();
    }
    EXPECT_NE(error.find("no clip 'Dance' (it has: Wave)"), std::string::npos) << error;
    std::filesystem::remove_all(root);
}

}  // namespace
