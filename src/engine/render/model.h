#pragma once
// A model placed in a scene: `model: models/knight.glb`. When created it builds one child object per
// node of the file, named as the nodes and placed as they are, with mesh or skinned mesh renderers
// whose bones are those objects. Animation clips move the same objects by their paths. A child that
// the scene already gives under a node's name is reused, so content can hang things on a bone.
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/model_asset.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

namespace engine::render {

class Model : public engine::Component {
public:
    std::shared_ptr<ModelAsset> model;
    /// Replaces every material of the file, when set.
    std::shared_ptr<Material> material;
    bool castShadow = false;

    static void Describe(engine::Type<Model>& t);
    void OnCreate() override;
    /// Builds the objects now (once); OnCreate calls it.
    void Build();
    const std::vector<Object*>& NodeObjects() const { return nodes_; }

private:
    std::vector<Object*> nodes_;
    bool built_ = false;
};

}  // namespace engine::render
