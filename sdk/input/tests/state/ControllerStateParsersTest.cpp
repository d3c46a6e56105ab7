/*
 * Feeds controller states through the parser that turns a pad click into TRIGGER, APP or HOME, and
 * checks how parsers are kept for a controller index. ExpectFrames carries one parser through a
 * whole sequence, because the button chosen as the click goes down is remembered until the
 * release. The utility tests look parsers up by type and index, where a lookup can create, keep,
 * replace or drop the one in the slot.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sdk/input/state/ControllerState.h"
#include "sdk/input/state/ControllerStateParseUtility.h"
#include "sdk/input/state/ZelvoKestrelControllerStateParser.h"

namespace dirudu {
namespace {

constexpr ControllerButton kTrigger = ControllerButton::TRIGGER;
constexpr ControllerButton kApp = ControllerButton::APP;
constexpr ControllerButton kHome = ControllerButton::HOME;

// One frame of the glasses' controller as the provider reads it, and what the parser makes of it.
struct KestrelFrame {
    engine::Vector2 touch;
    bool click;
    ControllerButton held, down, up;
};

void ExpectFrames(const std::vector<KestrelFrame>& frames) {
    ZelvoKestrelControllerStateParser parser;
    ControllerState state;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const KestrelFrame& frame = frames[i];
        state.touchPos = frame.touch;
        state.isTouching = frame.touch != engine::Vector2::zero;
        // GRIP here and TOUCHPAD_BUTTON below are leftovers that no expected mask contains, so the
        // parser has to replace the masks and not add to them.
        state.buttonsState = frame.click ? kTrigger | ControllerButton::GRIP : ControllerButton::GRIP;
        state.buttonsDown = ControllerButton::TOUCHPAD_BUTTON;
        state.buttonsUp = NoButton;
        parser.ParserControllerState(state);
        EXPECT_EQ(state.buttonsState, frame.held) << "frame " << i;
        EXPECT_EQ(state.buttonsDown, frame.down) << "frame " << i;
        EXPECT_EQ(state.buttonsUp, frame.up) << "frame " << i;
        EXPECT_EQ(state.isTouching, frame.touch != engine::Vector2::zero) << "frame " << i;
    }
}

TEST(ZelvoKestrelControllerStateParserTest, TheAreaUnderTheFingerPicksTheButtonAsTheClickGoesDown) {
    struct Area {
        float y;
        ControllerButton button;
    };
    // Both limits belong to TRIGGER: 0.509193778 and -0.572842956 still give it, while 0.6 lies
    // above and gives APP, and -0.6 lies below and gives HOME.
    const std::vector<Area> areas = {{0.6f, kApp},   {0.509193778f, kTrigger}, {0, kTrigger},
                                     {-0.572842956f, kTrigger}, {-0.6f, kHome}, {-1.0f, kHome}};
    for (const Area& area : areas) {
        SCOPED_TRACE(area.y);
        // With x at 0.9 the row for y = 0 still counts as a touch. The finger rests on the pad one
        // frame before the click.
        ExpectFrames({{{0.9f, area.y}, false, NoButton, NoButton, NoButton},
                      {{0.9f, area.y}, true, area.button, area.button, NoButton},
                      {{0.9f, area.y}, false, NoButton, NoButton, area.button}});
    }
}

TEST(ZelvoKestrelControllerStateParserTest, AHeldButtonFollowsTheClickWhereverTheFingerSlides) {
    // APP is chosen at y = 0.6 and outlasts the slide through the other areas and even the lifted
    // finger at (0, 0). Its release reports APP although the finger is then in the TRIGGER area,
    // and the next click picks TRIGGER there.
    ExpectFrames({{{0, 0.6f}, true, kApp, kApp, NoButton},
                  {{0.1f, 0}, true, kApp, NoButton, NoButton},
                  {{0, -0.9f}, true, kApp, NoButton, NoButton},
                  {{0, 0}, true, kApp, NoButton, NoButton},
                  {{0.1f, 0}, false, NoButton, NoButton, kApp},
                  {{0.1f, 0}, true, kTrigger, kTrigger, NoButton}});
}

TEST(ZelvoKestrelControllerStateParserTest, OnlyAClickThatGoesDownOnThePadStartsAButton) {
    // The click begins with no finger on the pad, so it gives no button, even when the finger
    // arrives at y = 0.7 during it, and its release gives no up. The fourth frame is a new click
    // and starts APP.
    ExpectFrames({{{0, 0}, true, NoButton, NoButton, NoButton},
                  {{0.2f, 0.7f}, true, NoButton, NoButton, NoButton},
                  {{0.2f, 0.7f}, false, NoButton, NoButton, NoButton},
                  {{0.2f, 0.7f}, true, kApp, kApp, NoButton}});
}

TEST(ZelvoKestrelControllerStateParserTest, AnUntouchedPadReadsZero) {
    ZelvoKestrelControllerStateParser parser;
    ControllerState state;
    // Values this close to zero, 5e-7 either way, become exactly zero and do not count as a touch.
    state.touchPos = {0.0000005f, -0.0000005f};
    parser.ParserControllerState(state);
    EXPECT_FALSE(state.isTouching);
    EXPECT_EQ(state.touchPos.x, 0.0f);
    EXPECT_EQ(state.touchPos.y, 0.0f);
}

class ControllerStateParseUtilityTest : public ::testing::Test {
protected:
    // The parser types and slots are static, so a replaced type would otherwise carry over into
    // the next test.
    void TearDown() override { ControllerStateParseUtility::Reset(); }
};

TEST_F(ControllerStateParseUtilityTest, AnIndexKeepsItsParserWhileItsTypeStays) {
    IControllerStateParser* first =
        ControllerStateParseUtility::GetControllerStateParser(ControllerType::CONTROLLER_TYPE_ZELVOKESTREL, 0);
    ASSERT_NE(dynamic_cast<ZelvoKestrelControllerStateParser*>(first), nullptr);
    EXPECT_EQ(ControllerStateParseUtility::GetControllerStateParser(ControllerType::CONTROLLER_TYPE_ZELVOKESTREL, 0), first);
    IControllerStateParser* other =
        ControllerStateParseUtility::GetControllerStateParser(ControllerType::CONTROLLER_TYPE_ZELVOKESTREL, 1);
    EXPECT_NE(other, nullptr);
    EXPECT_NE(other, first);
    // HAND has no parser by default, so this lookup returns null. Index 2 gives null even for a
    // type that has one.
    EXPECT_EQ(ControllerStateParseUtility::GetControllerStateParser(ControllerType::CONTROLLER_TYPE_HAND, 0), nullptr);
    EXPECT_EQ(ControllerStateParseUtility::GetControllerStateParser(ControllerType::CONTROLLER_TYPE_ZELVOKESTREL, 2), nullptr);
    // The hand emptied the slot: the parser comes back fresh.
    ZelvoKestrelControllerStateParser* fresh = dynamic_cast<ZelvoKestrelControllerStateParser*>(
        ControllerStateParseUtility::GetControllerStateParser(ControllerType::CONTROLLER_TYPE_ZELVOKESTREL, 0));
    ASSERT_NE(fresh, nullptr);
}

// A parser of another kind for the same controller type replaces the kept one.
class MarkingParser : public IControllerStateParser {
public:
    void ParserControllerState(ControllerState& state) override { state.batteryLevel = 7; }
};

TEST_F(ControllerStateParseUtilityTest, TypesCanBeReplacedAndRemoved) {
    // Fills slot 0 first, so that the new type has a kept parser to replace.
    ControllerStateParseUtility::GetControllerStateParser(ControllerType::CONTROLLER_TYPE_ZELVOKESTREL, 0);
    ControllerStateParseUtility::SetDefaultControllerStateParserType(ControllerType::CONTROLLER_TYPE_ZELVOKESTREL,
                                                                     ControllerStateParserType::Of<MarkingParser>());
    IControllerStateParser* parser =
        ControllerStateParseUtility::GetControllerStateParser(ControllerType::CONTROLLER_TYPE_ZELVOKESTREL, 0);
    ASSERT_NE(dynamic_cast<MarkingParser*>(parser), nullptr);
    ControllerStateParseUtility::SetDefaultControllerStateParserType(ControllerType::CONTROLLER_TYPE_HAND,
                                                                     ControllerStateParserType::Of<MarkingParser>());
    EXPECT_NE(ControllerStateParseUtility::GetControllerStateParser(ControllerType::CONTROLLER_TYPE_HAND, 1), nullptr);
    // An empty type removes the entry, and the MarkingParser kept in slot 0 is no longer handed
    // out.
    ControllerStateParseUtility::SetDefaultControllerStateParserType(ControllerType::CONTROLLER_TYPE_ZELVOKESTREL, {});
    EXPECT_EQ(ControllerStateParseUtility::GetControllerStateParser(ControllerType::CONTROLLER_TYPE_ZELVOKESTREL, 0), nullptr);
}

}  // namespace
}  // namespace dirudu
