#pragma once
// The options panel's mascot: his body goes quiet with the music, his head with the sound effects,
// and his speech balloon shows while the balloons are on.
#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/image.h"

class littleKnightScript : public engine::Component {
public:
    /// [0] on, [1] off.
    std::vector<std::shared_ptr<engine::render::Sprite>> BodySprites, HeadSprites;
    engine::Ref<engine::widgets::Image> Body, Head;
    engine::Ref<engine::Object> Balloon;

    void SetLittleKnight();

    static void Describe(engine::Type<littleKnightScript>& t);
};
