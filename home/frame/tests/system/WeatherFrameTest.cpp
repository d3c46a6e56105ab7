/*
 * Tests the weather frame, first its text, icon and parsing functions on their own and then the
 * whole view against a local server. The server answers with m_Status and m_Body as they stand
 * when the request comes, so a test changes them before it calls Show. Show points the phone's
 * Domain setting at the server, chooses the edition and creates the view, then waits for the
 * temperature text, which is filled on failure as well as on success. The texts and the icon are
 * then compared with what the answer should give.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <httplib.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/settings/SharedSettings.h"
#include "framework/tests/http/HttpTestServer.h"
#include "home/frame/model/FrameType.h"
#include "home/frame/system/FrameViewSysWeather.h"
#include "home/frame/views/FrameViewFactory.h"
#include "home/frame/views/FrameViewTemplates.h"
#include "home/shell/tests/statusbar/StatusBarTestSupport.h"
#include "phone/Phone.h"
#include "phone/PhoneControl.h"
#include "ui/localization/Localization.h"
#include <DiruduSourceDir.h>

namespace dirudu {
namespace {

using engine::Ref;

WeatherInfo Weather(const std::string& country, float now, float low, float high) {
    WeatherInfo info;
    info.country = country;
    info.temperature = now;
    info.temperatureMin = low;
    info.temperatureMax = high;
    return info;
}

// Conversion is C x 9 / 5 + 32, so 20, 10 and 25 become 68, 50 and 77. It depends on the exact
// country "US": the lower-case "us" stays in Celsius. The US range also has no space between label
// and number.
TEST(WeatherTextTest, FahrenheitOnlyForUSAndTheRangeBreaksAfterEightCharacters) {
    WeatherInfo us = Weather("US", 20, 10, 25);
    EXPECT_EQ(FrameViewSysWeather::TemperatureText(us), "68°");
    bool topLeft = true;
    EXPECT_EQ(FrameViewSysWeather::RangeText(us, "Low", "High", topLeft), "Low50° High77°");
    // TemperatureText changes the record it is given, so a caller who still needs the Celsius
    // value has to keep it beforehand.
    EXPECT_FLOAT_EQ(us.temperature, 68.0f) << "stored back";

    struct Case {
        std::string country, lo;
        float low;
        std::string text;
        bool topLeft;
    };
    // The length that counts is that of the low part: "Lowst -5°" has 9 characters and breaks the
    // line, "Low 12°" has 7 and does not. "最低 3°" takes 10 bytes in UTF-8 but only 5 characters,
    // so it must not break. Halves round away from zero, 2.5 to 3 and -2.5 to -3.
    for (const Case& c : {Case{"us", "Low", 12, "Low 12° High 20°", false}, Case{"DE", "Lowst", -5, "Lowst -5°\nHigh 20°", true},
                          Case{"CN", "最低", 2.5f, "最低 3° High 20°", false}, Case{"CN", "Low", -2.5f, "Low -3° High 20°", false}}) {
        WeatherInfo info = Weather(c.country, 0, c.low, 20);
        EXPECT_EQ(FrameViewSysWeather::RangeText(info, c.lo, "High", topLeft), c.text) << c.country << " " << c.lo;
        // The same variable passes through all cases, so the flag has to be written for both
        // outcomes and not only when the line breaks.
        EXPECT_EQ(topLeft, c.topLeft) << c.text;
    }
    WeatherInfo lower = Weather("us", 20.5f, 0, 0);
    EXPECT_EQ(FrameViewSysWeather::TemperatureText(lower), "21°") << "a half away from zero, no conversion";
}

TEST(WeatherIconTest, TheIconIsAPlainNameInItsEditionsFolder) {
    struct Case {
        std::string iconUrl, iconCnUrl;
        bool mainland;
        std::optional<std::string> path;
    };
    for (const Case& c : {Case{"https://a.example/img/wn/01n.png", "", false, "WeatherIcon/EN/01n"},
                          Case{"https://a.example/img/10d@2x.png?v=2", "", false, "WeatherIcon/EN/10d"},
                          Case{"https://a.example/img/", "", false, std::nullopt},
                          Case{"https://a.example/img/ab", "", false, std::nullopt},
                          Case{"", "101", true, "WeatherIcon/CN/101"},
                          Case{"", "../x", true, std::nullopt},
                          Case{"", "a/b", true, std::nullopt},
                          Case{"", "", true, std::nullopt}}) {
        WeatherInfo info;
        info.iconUrl = c.iconUrl;
        info.iconCnUrl = c.iconCnUrl;
        EXPECT_EQ(FrameViewSysWeather::IconPath(info, c.mainland), c.path) << c.iconUrl << c.iconCnUrl;
    }
}

// The code inside the body decides, not the presence of data. Text that is not JSON gives no
// record instead of an exception.
TEST(WeatherAnswerTest, OnlyACode200AnswerGivesARecord) {
    EXPECT_TRUE(FrameViewSysWeather::ParseWeather(R"({"code":200,"data":{"temperature":3.5,"country":"CN"}})"));
    EXPECT_FALSE(FrameViewSysWeather::ParseWeather(R"({"code":500,"data":{}})"));
    EXPECT_FALSE(FrameViewSysWeather::ParseWeather(""));
    EXPECT_FALSE(FrameViewSysWeather::ParseWeather("<html>"));
}

// The weather service on 127.0.0.1 with the shipped answers or the body a test sets.
class WeatherFrameTest : public testing::StatusBarFixture {
protected:
    void SetUp() override {
        StatusBarFixture::SetUp();
        // Status and body are read from the fixture at each request, not copied when the route is
        // set up.
        m_Server.server().Get(FrameViewSysWeather::m_Api_Suffix, [this](const httplib::Request&, httplib::Response& response) {
            response.status = m_Status;
            response.set_content(m_Body, "application/json");
        });
        m_Server.Start();
    }
    void TearDown() override {
        m_Server.Stop();
        Localization::Reset();
        StatusBarFixture::TearDown();
    }
    static std::string Fixture(const char* name) {
        // A file that cannot be opened gives an empty string, which the view would treat like a
        // failed request.
        std::ifstream in(std::filesystem::path(DIRUDU_SOURCE_DIR) / "data/services/weather" / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    Ref<FrameViewSysWeather> Show(bool mainland) {
        StartWithSettings();
        // The labels Low and High in the expected texts come from the English table, so the
        // language is fixed here and reset in TearDown.
        Localization::SetLanguage("en");
        Phone().Control().SetCompanionSetting("Domain", m_Server.Url(""));
        Phone().Control().SetCompanionSetting("isMainland", mainland ? "true" : "false");
        // Lets the two companion settings arrive before the view is created, as the view needs the
        // address and the edition for its request.
        Frames(2);
        FrameViewTemplates::Register();
        Ref<engine::SceneObject> root = engine::Templates::Instantiate(FrameViewFactory::TypedPath(FrameType::SysWeather));
        Ref<FrameViewSysWeather> view = root ? root->GetComponent<FrameViewSysWeather>() : Ref<FrameViewSysWeather>();
        if (view) RunUntil([&] { return !view->tmpTxt->text().empty(); });
        return view;
    }

    httptest::TestServer m_Server;
    int m_Status = 200;
    // The US answer is the default; this is set at construction, so an assignment in a test body
    // replaces it in time.
    std::string m_Body = Fixture("us.json");
};

// Gives null when the icon has no sprite, so a comparison fails with a message instead of
// following an empty reference.
engine::Ref<engine::Texture2D> IconTexture(const Ref<FrameViewSysWeather>& view) {
    return view->viewIcon->sprite() ? view->viewIcon->sprite()->texture() : nullptr;
}

TEST_F(WeatherFrameTest, TheUSAnswerShowsFahrenheitAndItsIcon) {
    Ref<FrameViewSysWeather> view = Show(false);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->tmpTxt->text(), "68°");
    EXPECT_EQ(view->tmpRangeTxt->text(), "Low50° High77°");
    EXPECT_TRUE(view->viewIcon->sceneObject()->activeSelf());
    // Compares references, not pixels, so it relies on Load returning the same texture for the
    // same path.
    EXPECT_EQ(IconTexture(view), engine::Resources::Load<engine::Texture2D>("WeatherIcon/EN/10d"));
}

TEST_F(WeatherFrameTest, TheMainlandAnswerShowsCelsiusAndItsIcon) {
    m_Body = Fixture("mainland.json");
    Ref<FrameViewSysWeather> view = Show(true);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->tmpTxt->text(), "13°");
    EXPECT_EQ(view->tmpRangeTxt->text(), "Low -5° High 14°") << "7 characters: no break";
    EXPECT_EQ(IconTexture(view), engine::Resources::Load<engine::Texture2D>("WeatherIcon/CN/101"));
}

TEST_F(WeatherFrameTest, AFailedRequestShowsThePlaceholders) {
    // With no record to read, the view falls back to fixed texts of 26, 19 and 28 degrees and
    // keeps its icon visible.
    m_Status = 500;
    m_Body = "";
    Ref<FrameViewSysWeather> view = Show(false);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->tmpTxt->text(), "26°");
    EXPECT_EQ(view->tmpRangeTxt->text(), "Low19° High28°");
    EXPECT_TRUE(view->viewIcon->sceneObject()->activeSelf());
}

TEST_F(WeatherFrameTest, AMissingOrUnsafeIconKeepsTheRealTemperatures) {
    // The record is valid apart from the icon name, which holds a separator. Only the icon may
    // fall back; the temperatures must still come from the answer and not from the placeholders.
    m_Body = R"({"code":200,"data":{"temperature":12,"temperatureMin":3,"temperatureMax":15,"iconCnUrl":"../x","country":"CN"}})";
    Ref<FrameViewSysWeather> view = Show(true);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->tmpTxt->text(), "12°");
    EXPECT_EQ(view->tmpRangeTxt->text(), "Low 3° High 15°");
    EXPECT_EQ(IconTexture(view), engine::Resources::Load<engine::Texture2D>("WeatherIcon/EN/01d"))
        << "the template's clear sky stays";
}

}  // namespace
}  // namespace dirudu
