/*
 * Connects TestDataExchange to a slider, a text and a glasses double that records brightness
 * writes. SetUp registers the double, starts the framework, then builds the scene objects and
 * hands them to the sample. One test follows the brightness from the glasses to the slider and
 * back to the recorded writes; the other appends text directly and checks how it is trimmed.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "../settings/GlassesDoubles.h"
#include "../settings/SettingsTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Utf8.h"
#include "framework/samples/TestDataExchange.h"
#include "sdk/core/ZVDevice.h"

namespace dirudu::samples_test {
namespace {

using engine::LogType;

using BrightnessGlasses = dirudu::testing::RecordingGlasses;

class DataExchangeSample : public dirudu::testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        m_Glasses = std::make_shared<BrightnessGlasses>();
        // The lambda holds its own shared pointer, so each call hands out the same glasses the
        // tests inspect. It is registered before Start so that a lookup made there already finds
        // the double.
        ZVDevice::RegisterDescriptor([glasses = m_Glasses] { return glasses; });
        Start();
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Sample");
        object->AddComponent<engine::RectTransform>();
        m_Slider = object->AddComponent<engine::Slider>();
        m_Slider->SetMinValue(0);
        m_Slider->SetMaxValue(10);
        m_Text = engine::SceneObject::Create("Text")->AddComponent<engine::Text>();
        m_Sample = object->AddComponent<TestDataExchange>();
        m_Sample->m_BrightnessSlider = m_Slider;
        m_Sample->m_Text = m_Text;
    }

    std::shared_ptr<BrightnessGlasses> m_Glasses;
    engine::Ref<engine::Slider> m_Slider;
    engine::Ref<engine::Text> m_Text;
    engine::Ref<TestDataExchange> m_Sample;
};

TEST_F(DataExchangeSample, ShowsTheBrightnessAndWritesTheSliderBackRoundedHalfToEven) {
    Settle();
    EXPECT_FLOAT_EQ(m_Slider->value(), 4.0f);
    EXPECT_EQ(Log().Count(LogType::Log, "initial brightness = 4"), 1);
    EXPECT_TRUE(m_Glasses->Writes().empty()) << "showing the brightness writes nothing";

    struct Case {
        float slider;
        int written;
    };
    // 2.5, 3.5 and 0.5 are ties and go to the even neighbours 2, 4 and 0; rounding half up would
    // give 3 for the first. Each expected value differs from the one before, so the wait cannot be
    // met by an earlier write.
    for (const Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{6.4f, 6}, Case{6.6f, 7}, Case{0.5f, 0}}) {
        m_Slider->SetValue(c.slider);
        ASSERT_TRUE(RunUntil([&] { return !m_Glasses->Writes().empty() && m_Glasses->Writes().back() == c.written; }))
            << c.slider;
    }
    // A value rounding to the brightness asked for last is not written again.
    m_Slider->SetValue(0.4f);
    // 0.4 rounds to the 0 already written. A missing write cannot be waited for, so the frames run
    // on to give an unwanted one time to appear.
    Settle();
    EXPECT_EQ(m_Glasses->Writes(), (std::vector<int>{2, 4, 6, 7, 0}));
}

TEST_F(DataExchangeSample, AppendedTextKeepsItsLastThousandCharacters) {
    m_Sample->AppendText("first");
    m_Sample->AppendText("second");
    EXPECT_EQ(m_Text->text(), "first\nsecond\n");

    m_Text->SetText("");
    m_Sample->AppendText(std::string(990, 'a'));
    std::string wide;
    // Each round adds two characters of three UTF-8 bytes, making 20 characters but 60 bytes.
    for (int i = 0; i < 10; ++i) wide += "世界";
    m_Sample->AppendText(wide);
    // 991 + 21 characters: the first 12 go, and no character is cut in half.
    const std::string& text = m_Text->text();
    // The limit counts characters: the result has 1040 bytes, so size() would not match.
    EXPECT_EQ(engine::utf8::Length(text), TestDataExchange::kMaxTextLength);
    // 990 less the 12 dropped leaves 978; with two line ends and the 20 wide characters that is
    // 1000.
    std::string expected(978, 'a');
    expected.append("\n").append(wide).append("\n");
    EXPECT_EQ(text, expected);

    m_Sample->m_Text = {};
    m_Sample->AppendText("nowhere");  // without a text nothing happens
}

}  // namespace
}  // namespace dirudu::samples_test
