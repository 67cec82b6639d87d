/*
 * Lays out the credits once and then draws them as a rising roll. Build merges the content's lines
 * by area and flattens them into three parallel lists, in which even places hold titles and odd
 * places the names below them. OnFrame only moves py, the roll's top; OnImmediateDraw stacks the
 * labels down from it and, when looping, sends py back to the bottom edge.
 */
#include "menus/settings/credit_screen_gui.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/scene/codec.h"

void CreditScreenGUI::CreditLine::Describe(engine::Type<CreditLine>& t) {
    t.Field("area", &CreditLine::area);
    t.Field("authors", &CreditLine::authors);
}

void CreditScreenGUI::Describe(engine::Type<CreditScreenGUI>& t) {
    t.Field("loop", &CreditScreenGUI::loop);
    t.Field("areaSkin", &CreditScreenGUI::areaSkin);
    t.Field("authorSkin", &CreditScreenGUI::authorSkin);
    t.Field("creditsElements", &CreditScreenGUI::creditsElements);
}

void CreditScreenGUI::Build() {
    built_ = true;
    creditDictionary.clear();
    for (const CreditLine& line : creditsElements) {
        auto same = std::find_if(creditDictionary.begin(), creditDictionary.end(),
                                 [&](const auto& e) { return e.first == line.area; });
        // An area named twice gathers its names under its first title.
        if (same != creditDictionary.end())
            same->second.insert(same->second.end(), line.authors.begin(), line.authors.end());
        else
            creditDictionary.emplace_back(line.area, line.authors);
    }
    labelTexts.clear();
    labelWidth.clear();
    labelHeights.clear();
    for (const auto& [area, authors] : creditDictionary) {
        labelTexts.push_back(area);
        // Widths are estimated from the byte count, not measured: "Art" gets 3 * 30 = 90 pixels.
        labelWidth.push_back(static_cast<float>(area.size()) * kCharWidth);
        labelHeights.push_back(kLineHeight);
        std::string names;
        size_t longest = 0;
        for (const std::string& a : authors) {
            if (!names.empty()) names += '\n';
            names += a;
            // The longest name sets the block's width: "Ann" and "Robert" make it 6 * 30 = 180
            // wide and 2 * 50 = 100 high.
            longest = std::max(longest, a.size());
        }
        labelTexts.push_back(names);
        labelWidth.push_back(static_cast<float>(longest) * kCharWidth);
        labelHeights.push_back(static_cast<float>(authors.size()) * kLineHeight);
    }
}

void CreditScreenGUI::OnFirstRun() {
    halfWidth = static_cast<float>(engine::render::Screen::Width()) * 0.5f;
    py = static_cast<float>(engine::render::Screen::Height());
    numberOfCreditsShown = 0;
    timer = 0;
    Build();
}

// Each showing starts the roll again from the bottom edge.
void CreditScreenGUI::OnEnable() {
    if (!built_) return;
    py = static_cast<float>(engine::render::Screen::Height());
    timer = 0;
}

void CreditScreenGUI::OnFrame(float dt) {
    timer += dt;
    if (timer >= kStepTime) {
        // Zeroing drops the time beyond the step, so a slow frame still moves one pixel: a dt of
        // 0.016 gives one, not two.
        timer = 0;
        py -= 1;
    }
}

void CreditScreenGUI::OnImmediateDraw() {
    namespace w = engine::widgets;
    // The centre follows the window as it is resized.
    halfWidth = static_cast<float>(engine::render::Screen::Width()) * 0.5f;
    float s = 0;
    for (size_t k = 0; k < labelTexts.size(); ++k) {
        const bool area = k % 2 == 0;
        w::Gui::Label({halfWidth - labelWidth[k] / 2, py + s, labelWidth[k], labelHeights[k]}, labelTexts[k],
                      area ? areaSkin : authorSkin);
        // A title 50 high puts its names at 55; names 100 high then put the next title at 205.
        s += labelHeights[k] + (area ? 5 : 50);
    }
    // The sum includes the gap of 50 after the last names, so the roll restarts only once that has
    // left the top too.
    if (py + s < 0 && loop) {
        py = static_cast<float>(engine::render::Screen::Height());
        ++numberOfCreditsShown;
    }
}
