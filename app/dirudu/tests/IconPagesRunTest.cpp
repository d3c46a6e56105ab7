#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/dirudu/tests/support/SimulatorRun.h"
#include "engine/tests/support/TempFolder.h"
#include "home/icons/groups/IconGroupTemplates.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;

void ExpectInOrder(const std::string& log, std::initializer_list<const char*> lines) {
    std::size_t at = 0;
    for (const char* line : lines) {
        const std::size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << line << "\n"
                                            << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
        at = found + 1;
    }
}

std::size_t Count(const std::string& log, const std::string& line) {
    std::size_t count = 0;
    for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
    return count;
}

// The stored icon layout of the run's persistent store.
nlohmann::json StoredLayout(const fs::path& folder) {
    std::ifstream in(folder / "data-home" / "dirudu" / "data_persistence_file.json");
    const nlohmann::json store = nlohmann::json::parse(in, nullptr, false);
    if (!store.is_object() || !store.contains("ICON_GROUPS_DATA_KEY")) return nullptr;
    const nlohmann::json& layout = store["ICON_GROUPS_DATA_KEY"];
    return layout.is_string() ? nlohmann::json::parse(layout.get<std::string>(), nullptr, false) : layout;
}

// The whole home on the default phone: the icon module comes after the main menu's and fills the
// pages with the app list's groups, storing the first layout; a second start shows that layout
// as it was stored.
TEST(IconPagesRunTest, TheFirstStartFillsThePagesAndARestartShowsTheStoredLayout) {
    engine::testing::TempFolder folder;
    const std::string world = testing::SmallEyedWorld(folder.path).string();
    const testing::SimulatorRun first =
        testing::RunSimulator({"--headless", "--data", world, "--frames", "400"}, folder.path, "first.log");
    ASSERT_EQ(first.exitCode, 0) << first.log.substr(first.log.size() > 4000 ? first.log.size() - 4000 : 0);
    ExpectInOrder(first.log, {"HomeModule: OnLoad", "MainMenuModule: OnLoad", "IconPageMediator start.",
                              "[IconPageView] Create Group Successed: group name = ", "[GroupPageMediator] EVENT_GROUPPAGE_INSERTTOTAIL",
                              "[IconPageView] LoadIconGroupsAsync: Finished"});
    EXPECT_EQ(first.log.find("Can not find the"), std::string::npos);
    const nlohmann::json layout = StoredLayout(folder.path);
    ASSERT_TRUE(layout.is_object()) << "no icon layout stored";
    EXPECT_EQ(layout.value("dataVersion", 0), 1);
    ASSERT_TRUE(layout["groupsList"].is_array());
    std::size_t icons = 0;
    bool puzzle = false;
    for (const nlohmann::json& group : layout["groupsList"]) {
        icons += group["appPackageNameList"].size();
        for (const nlohmann::json& name : group["appPackageNameList"]) puzzle = puzzle || name == "com.example.puzzle";
    }
    EXPECT_TRUE(puzzle) << layout.dump();
    // A record with more names than a group's cells goes on in further groups, so that every icon
    // shows: one group for every nine names or part of nine.
    constexpr std::size_t cells = IconGroupTemplates::ROWS * IconGroupTemplates::COLUMNS;
    std::size_t groups = 0;
    for (const nlohmann::json& group : layout["groupsList"]) groups += (group["appPackageNameList"].size() + cells - 1) / cells;
    EXPECT_EQ(Count(first.log, "[IconPageView] Create Group Successed"), groups);
    EXPECT_GE(icons, layout["groupsList"].size());

    const testing::SimulatorRun second =
        testing::RunSimulator({"--headless", "--data", world, "--frames", "400"}, folder.path, "second.log");
    ASSERT_EQ(second.exitCode, 0) << second.log.substr(second.log.size() > 4000 ? second.log.size() - 4000 : 0);
    ExpectInOrder(second.log, {"IconPageMediator start.", "[IconPageView] LoadIconGroupsAsync: Finished"});
    EXPECT_EQ(Count(second.log, "[IconPageView] Create Group Successed"), groups);
    EXPECT_EQ(StoredLayout(folder.path), layout);
}

// A fresh start's app list holds the entries of each of the wall's sources, each with its icon in
// the stored layout's groups: the configuration's built-in applications (the photo application,
// the MR lab, the TV, the riding application, the tutorial) and phone applications, the stored web
// bookmarks (the configuration's two, whose package names are their addresses' digests) and the
// installed packages that no configuration names (a glasses application and a phone one).
TEST(IconPagesRunTest, AFreshStartsAppListHoldsTheEntriesOfEachSource) {
    engine::testing::TempFolder folder;
    const testing::SimulatorRun run = testing::RunSimulator(
        {"--headless", "--data", testing::SmallEyedWorld(folder.path).string(), "--frames", "400"}, folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    ExpectInOrder(run.log, {"[FrameInfoInstalledFilter] Execute Finished: Output Count = ",
                            "[IconPageView] LoadIconGroupsAsync: Finished"});
    const nlohmann::json layout = StoredLayout(folder.path);
    ASSERT_TRUE(layout.is_object() && layout["groupsList"].is_array()) << "no icon layout stored";
    std::vector<std::string> packages;
    for (const nlohmann::json& group : layout["groupsList"])
        for (const nlohmann::json& name : group["appPackageNameList"]) packages.push_back(name.get<std::string>());
    const auto holds = [&packages](const std::string& name) {
        return std::find(packages.begin(), packages.end(), name) != packages.end();
    };
    for (const char* configured : {"PhotoWidgetContent", "RURirWidgetContent", "LiveWindowWidgetContent", "BicycleWidgetContent",
                                   "TutorialWidgetContent", "com.example.notes", "com.example.mrgallery"})
        EXPECT_TRUE(holds(configured)) << configured;
    const std::size_t bookmarks = std::count_if(packages.begin(), packages.end(), [](const std::string& name) {
        return name.size() == 32 && name.find_first_not_of("0123456789abcdef") == std::string::npos;
    });
    EXPECT_EQ(bookmarks, 2u);
    for (const char* installed : {"com.example.mrplanets", "com.example.puzzle"}) EXPECT_TRUE(holds(installed)) << installed;
}

}  // namespace
}  // namespace dirudu
