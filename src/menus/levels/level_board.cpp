/*
 * Builds one world's level pages from templates. OnCreate walks the world's characters and their
 * chapters, spawns a page for each chapter, and has MakeIcon and ShowNumber fill it with numbered
 * icons. Pages and chapter records share one running index across the characters, so index 0 is
 * the first character's first chapter. The finished lists then go to the star counter, the pager
 * and the hub, each of which may be absent. OnFirstRun does the part that needs the hub's pivots.
 */
#include "menus/levels/level_board.h"

#include <fmt/format.h>

#include "core/inventory_script.h"
#include "core/level_asset.h"
#include "core/level_database.h"
#include "core/world_database.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "menus/levels/level_script.h"
#include "menus/map/world_move.h"
#include "ui/multipage_window.h"

namespace {
// These two give 16 / 4 = 4 rows a chapter. The stage window counts its arrows with its own
// constant of 16, so the two values have to change together.
constexpr int32_t kLevelsPerChapter = 16;
constexpr int32_t kLevelsPerRow = 4;  // three regular levels, then the row's bonus level
}  // namespace

void LevelBoard::Describe(engine::Type<LevelBoard>& t) {
    t.Field("world", &LevelBoard::world);
    t.Field("icon", &LevelBoard::icon);
    t.Field("page", &LevelBoard::page);
    t.Field("chapterLock", &LevelBoard::chapterLock);
    t.Field("digits", &LevelBoard::digits);
    t.Field("hub", &LevelBoard::hub);
    t.Field("starCounter", &LevelBoard::starCounter);
    t.Field("pager", &LevelBoard::pager);
    t.Field("tutorial", &LevelBoard::tutorial);
    t.Field("chapterInfo", &LevelBoard::chapterInfo);
    t.Field("chapterInfoOffset", &LevelBoard::chapterInfoOffset);
    t.Field("pageSpacing", &LevelBoard::pageSpacing);
    t.Field("iconSpacing", &LevelBoard::iconSpacing);
    t.Field("bonusGap", &LevelBoard::bonusGap);
    t.Field("gridCentre", &LevelBoard::gridCentre);
    t.Field("digitSpacing", &LevelBoard::digitSpacing);
    t.Order(-20);
}

// Leaves in level.numberImage just the digits in use, because LevelScript::Lock and Unlock switch
// that whole list off and on. An unused Tens kept in the list would reappear at the next unlock.
void LevelBoard::ShowNumber(LevelScript& level, engine::Object& body, int32_t number) {
    auto* tens = body.Find("Tens") ? body.Find("Tens")->Get<engine::render::SpriteRenderer>() : nullptr;
    auto* ones = body.Find("Ones") ? body.Find("Ones")->Get<engine::render::SpriteRenderer>() : nullptr;
    if (!tens || !ones || !digits) throw std::runtime_error("a level icon needs Body/Tens, Body/Ones and the digits");
    level.numberImage.clear();
    // For 17 the digits are 17 / 10 % 10 = 1 and 17 % 10 = 7. With a digitSpacing of 0.42 they
    // stand at x -0.21 and 0.21; the product with (0, 1, 1) drops the template's x and keeps its y
    // and z.
    if (number >= 10) {
        tens->sprite = digits->GetAt(number / 10 % 10);
        ones->sprite = digits->GetAt(number % 10);
        const float half = digitSpacing * 0.5f;
        tens->transform().SetLocalPosition(tens->transform().LocalPosition() * glm::vec3(0, 1, 1) +
                                           glm::vec3(-half, 0, 0));
        ones->transform().SetLocalPosition(ones->transform().LocalPosition() * glm::vec3(0, 1, 1) +
                                           glm::vec3(half, 0, 0));
        level.numberImage = {tens, ones};
    } else {
        // A single digit moves to x 0, and Tens is switched off and left out of the list.
        ones->sprite = digits->GetAt(number);
        ones->transform().SetLocalPosition(ones->transform().LocalPosition() * glm::vec3(0, 1, 1));
        tens->object().SetActive(false);
        level.numberImage = {ones};
    }
}

// The slot is the level id minus one, so an icon's place follows its id and a missing record
// leaves a hole instead of shifting its neighbours. The page must still be inactive here, as
// LevelScript::OnCreate logs an error and looks the record up itself when none has been set.
LevelScript* LevelBoard::MakeIcon(engine::Object& page, LevelAsset& level, int32_t slot) {
    engine::Object* made = engine::SceneLoader::Spawn(icon, &page);
    LevelScript* script = made ? made->Get<LevelScript>() : nullptr;
    if (!script) throw std::runtime_error(fmt::format("the level icon '{}' gives no LevelScript", icon.path));
    made->SetName(fmt::format("Level{}", level.Id()));
    const int32_t column = slot % kLevelsPerRow;
    const int32_t row = slot / kLevelsPerRow;
    // Three regular levels centred on the grid, the bonus one a little apart to their right.
    const float bonus = column == kLevelsPerRow - 1 ? bonusGap : 0.0f;
    // With the default spacing 2.75 and gap 0.5, column 0 stands at -4.125 - 0.25 = -4.375 and
    // column 3 at 4.125 + 0.5 - 0.25 = 4.375. Taking half the gap off every column keeps the whole
    // row centred while the bonus level stands apart.
    const float x = (static_cast<float>(column) - 1.5f) * iconSpacing.x + bonus - bonusGap * 0.5f;
    // Row 0 is the top one: with 1.92 between rows the four stand at 2.88, 0.96, -0.96 and -2.88.
    const float y = (1.5f - static_cast<float>(row)) * iconSpacing.y;
    made->transform().SetLocalPosition(gridCentre + glm::vec3(x, y, 0));

    script->stageNumber = level.Id();
    script->world = level.ParentWorld();
    script->character = level.ParentCharacter();
    script->chapter = level.ParentChapter();
    script->SetLevel(&level);
    script->canBeUnlocked = InventoryScript::WasCharBought(level.RequiredCharacter());
    // The number drawn is CharacterChapterId, not stageNumber, which is the id within the chapter.
    // A template without a Body is accepted and gets no digits.
    if (engine::Object* body = made->Find("Body"))
        ShowNumber(*script, *body, WorldDatabaseExtensions::CharacterChapterId(level));
    return script;
}

void LevelBoard::OnCreate() {
    WorldDatabase* db = WorldDatabase::Instance();
    if (!db) throw std::runtime_error("the level board needs the world database");
    WorldAsset* asset = nullptr;
    for (WorldAsset* w : WorldDatabase::GetWorldAssets())
        if (w->Id() == world) asset = w;
    if (!asset) throw std::runtime_error(fmt::format("no world {} in the world database", world));

    Mundo chapters;
    int32_t universal = 0;
    for (auto& list : asset->Characters()) {
        for (auto& chapter : list.chapters) {
            LevelDatabase* levels = chapter.Levels();
            // Without a page template, or when spawning gives nothing, an empty object serves as
            // the page, so the icons have a parent either way.
            engine::Object* made = page ? engine::SceneLoader::Spawn(page, &object()) : nullptr;
            engine::Object& sheet = made ? *made : engine::Object::Create("Chapter", &object());
            sheet.SetName(fmt::format("Chapter{}", universal + 1));
            // Running index 2 is named Chapter3 and stands at x 32 with the default spacing of 16.
            sheet.transform().SetLocalPosition({pageSpacing * static_cast<float>(universal), 0, 0});
            pages_.push_back(&sheet);
            // Held back while the icons are filled in, so that each wakes knowing its level.
            sheet.SetActive(false);

            Chapter record;
            record.neededStars = chapter.StarsNeeded();
            record.rows.resize(kLevelsPerChapter / kLevelsPerRow);
            // A chapter without a level database gets no icons, but its page and record are still
            // added, which keeps both lists on the same index.
            for (int32_t id = 1; levels && id <= kLevelsPerChapter; ++id) {
                LevelAsset* level = levels->GetById(id);
                if (!level) continue;
                LevelScript* script = MakeIcon(sheet, *level, id - 1);
                icons_.push_back(script);
                // Id 7 falls in row (7 - 1) / 4 = 1 as a regular level; id 8 falls in the same row
                // and, being divisible by 4, becomes its bonus level.
                Row& row = record.rows[static_cast<size_t>((id - 1) / kLevelsPerRow)];
                if (id % kLevelsPerRow == 0)
                    row.bonus = &script->object();
                else
                    row.levels.push_back(&script->object());
            }
            // Every chapter but the first may be closed, by stars or by the character it asks for.
            if (chapterLock && universal > 0) {
                if (engine::Object* lock = engine::SceneLoader::Spawn(chapterLock, &sheet)) {
                    lock->SetName("Lock");
                    // Set while the sheet is inactive, because ChapterLock works out its flag from
                    // this number when it is enabled.
                    if (auto* flag = lock->Get<ChapterLock>()) flag->number = chapter.StarsNeeded();
                    if (engine::Object* count = lock->Find("Needed/Count"))
                        if (auto* text = count->Get<engine::render::TextMesh>())
                            text->text = std::to_string(chapter.StarsNeeded());
                    record.chapterLock = lock;
                }
            }
            sheet.SetActive(true);
            chapters.capitulos.push_back(std::move(record));
            ++universal;
        }
    }

    if (starCounter) {
        auto& worlds = starCounter->allStages;
        // World 3 needs index 2, so a shorter list grows to three entries. Entries that other
        // worlds already hold stay as they are.
        if (static_cast<int32_t>(worlds.size()) < world) worlds.resize(static_cast<size_t>(world));
        worlds[static_cast<size_t>(world - 1)] = std::move(chapters);
    }
    if (pager) pager->pages = pages_;
    // The hub's list is not grown: a hub without an entry for this world gets no icons, and the
    // unlock pass, which reads them from there, then skips them.
    if (hub && static_cast<int32_t>(hub->worlds.size()) >= world)
        hub->worlds[static_cast<size_t>(world - 1)].stage = icons_;
}

void LevelBoard::OnFirstRun() {
    // Page c shows once the board's origin stands at the world's chapterPivot[c], so every page lands
    // where chapterPivot[0] stands: the tutorial's icon and the chapter number go there.
    if (!hub || static_cast<int32_t>(hub->worlds.size()) < world) return;
    World& w = hub->worlds[static_cast<size_t>(world - 1)];
    if (w.chapterPivot.empty() || !w.chapterPivot.front()) return;
    const engine::Transform& pivot = w.chapterPivot.front()->transform();
    // Both offsets are given in the board's own axes, so they are turned by its rotation before
    // being added to the pivot's world position.
    const glm::quat rotation = transform().Rotation();
    if (tutorial) tutorial->transform().SetPositionAndRotation(pivot.Position() + rotation * gridCentre, rotation);
    if (chapterInfo)
        chapterInfo->transform().SetPositionAndRotation(pivot.Position() + rotation * chapterInfoOffset, rotation);
}
