#pragma once
// The knight's speech balloon: a random line of a kind, rate limited so that callers may ask every
// frame. Silent while dialogs are off and in the tutorial. It hangs on the HUD over the knight's head,
// its pivot at the tip of its tail, following him across the screen and kept inside it.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

class TextFile;

enum class SentenceType { None = 0, Combo = 1, Death = 2, Generic = 3, Run = 4, Win = 5 };

class BalloonScript : public engine::Component {
public:
    /// One collection of lines per kind, in the order Combo, Death, Generic, Run, Win.
    std::vector<std::shared_ptr<TextFile>> TextFiles;
    engine::Ref<engine::widgets::Label> BalloonMessage;
    engine::Ref<engine::widgets::Image> Background;
    float Duration = 2;   ///< game seconds a sentence stays
    float Frequency = 6;  ///< game seconds after it went before a rate-limited sentence may come
    bool CanSay = true;
    /// Whom the balloon hangs over; the hub's knight when unset.
    engine::Ref<engine::Object> follow;
    glm::vec3 offset{0, 1.75f, 0};  ///< world units above the followed object
    glm::vec2 margin{12, 12};       ///< reference units kept free at the screen's edges

    void SaySentence(SentenceType type);
    /// Background off, text empty; the rate limit runs on.
    void Hide();

    static void Describe(engine::Type<BalloonScript>& t);

protected:
    void OnFirstRun() override;
    void OnAfterFrame(float dt) override;

private:
    engine::Routine Show();
    void SayIndex(int type) { SaySentence(static_cast<SentenceType>(type)); }
};
