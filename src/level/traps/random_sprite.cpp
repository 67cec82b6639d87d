/*
 * Puts a random entry of a collection on an image, and does nothing while either is unset.
 */
#include "level/traps/random_sprite.h"

void RandomSprite::Describe(engine::Type<RandomSprite>& t) {
    t.Field("image", &RandomSprite::image);
    t.Field("collection", &RandomSprite::collection);
    t.Operation("ChangeSprite", &RandomSprite::ChangeSprite);
}

void RandomSprite::ChangeSprite() {
    if (image && collection) image->SetSprite(collection->GetRandom());
}
