#pragma once
// A world's level board, made when it is created from one icon template and the world's level records:
// one page a chapter, centred at (16 c, 0, 0) of the board, each of four rows of three levels and the
// row's bonus level, with a padlock over every chapter that can be closed. It hands the icons to the
// hub's world, the chapters and rows to the unlock pass and the pages to the chapter pager.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "core/asset_collection.h"
#include "engine/scene/component.h"
#include "engine/scene/loader.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class WorldMove;
class StarCounter;
class MultipageWindow;
class LevelScript;
class LevelAsset;

class LevelBoard : public engine::Component {
public:
    /// The world id (1, 2, ...) whose levels the board shows.
    int32_t world = 1;
    /// One level icon: LevelScript with its badge at Body/Badge, the digits Body/Tens and Body/Ones and
    /// the star marks Body/Star1..3.
    engine::Template icon;
    /// A chapter's page (its backing); an empty object when none is named.
    engine::Template page;
    /// A chapter's padlock, with the stars it needs at Needed/Count.
    engine::Template chapterLock;
    /// The digit pictures 0 to 9.
    std::shared_ptr<SpriteCollection> digits;
    engine::Ref<WorldMove> hub;
    engine::Ref<StarCounter> starCounter;
    engine::Ref<MultipageWindow> pager;
    /// Placed where a page shows once the hub's pivots are known: the tutorial's icon and the chapter
    /// number above the page.
    engine::Ref<engine::Object> tutorial;
    engine::Ref<engine::Object> chapterInfo;
    glm::vec3 chapterInfoOffset{1.45f, 4.95f, -0.1f};
    /// Board units from one page's centre to the next.
    float pageSpacing = 16;
    /// From one icon's centre to the next along a row, and from row to row.
    glm::vec2 iconSpacing{2.75f, 1.92f};
    /// The bonus level stands apart from its row by this much more.
    float bonusGap = 0.5f;
    /// Where the grid's centre stands on a page.
    glm::vec3 gridCentre{0, 0.02f, 0};
    /// Board units between the centres of two digits.
    float digitSpacing = 0.42f;

    /// The pages, by running chapter index.
    const std::vector<engine::Ref<engine::Object>>& Pages() const { return pages_; }
    /// Every icon in the world's order.
    const std::vector<engine::Ref<LevelScript>>& Icons() const { return icons_; }

    static void Describe(engine::Type<LevelBoard>& t);

protected:
    void OnCreate() override;
    void OnFirstRun() override;

private:
    LevelScript* MakeIcon(engine::Object& page, LevelAsset& level, int32_t slot);
    void ShowNumber(LevelScript& icon, engine::Object& body, int32_t number);

    std::vector<engine::Ref<engine::Object>> pages_;
    std::vector<engine::Ref<LevelScript>> icons_;
};
