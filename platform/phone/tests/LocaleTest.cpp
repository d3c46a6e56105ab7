#include <fstream>

#include "PhoneTestSupport.h"
#include "phone/PhoneControl.h"
#include "phone/app/LocaleSettings.h"

namespace phone::test {
namespace {

class LocaleTest : public PhoneTest {
 protected:
  // The locale list as the activity's resources report it, as language tags.
  std::vector<std::string> ReportedTags() {
    JavaObject list = Activity()
                          .Call<JavaObject>("getResources")
                          .Call<JavaObject>("getConfiguration")
                          .Call<JavaObject>("getLocales");
    std::vector<std::string> tags;
    for (int i = 0, count = list.Call<std::int32_t>("size"); i < count; ++i)
      tags.push_back(list.Call<JavaObject>("get", i).Call<std::string>("toLanguageTag"));
    EXPECT_TRUE(list.Call<JavaObject>("get", static_cast<int>(tags.size())).IsNull()) << "past the end: null";
    EXPECT_TRUE(list.Call<JavaObject>("get", -1).IsNull());
    return tags;
  }
};

TEST_F(LocaleTest, TheDefaultPhoneHasOneLocaleInTheUnitedStates) {
  EXPECT_EQ(ReportedTags(), std::vector<std::string>{"en-US"});
  JavaObject first = Activity()
                         .Call<JavaObject>("getResources")
                         .Call<JavaObject>("getConfiguration")
                         .Call<JavaObject>("getLocales")
                         .Call<JavaObject>("get", 0);
  EXPECT_EQ(first.Call<std::string>("getLanguage"), "en");
  EXPECT_EQ(first.Call<std::string>("getCountry"), "US");
}

TEST_F(LocaleTest, TheControlSetsTheListAndRefusesTagsThatDoNotRead) {
  struct Case {
    const char* tag;
    const char* reported;  // nullptr: refused
    const char* country;
  };
  const Case cases[] = {
      {"en-GB", "en-GB", "GB"},     {"EN-gb", "en-GB", "GB"},        {"zh-hans-cn", "zh-Hans-CN", "CN"},
      {"es-419", "es-419", "419"},  {"fr", "fr", ""},                {"sr-Latn", "sr-Latn", ""},
      {"", nullptr, ""},            {"e", nullptr, ""},              {"en_GB", nullptr, ""},
      {"en-GBR", nullptr, ""},      {"en-", nullptr, ""},            {"-GB", nullptr, ""},
      {"en-GB-oxendict", nullptr, ""}, {"en-4", nullptr, ""},        {"12-GB", nullptr, ""},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(phone().Control().SetLocales({"ja-JP"}));
    const bool accepted = phone().Control().SetLocales({"de-DE", c.tag});
    EXPECT_EQ(accepted, c.reported != nullptr) << c.tag;
    if (!accepted) {
      EXPECT_EQ(ReportedTags(), std::vector<std::string>{"ja-JP"}) << c.tag << ": nothing changed";
      continue;
    }
    EXPECT_EQ(ReportedTags(), (std::vector<std::string>{"de-DE", c.reported})) << c.tag;
    EXPECT_EQ(phone().Locales().Locales().at(1).country, c.country) << c.tag;
  }
  ASSERT_TRUE(phone().Control().SetLocales({}));
  EXPECT_TRUE(ReportedTags().empty());
}

TEST_F(LocaleTest, AConfigurationKeepsTheLocalesItWasMadeWith) {
  JavaObject before = Activity().Call<JavaObject>("getResources").Call<JavaObject>("getConfiguration");
  ASSERT_TRUE(phone().Control().SetLocales({"en-GB"}));
  EXPECT_EQ(before.Call<JavaObject>("getLocales").Call<JavaObject>("get", 0).Call<std::string>("getCountry"), "US");
  EXPECT_EQ(ReportedTags(), std::vector<std::string>{"en-GB"});
}

TEST_F(LocaleTest, ControlLinesSetTheList) {
  struct Case {
    const char* line;
    bool applied;
  };
  const Case cases[] = {
      {R"({"event":"locales","locales":["en-GB","fr-FR"]})", true},
      {R"({"event":"locales","locales":"en-GB"})", false},
      {R"({"event":"locales","locales":["en-GB",5]})", false},
      {R"({"event":"locales","locales":["en GB"]})", false},
      {R"({"event":"locales"})", false},
  };
  for (const Case& c : cases) EXPECT_EQ(phone().Control().Apply(c.line), c.applied) << c.line;
  EXPECT_EQ(ReportedTags(), (std::vector<std::string>{"en-GB", "fr-FR"})) << "the refused lines changed nothing";
}

// A phone of its own assets, whose configuration.json each case writes.
class LocaleFileTest : public LocaleTest {
 protected:
  void SetUp() override {
    m_Folder = FreshFolder();
    m_Assets = m_Folder / "assets";
    std::filesystem::create_directories(m_Assets);
  }
  void Configure(PhoneOptions& options) override {
    options.dataFolder = m_Folder / "data";
    options.assetsFolder = m_Assets;
  }
  void StartWith(const char* configuration) {
    m_Phone.reset();
    std::filesystem::remove(m_Assets / "configuration.json");
    if (configuration != nullptr) std::ofstream(m_Assets / "configuration.json") << configuration;
    Start();
  }
  std::filesystem::path m_Assets;
};

TEST_F(LocaleFileTest, TheListComesFromTheEmbeddedPhonesConfiguration) {
  StartWith(R"({"locales":["ja-JP","en-US"]})");
  EXPECT_EQ(ReportedTags(), (std::vector<std::string>{"ja-JP", "en-US"}));
  StartWith(R"({"locales":[]})");
  EXPECT_TRUE(ReportedTags().empty());
  StartWith(nullptr);
  EXPECT_EQ(ReportedTags(), std::vector<std::string>{"en-US"});
  EXPECT_FALSE(phone().Log().Contains("do not read"));
}

TEST_F(LocaleFileTest, AConfigurationThatDoesNotReadGivesTheDefaultWithAWarning) {
  const char* damaged[] = {
      "not json", "[]", R"({"locales":"ja-JP"})", R"({"locales":[5]})", R"({"locales":["ja_JP"]})", R"({"other":1})",
  };
  for (const char* configuration : damaged) {
    StartWith(configuration);
    EXPECT_EQ(ReportedTags(), std::vector<std::string>{"en-US"}) << configuration;
    int warnings = 0;
    for (const std::string& line : phone().Log().Lines())
      if (line.rfind("W/Configuration: ", 0) == 0 && line.find("do not read") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1) << configuration;
  }
}

}  // namespace
}  // namespace phone::test
