/*
 * Dresses the mascot from Settings: music picks the body, effects the head, and the dialogs switch
 * shows or hides the balloon. Nothing is cached, so SetLittleKnight has to be called again after
 * any of the three changes.
 */
#include "menus/settings/little_knight_script.h"

#include "core/settings.h"
#include "engine/scene/codec.h"

void littleKnightScript::Describe(engine::Type<littleKnightScript>& t) {
    t.Field("BodySprites", &littleKnightScript::BodySprites);
    t.Field("HeadSprites", &littleKnightScript::HeadSprites);
    t.Field("Body", &littleKnightScript::Body);
    t.Field("Head", &littleKnightScript::Head);
    t.Field("Balloon", &littleKnightScript::Balloon);
    t.Operation("SetLittleKnight", &littleKnightScript::SetLittleKnight);
}

namespace {
std::shared_ptr<engine::render::Sprite> Pick(const std::vector<std::shared_ptr<engine::render::Sprite>>& pair,
                                             bool off) {
    // Picture 0 is for on and 1 for off; a list too short for the index gives null instead of
    // reading past its end.
    const size_t i = off ? 1 : 0;
    return i < pair.size() ? pair[i] : nullptr;
}
}  // namespace

void littleKnightScript::SetLittleKnight() {
    if (Body) Body->SetSprite(Pick(BodySprites, Settings::MusicOff()));
    if (Head) Head->SetSprite(Pick(HeadSprites, Settings::SFXOff()));
    if (Balloon) Balloon->SetActive(!Settings::DialogsOff());
}
