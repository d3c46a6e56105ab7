#pragma once

namespace dirudu {

// The icon group templates of both designs, "HomeUIPanels/IconGroupEntity" and
// "HomeUIPanels/IconGroupEntity_common": the entity over a world-space canvas in thousandths of a
// metre, with the panel two levels below it: background, title, a grid of 3 rows and 3 columns
// of cells and the two side areas. Main thread.
class IconGroupTemplates {
public:
    static constexpr const char* ENTITY = "HomeUIPanels/IconGroupEntity";
    static constexpr const char* ENTITY_COMMON = "HomeUIPanels/IconGroupEntity_common";
    // Canvas units.
    static constexpr float CELL_WIDTH = 120.0f;
    static constexpr float CELL_HEIGHT = 140.0f;
    static constexpr int ROWS = 3;
    static constexpr int COLUMNS = 3;
    static constexpr float TITLE_HEIGHT = 40.0f;
    static constexpr float SIDE_AREA_WIDTH = 40.0f;
    // Metres: a group of one column with its right side area.
    static constexpr float GROUP_WIDTH = (CELL_WIDTH + SIDE_AREA_WIDTH) / 1000.0f;

    static void Register();
};

}  // namespace dirudu
