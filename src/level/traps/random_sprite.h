#pragma once
// An image that shows a random picture of a collection each time it is shown, and on ChangeSprite.
#include <memory>

#include "core/asset_collection.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/image.h"

class RandomSprite : public engine::Component {
public:
    engine::Ref<engine::widgets::Image> image;
    std::shared_ptr<SpriteCollection> collection;

    static void Describe(engine::Type<RandomSprite>& t);
    void ChangeSprite();

protected:
    void OnEnable() override { ChangeSprite(); }
};
