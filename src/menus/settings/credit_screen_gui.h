#pragma once
// The credits tab: a roll of areas and names drawn in the immediate mode, rising from the bottom edge
// of the screen by a pixel at most each frame, and starting again once it has left the top when looped.
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "engine/widgets/gui.h"

class CreditScreenGUI : public engine::Component {
public:
    class CreditLine {
    public:
        std::string area;
        std::vector<std::string> authors;
        static void Describe(engine::Type<CreditLine>& t);
    };

    static constexpr float kStepTime = 0.008f;  ///< game seconds a pixel at the least
    static constexpr float kCharWidth = 30;     ///< pixels a character of a label's box
    static constexpr float kLineHeight = 50;    ///< pixels a line

    bool loop = false;
    engine::widgets::GuiStyle areaSkin, authorSkin;
    std::vector<CreditLine> creditsElements;
    /// The roll's top, pixels from the top of the screen.
    float py = 0;
    int32_t numberOfCreditsShown = 0;
    float timer = 0;
    float halfWidth = 0;
    std::vector<std::string> labelTexts;
    std::vector<float> labelWidth, labelHeights;
    /// Areas in the order the content gives them, each with its names.
    std::vector<std::pair<std::string, std::vector<std::string>>> creditDictionary;

    static void Describe(engine::Type<CreditScreenGUI>& t);

protected:
    void OnEnable() override;
    void OnFirstRun() override;
    void OnFrame(float dt) override;
    void OnImmediateDraw() override;

private:
    void Build();
    bool built_ = false;
};
