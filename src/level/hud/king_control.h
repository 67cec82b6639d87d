#pragma once
// The king: a portrait animated in for a few seconds when the knight stops, collects a combo or dies,
// his picture on the victory screen, and an advice portrait with a tip after a death. Each has its own
// rate limit, so callers may ask every frame.
#include <map>
#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

class TextFile;
class SpriteCollection;
class SoundDatabase;
class TransformAnimation;

enum class KingMood { Die = 0, Stop = 1, Combo = 2, Victory = 3 };

class KingControl : public engine::Component {
public:
    /// One face of the king and the moods it may show.
    struct King {
        std::shared_ptr<engine::render::Sprite> KingSprite;
        bool Die = false, Stop = false, Combo = false, Victory = false;
        static void Describe(engine::Type<King>& t) {
            t.Field("KingSprite", &King::KingSprite);
            t.Field("Die", &King::Die);
            t.Field("Stop", &King::Stop);
            t.Field("Combo", &King::Combo);
            t.Field("Victory", &King::Victory);
        }
    };

    std::vector<King> Kings;
    engine::Ref<engine::widgets::Image> kingIngameLoc;
    engine::Ref<engine::widgets::Image> KingVictoryScreenLoc;
    engine::Ref<engine::widgets::Image> kingAdvice;
    engine::Ref<engine::widgets::Label> adviceText;
    std::shared_ptr<TextFile> adviceLines;
    std::shared_ptr<SpriteCollection> kingAdviceSprites;
    float duration = 3;  ///< game seconds the portrait stays
    float interval = 2;  ///< game seconds after it left before it may come again
    std::shared_ptr<SoundDatabase> kingSounds;
    engine::Ref<TransformAnimation> anim;
    bool canShow = true;
    bool wasDead = false;
    std::vector<std::map<KingMood, bool>> kingsMoods;

    void ShowKing(KingMood mood);
    void HideKing();
    void ShowAdviceKing();
    void HideAdviceKing();

    static void Describe(engine::Type<KingControl>& t);

protected:
    void OnCreate() override;

private:
    engine::Routine ShowFor();
    void ShowKingIndex(int mood) { ShowKing(static_cast<KingMood>(mood)); }
    bool KnightWon() const;
};
