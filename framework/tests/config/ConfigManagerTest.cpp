/*
 * Checks ConfigManager without bundles: splitting paths, parsing text directly into a group, and
 * typed lookups with and without a default. The documents and the default group are static, so the
 * second test uses a group path of its own and sets the default path back at the end.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/host/Host.h"
#include "framework/config/ConfigManager.h"

namespace dirudu {
namespace {

TEST(ConfigManagerTest, PathsSplitAtTheLastSlash) {
    EXPECT_EQ(ConfigManager::SplitConfigPath("configs/principal/app"),
              (std::pair<std::string, std::string>{"configs/principal", "app"}));
    // Caught by hand instead of with EXPECT_THROW so that the message can be checked too.
    try {
        ConfigManager::SplitConfigPath("app");
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "invalid config path");
    }
}

TEST(ConfigManagerTest, LookupsAnswerTypedValuesDefaultsAndErrors) {
    engine::Host host;
    ConfigManager::SetAppConfigPath("tests/config/app");
    // No document is stored under this path yet. Without a default that is a runtime_error naming
    // the key; with a default, the default is returned.
    try {
        ConfigManager::GetBool("flag");
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "config 'flag' does not exist");
    }
    EXPECT_TRUE(ConfigManager::GetBool("flag", true));

    ConfigManager::ParseConfig("tests/config/app", R"({"name":"home","n":3,"f":1.5,"l":[1,2],"d":{"a":1}})");
    EXPECT_EQ(ConfigManager::GetString("name"), "home");
    EXPECT_EQ(ConfigManager::GetInt("n"), 3);
    EXPECT_EQ(ConfigManager::GetInt("m", 7), 7);
    // Once a document exists, a missing key gives the JSON library's out_of_range instead of the
    // runtime_error above, so callers see two different error types.
    EXPECT_THROW(ConfigManager::GetInt("m"), nlohmann::json::out_of_range);
    // A default covers only a missing key. A value of the wrong type, here a string read as a
    // number, still throws.
    EXPECT_THROW(ConfigManager::GetInt("name", 1), nlohmann::json::type_error);
    EXPECT_FLOAT_EQ(ConfigManager::GetFloat("f"), 1.5f);
    EXPECT_EQ(ConfigManager::GetList("l").size(), 2u);
    EXPECT_EQ(ConfigManager::GetDictionry("d").at("a"), 1);
    EXPECT_EQ(ConfigManager::GetJsonObject("n"), 3);
    EXPECT_EQ(ConfigManager::GetStringWithGroup("tests/config/app", "name"), "home");

    // A bad document is refused and the stored one stays.
    EXPECT_THROW(ConfigManager::ParseConfig("tests/config/app", "{"), nlohmann::json::parse_error);
    EXPECT_EQ(ConfigManager::GetString("name"), "home");
    // The text is well-formed JSON, but it nests 100000 arrays. It is refused with
    // invalid_argument, not parse_error, and again the stored document stays.
    const std::string deep = R"({"name":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_THROW(ConfigManager::ParseConfig("tests/config/app", deep), std::invalid_argument);
    EXPECT_EQ(ConfigManager::GetString("name"), "home");
    ConfigManager::ParseConfig("tests/config/app", R"({"name":"again"})");
    EXPECT_EQ(ConfigManager::GetString("name"), "again");
    // The path outlives this test's host, so it has to be put back for tests that rely on the
    // default.
    ConfigManager::SetAppConfigPath(ConfigManager::DefaultAppConfigPath);
}

}  // namespace
}  // namespace dirudu
