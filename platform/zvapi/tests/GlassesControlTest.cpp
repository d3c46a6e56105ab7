/*
 * Drives the glasses-control API against the simulated glasses and checks which notices reach its
 * callbacks. The callbacks are plain functions, so they write to the running test's log through a
 * file-wide pointer. A test acts on the simulator, takes the entries gathered so far and compares
 * their order, values and user values. The fixture creates the control and registers the callbacks
 * but does not start it, because whether a control is started decides if it hears anything.
 */
#include <algorithm>
#include <cstring>

#include "SimulatorTestSupport.h"

namespace zvsim::testing {
namespace {

// Set from SetUp until TearDown and null outside that span. The callbacks use it unchecked, so
// none may run while no test owns a log.
CallbackLog* g_Log = nullptr;

void OnWear(uint64_t handle, int32_t status, uint64_t user) { g_Log->Add("wear", handle, status, user); }
void OnPlugOff(uint64_t handle, uint64_t user) { g_Log->Add("plugoff", handle, 0, user); }
void OnQuit(uint64_t handle, void* user, int32_t reason) {
    // This callback gets its user value as a pointer, so it is cast to fit the integer field the
    // other entries use.
    g_Log->Add("quit", handle, reason, reinterpret_cast<uint64_t>(user));
}
void OnBrightnessKey(uint64_t handle, int32_t key, uint64_t user) { g_Log->Add("key", handle, key, user); }
void OnBrightnessValue(uint64_t handle, int32_t value, uint64_t user) { g_Log->Add("value", handle, value, user); }
// Reads the key event inside the callback, as the SDK does.
void OnKeyEvent(uint64_t handle, uint64_t keyEvent, uint64_t user) {
    // A getter that writes nothing leaves its -1 in place. Three such reads would pack to -10000 -
    // 100 - 1 = -10101, so a failed read shows up in the logged value.
    int32_t type = -1, function = -1, param = -1;
    ZVGlassesControlKeyEventGetType(handle, keyEvent, &type);
    ZVGlassesControlKeyEventGetFunction(handle, keyEvent, &function);
    ZVGlassesControlKeyEventGetParam(handle, keyEvent, &param);
    // Packs three numbers into one entry: type 2, function 3 and param 7 would give 20307.
    // Function and param must stay below 100 for the digits not to overlap.
    g_Log->Add("event", handle, type * 10000 + function * 100 + param, user);
    // Keeps the raw event handle so that a test can try it again after the callback has returned.
    // It also means that one key event adds two entries, which the expected sizes below count.
    g_Log->Add("handle", handle, static_cast<int64_t>(keyEvent), user);
}

class GlassesControlTest : public SimulatorTest {
protected:
    void SetUp() override {
        SimulatorTest::SetUp();
        // Must come before the registrations, so that no callback can find the pointer null.
        g_Log = &m_Log;
        ASSERT_EQ(ZVGlassesControlCreate(&m_Control), ZV_SUCCESS);
        // The wearing and disconnect callbacks get different user values, 1 and 2, so a test can
        // tell that each notice carries the value of its own registration.
        ASSERT_EQ(ZVGlassesControlSetGlassesWearingCallback(m_Control, &OnWear, 1), ZV_SUCCESS);
        ASSERT_EQ(ZVGlassesControlSetGlassesDisconnectedCallback(m_Control, &OnPlugOff, 2), ZV_SUCCESS);
        ASSERT_EQ(ZVGlassesControlSetNotifyQuitAppCallback(m_Control, &OnQuit, nullptr), ZV_SUCCESS);
        ASSERT_EQ(ZVGlassesControlSetBrightnessKeyCallback(m_Control, &OnBrightnessKey, 0), ZV_SUCCESS);
        ASSERT_EQ(ZVGlassesControlSetBrightnessValueCallback(m_Control, &OnBrightnessValue, 0), ZV_SUCCESS);
        ASSERT_EQ(ZVGlassesControlSetKeyEventCallback(m_Control, &OnKeyEvent, 0), ZV_SUCCESS);
    }
    void TearDown() override {
        // Callbacks run on another thread. Clearing the pointer before they have finished would
        // let a late one write through null.
        sim().WaitForCallbacks();
        g_Log = nullptr;
        SimulatorTest::TearDown();
    }

    CallbackLog m_Log;
    uint64_t m_Control = 0;
};

TEST_F(GlassesControlTest, CallbacksRunOnTheSimulatorThreadWithTheRegisteredUserValue) {
    ASSERT_EQ(ZVGlassesControlStart(m_Control), ZV_SUCCESS);
    sim().SetWearing(false);
    sim().SetWearing(true);
    const auto entries = m_Log.Take();
    ASSERT_EQ(entries.size(), 2u);
    for (const auto& e : entries) {
        EXPECT_EQ(e.what, "wear");
        EXPECT_EQ(e.handle, m_Control);
        EXPECT_EQ(e.user, 1u);
        EXPECT_EQ(e.thread, sim().CallbackThreadId());
        // The notice must not arrive on the thread that caused it, so code in a callback cannot
        // count on running on the test's own thread.
        EXPECT_NE(e.thread, std::this_thread::get_id());
    }
    EXPECT_EQ(entries[0].value, 0);
    EXPECT_EQ(entries[1].value, 1);
}

TEST_F(GlassesControlTest, NoticesReachOnlyAStartedGlassesControl) {
    sim().SetWearing(false);
    EXPECT_TRUE(m_Log.Take().empty());
    ASSERT_EQ(ZVGlassesControlStart(m_Control), ZV_SUCCESS);
    ASSERT_EQ(ZVGlassesControlPause(m_Control), ZV_SUCCESS);
    sim().SetWearing(true);  // a paused one still hears the glasses
    // One entry, not two: the change made before the start was dropped, not kept for later
    // delivery.
    EXPECT_EQ(m_Log.Take().size(), 1u);
    ASSERT_EQ(ZVGlassesControlStop(m_Control), ZV_SUCCESS);
    sim().NotifyQuit(ZV_NOTIFY_GOTO_SLEEP);
    EXPECT_TRUE(m_Log.Take().empty());
}

TEST_F(GlassesControlTest, UnpluggingSendsTheDisconnectAndTheQuitNotice) {
    ASSERT_EQ(ZVGlassesControlStart(m_Control), ZV_SUCCESS);
    sim().Unplug();
    sim().Unplug();  // already out: nothing more
    const auto entries = m_Log.Take();
    ASSERT_EQ(entries.size(), 2u);
    // The order is fixed: the disconnect comes first, then the quit notice that gives it as the
    // reason.
    EXPECT_EQ(entries[0].what, "plugoff");
    EXPECT_EQ(entries[0].user, 2u);
    EXPECT_EQ(entries[1].what, "quit");
    EXPECT_EQ(entries[1].value, ZV_GLASSES_DEVICE_DISCONNECT);
    EXPECT_EQ(ZVGlassesControlResume(m_Control), ZV_GLASSES_DISCONNECT);
    // The control is still started, so a quit notice reaches it even with the glasses unplugged.
    sim().NotifyQuit(ZV_NOTIFY_TO_QUIT_APP);
    const auto quit = m_Log.Take();
    ASSERT_EQ(quit.size(), 1u);
    EXPECT_EQ(quit[0].value, ZV_NOTIFY_TO_QUIT_APP);
}

TEST_F(GlassesControlTest, BrightnessKeysStepTheLevelWithinItsRange) {
    ASSERT_EQ(ZVGlassesControlStart(m_Control), ZV_SUCCESS);
    ASSERT_EQ(ZVGlassesControlSetBrightness(m_Control, 6), ZV_SUCCESS);
    EXPECT_TRUE(m_Log.Take().empty());  // a level set by the app is no notice
    sim().PressBrightnessKey(true);
    sim().PressBrightnessKey(true);  // already at 7: the key, but no new value
    auto entries = m_Log.Take();
    // The first press goes from 6 to 7 and logs key, value, event and handle. The second stays at
    // 7 and logs key, event and handle: 4 + 3 = 7 entries, with the second press starting at index
    // 4.
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_EQ(entries[0].what, "key");
    EXPECT_EQ(entries[0].value, ZV_BRIGHTNESS_KEY_UP);
    EXPECT_EQ(entries[1].what, "value");
    EXPECT_EQ(entries[1].value, 7);
    EXPECT_EQ(entries[2].what, "event");
    // The event's param is the level after the step, 7, not the 6 it started from.
    EXPECT_EQ(entries[2].value, ZV_KEY_TYPE_INCREASE_KEY * 10000 + ZV_KEY_FUNCTION_INCREASE_BRIGHTNESS * 100 + 7);
    EXPECT_EQ(entries[4].what, "key");
    EXPECT_EQ(entries[5].what, "event");
    int32_t level = -1;
    ASSERT_EQ(ZVGlassesControlGetBrightness(m_Control, &level), ZV_SUCCESS);
    EXPECT_EQ(level, 7);
    // The values just outside either end of the range are refused, not clamped.
    for (int32_t bad : {-1, 8}) EXPECT_EQ(ZVGlassesControlSetBrightness(m_Control, bad), ZV_INVALID_ARGUMENT);
}

TEST_F(GlassesControlTest, AKeyEventIsReadableOnlyDuringItsCallback) {
    ASSERT_EQ(ZVGlassesControlStart(m_Control), ZV_SUCCESS);
    sim().SendKeyEvent(ZV_KEY_TYPE_MULTI_KEY, ZV_KEY_FUNCTION_DOUBLE_CLICK, 3);
    const auto entries = m_Log.Take();
    ASSERT_EQ(entries.size(), 2u);
    // The packed value matches, so the getters did work inside the callback. The refusal below is
    // therefore due to the callback being over.
    EXPECT_EQ(entries[0].value, ZV_KEY_TYPE_MULTI_KEY * 10000 + ZV_KEY_FUNCTION_DOUBLE_CLICK * 100 + 3);
    int32_t type = -1;
    EXPECT_EQ(ZVGlassesControlKeyEventGetType(m_Control, static_cast<uint64_t>(entries[1].value), &type),
              ZV_INVALID_ARGUMENT);
    // A refused read leaves the out value as it was.
    EXPECT_EQ(type, -1);
}

TEST_F(GlassesControlTest, TheTemperatureLevelIsTheScriptedOne) {
    int32_t level = -1;
    // The control has not been started here: reading the level needs only a created one.
    ASSERT_EQ(ZVGlassesControlGetTemperatureLevel(m_Control, &level), ZV_SUCCESS);
    EXPECT_EQ(level, ZV_TEMPERATURE_LEVEL_NORMAL);
    sim().SetTemperatureLevel(ZV_TEMPERATURE_LEVEL_HOT);
    ASSERT_EQ(ZVGlassesControlGetTemperatureLevel(m_Control, &level), ZV_SUCCESS);
    EXPECT_EQ(level, ZV_TEMPERATURE_LEVEL_HOT);
}

TEST_F(GlassesControlTest, TheExtrasTellTemperaturesIdentifierAndSerial) {
    int32_t celsius = -1;
    ASSERT_EQ(ZVGlassesControlGetTemperatureData(m_Control, ZV_TEMPERATURE_POSITION_GLASSES_FOREHEAD, &celsius),
              ZV_SUCCESS);
    EXPECT_EQ(celsius, 38);
    sim().SetTemperature(ZV_TEMPERATURE_POSITION_GLASSES_TEMPLE, 61);
    ASSERT_EQ(ZVGlassesControlGetTemperatureData(m_Control, ZV_TEMPERATURE_POSITION_GLASSES_TEMPLE, &celsius),
              ZV_SUCCESS);
    EXPECT_EQ(celsius, 61);
    EXPECT_EQ(ZVGlassesControlGetTemperatureData(m_Control, 3, &celsius), ZV_INVALID_ARGUMENT);

    char text[64];
    // Filling the buffer with 'x' makes a byte that the call leaves untouched visible.
    std::memset(text, 'x', sizeof text);
    ASSERT_EQ(ZVGlassesControlGetGlassesID(m_Control, text, sizeof text), ZV_SUCCESS);
    EXPECT_STREQ(text, "ZVK-7F3A19C2");
    // The identifier has 12 characters, so the bytes from index 12 are its end and the whole rest
    // of the buffer.
    EXPECT_TRUE(std::all_of(text + 12, text + sizeof text, [](char c) { return c == 0; })) << "zero-filled";
    ASSERT_EQ(ZVGlassesControlGetGlassesSN(m_Control, text, sizeof text), ZV_SUCCESS);
    EXPECT_STREQ(text, "ZV80900534X");
    // The serial has 11 characters and needs 12 bytes with its closing zero, so this buffer is one
    // byte short. The call refuses it instead of cutting the text.
    char small[11];
    EXPECT_EQ(ZVGlassesControlGetGlassesSN(m_Control, small, sizeof small), ZV_INVALID_ARGUMENT) << "no room for the zero";

    sim().Unplug();
    EXPECT_EQ(ZVGlassesControlGetGlassesID(m_Control, text, sizeof text), ZV_GLASSES_DISCONNECT);
    EXPECT_EQ(ZVGlassesControlGetTemperatureData(m_Control, ZV_TEMPERATURE_POSITION_GLASSES_FOREHEAD, &celsius),
              ZV_GLASSES_DISCONNECT);

    // A model without a serial number writes zeros only.
    ASSERT_TRUE(Reset("Plover"));
    // A reset makes earlier handles invalid, so m_Control is of no use here and a new control is
    // needed.
    uint64_t plover = 0;
    ASSERT_EQ(ZVGlassesControlCreate(&plover), ZV_SUCCESS);
    // Filled again, so that the zeros checked below can come only from this call and not from the
    // earlier ones.
    std::memset(text, 'x', sizeof text);
    ASSERT_EQ(ZVGlassesControlGetGlassesSN(plover, text, sizeof text), ZV_SUCCESS);
    EXPECT_TRUE(std::all_of(text, text + sizeof text, [](char c) { return c == 0; }));
}

}  // namespace
}  // namespace zvsim::testing
