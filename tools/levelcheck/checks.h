#pragma once
// What the level checker asks of a level, and the table that it prints.
#include <filesystem>
#include <string>
#include <vector>

namespace levelcheck {

struct Tools {
    std::filesystem::path playtest;  ///< replays a found run on an empty data folder
    std::filesystem::path self;      ///< this program, run once per level when checking them all
};

/// One line of the table.
struct Row {
    std::string key;
    bool regular = true;  ///< not a bonus level
    int chapterList = 0, chapter = 0, id = 0;
    float length = 0;  ///< units from the start to the finish gate
    int presses = 0;
    int narrowest = 0;  ///< frames, at 30 a second, of the press or release with the least room
    double strain = 0;  ///< the sum over presses and releases of 1 / their room in frames
    std::string goals;  ///< the level's challenges, with what the found run made of them
    double searchSeconds = 0;
};

struct Report {
    bool ok = true;
    std::string text;  ///< one line per check
    Row row;
};

/// `serial` runs the checks one after another instead of side by side.
Report CheckLevel(const std::string& key, const Tools& tools, bool write, bool quick, bool serial);
int CheckAll(const Tools& tools, bool write, bool quick, int jobs);
std::string Table(const std::vector<Row>& rows);
/// Tab-separated form of a row, one line, so that the run over all levels can gather them.
std::string RowLine(const Row& row);
bool ParseRowLine(const std::string& line, Row& row);

}  // namespace levelcheck
