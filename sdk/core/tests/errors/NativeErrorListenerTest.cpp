/*
 * Follows a native result code from NativeErrorListener::Check to the log, the caller and the
 * session. With its last argument true, Check makes an error of the class that fits the code and
 * passes it to the main thread, where the next frame hands it to the session manager. A High error
 * is also thrown at the caller and puts the session in its error state, while a Normal one is
 * raised through OnKernalError. With the argument false, a failure is only logged. The remaining
 * tests cover the tips and messages made from such errors.
 */
#include "sdk/core/errors/NativeErrorListener.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include "sdk/core/NativeConstants.h"
#include "sdk/core/errors/ZVInternalError.h"
#include "sdk/core/errors/ZVNativeError.h"
#include "sdk/core/tests/support/SessionFixture.h"
#include "sdk/core/threading/MainThreadDispather.h"

namespace dirudu {
namespace {

using engine::LogType;

// Stands for a binding whose calls are checked.
struct NativeTracking {};

// Records what OnKernalError raises, so that a test can run a frame and then look at the errors
// that arrived.
class NativeErrorListenerTest : public testing::SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        // Errors travel to the session through the dispatcher, so it is set up before any check is
        // made, on the thread that also runs the frames.
        MainThreadDispather::Initialize();
        ZVSessionManager::OnKernalError += m_OnError;
    }
    void TearDown() override {
        // The event is static and the handler holds this fixture's address, so it is taken off
        // before the fixture goes away.
        ZVSessionManager::OnKernalError -= m_OnError;
        SessionFixture::TearDown();
    }

    // Copies of an error's values, taken inside the handler so that they can be compared after the
    // error itself is gone.
    struct Raised {
        std::type_index Type;
        std::string Message;
        Level ErrorLevel;
        NativeResult Result;
        std::thread::id Thread;
    };
    std::vector<Raised> m_KernalErrors;
    ZVEvent<const DIRoraveError&>::Handler m_OnError{[this](const DIRoraveError& error) {
        // Gives null for an error without a native result, and Success is then recorded in its
        // place. The typeid below names the error's actual class, not the base class of the
        // reference.
        const auto* native = dynamic_cast<const ZVNativeError*>(&error);
        m_KernalErrors.push_back({typeid(error), error.msg, error.level,
                                  native != nullptr ? native->result : NativeResult::Success,
                                  std::this_thread::get_id()});
    }};
    // Only its class matters: the messages and log lines begin with "[NativeTracking]".
    NativeTracking m_Module;
};

TEST_F(NativeErrorListenerTest, AThrowingCheckMakesTheTypedErrorOfItsResult) {
    // Text is the part of the message after the method name, and ErrorLevel decides which of the
    // two ways the error takes.
    const struct {
        NativeResult Result;
        const char* Text;
        std::type_index Type;
        Level ErrorLevel;
    } cases[] = {
        {NativeResult::Failure, "Failed!", typeid(ZVNativeError), Level::Normal},
        {NativeResult::InvalidArgument, "InvalidArgument error!", typeid(ZVInvalidArgumentError), Level::Normal},
        {NativeResult::NotEnoughMemory, "NotEnoughMemory error!", typeid(ZVNotEnoughMemoryError), Level::High},
        {NativeResult::UnSupported, "UnSupported error!", typeid(ZVUnSupportedError), Level::High},
        {NativeResult::GlassesDisconnect, "Glasses connect error!", typeid(ZVGlassesConnectError), Level::High},
        {NativeResult::SdkVersionMismatch, "SDK version mismatch error!", typeid(ZVSdkVersionMismatchError),
         Level::High},
        {NativeResult::SdcardPermissionDeny, "Sdcard permission deny error!", typeid(ZVSdcardPermissionDenyError),
         Level::High},
        {NativeResult::RGBCameraDeviceNotFind, "Can not find the rgb camera device error!",
         typeid(ZVRGBCameraDeviceNotFindError), Level::Normal},
        {NativeResult::DPDeviceNotFind, "Display device Not Find!", typeid(ZVDPDeviceNotFindError), Level::High},
        {NativeResult::GetDisplayFailure, "Orvanta display device Not Find!", typeid(ZVGetDisplayFailureError),
         Level::High},
        {NativeResult::GetDisplayModeMismatch, "Display mode mismatch, as Orvanta mode is needed!",
         typeid(ZVDisplayModeMismatchError), Level::High},
        {NativeResult::UnSupportedHandtrackingCalculation, "Not support hand tracking calculation!",
         typeid(ZVUnSupportedHandtrackingCalculationError), Level::Normal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.Result));
        // A High row leaves the session in its error state, which would fail the check for no
        // session error in the row after it.
        Manager().Reset();
        m_KernalErrors.clear();
        // For the first row this makes "[NativeTracking] Start: Failed!".
        const std::string message = std::string("[NativeTracking] Start: ") + c.Text;
        bool thrown = false;
        try {
            NativeErrorListener::Check(c.Result, &m_Module, "Start", true);
        } catch (const ZVNativeError& error) {
            thrown = true;
            // The catch names the base class, so the exact class is read from the caught object.
            EXPECT_EQ(std::type_index(typeid(error)), c.Type);
            EXPECT_EQ(error.msg, message);
            EXPECT_STREQ(error.what(), message.c_str());
            EXPECT_EQ(error.result, c.Result);
            EXPECT_FALSE(error.innerException);
        }
        // Asking Check to throw is not enough: a Normal error is reported but does not interrupt
        // the caller.
        EXPECT_EQ(thrown, c.ErrorLevel == Level::High);
        // The session hears of it on the main thread, in the next frame.
        EXPECT_FALSE(Manager().IsSessionError());
        Host.RunFrames(1);
        EXPECT_EQ(Logs.Count(LogType::Error, "[Error][ZVSessionManager] Kernal error:" + message), 1);
        // Both levels are logged, but each has its own way on: Normal reaches the handlers and
        // leaves the session alone, High sets the session error and does not reach the handlers.
        if (c.ErrorLevel == Level::Normal) {
            ASSERT_EQ(m_KernalErrors.size(), 1u);
            EXPECT_EQ(m_KernalErrors[0].Type, c.Type);
            EXPECT_EQ(m_KernalErrors[0].Message, message);
            EXPECT_EQ(m_KernalErrors[0].ErrorLevel, Level::Normal);
            EXPECT_EQ(m_KernalErrors[0].Result, c.Result);
            EXPECT_FALSE(Manager().IsSessionError());
        } else {
            EXPECT_TRUE(m_KernalErrors.empty());
            EXPECT_TRUE(Manager().IsSessionError());
        }
        Logs.Clear();
    }
}

TEST_F(NativeErrorListenerTest, SuccessTrackingNotRunningAndUnnamedResultsDoNothing) {
    for (int value : {0, 10, 13, 15, 99}) {
        SCOPED_TRACE(value);
        const auto result = static_cast<NativeResult>(value);
        EXPECT_NO_THROW(NativeErrorListener::Check(result, &m_Module, "Start", true));
        // Only 0 is tried without throwing as well. The other codes would be logged there, as 13
        // is in the next test.
        if (value == 0) {
            EXPECT_NO_THROW(NativeErrorListener::Check(result, &m_Module, "Start", false));
        }
    }
    // An error passed on by one of the checks would arrive in this frame, so the emptiness below
    // is meaningful only after it.
    Host.RunFrames(1);
    EXPECT_TRUE(m_KernalErrors.empty());
    EXPECT_EQ(Logs.CountContaining(LogType::Error, "[NativeTracking]"), 0);
    EXPECT_EQ(Logs.CountContaining(LogType::Error, "Kernal error"), 0);
}

TEST_F(NativeErrorListenerTest, ACheckThatDoesNotThrowOnlyLogsTheResultsName) {
    NativeErrorListener::Check(NativeResult::InvalidArgument, &m_Module, "InitTrackingMode", false);
    NativeErrorListener::Check(NativeResult::GlassesDisconnect, &m_Module, "Start", false);
    // 13 has no name to print, so the log line ends in the number: "Pause: 13".
    NativeErrorListener::Check(static_cast<NativeResult>(13), &m_Module, "Pause", false);
    // A module named as text keeps its name: the text is not taken for an object of class char.
    NativeErrorListener::Check(NativeResult::Failure, "NativeEncoder", "Start", false);
    Host.RunFrames(1);
    EXPECT_EQ(Logs.Count(LogType::Error, "[Error][NativeEncoder] Start: Failure"), 1);
    EXPECT_EQ(Logs.CountContaining(LogType::Error, "[char]"), 0);
    EXPECT_EQ(Logs.Count(LogType::Error, "[Error][NativeTracking] InitTrackingMode: InvalidArgument"), 1);
    EXPECT_EQ(Logs.Count(LogType::Error, "[Error][NativeTracking] Start: GlassesDisconnect"), 1);
    EXPECT_EQ(Logs.Count(LogType::Error, "[Error][NativeTracking] Pause: 13"), 1);
    // One line for each of the three calls made with m_Module. The call with a text carries the
    // prefix [NativeEncoder] and is not among them.
    EXPECT_EQ(Logs.CountContaining(LogType::Error, "[NativeTracking]"), 3);
    EXPECT_TRUE(m_KernalErrors.empty());
    EXPECT_FALSE(Manager().IsSessionError());
}

TEST_F(NativeErrorListenerTest, ErrorsCheckedOnAnotherThreadReachTheSessionOnTheMainThreadInOrder) {
    // Both results are of Normal level, so nothing is thrown here. An exception leaving a thread's
    // function would end the whole process.
    std::thread worker([this] {
        NativeErrorListener::Check(NativeResult::Failure, &m_Module, "Create", true);
        NativeErrorListener::Check(NativeResult::InvalidArgument, &m_Module, "Start", true);
    });
    worker.join();
    // The worker has finished, yet nothing has arrived: delivery waits for a frame on the main
    // thread.
    EXPECT_TRUE(m_KernalErrors.empty());
    Host.RunFrames(1);
    ASSERT_EQ(m_KernalErrors.size(), 2u);
    EXPECT_EQ(m_KernalErrors[0].Message, "[NativeTracking] Create: Failed!");
    EXPECT_EQ(m_KernalErrors[1].Message, "[NativeTracking] Start: InvalidArgument error!");
    EXPECT_EQ(m_KernalErrors[0].Thread, std::this_thread::get_id());
}

TEST_F(NativeErrorListenerTest, TheTipOfAnErrorComesFromItsClass) {
    // The message "m" appears in none of the expected tips, so the tip depends on the class and
    // the result code alone.
    const ZVGlassesConnectError disconnect(NativeResult::GlassesDisconnect, "m");
    const ZVInvalidArgumentError invalid(NativeResult::InvalidArgument, "m");
    const ZVMissingKeyComponentError missing("m");
    const ZVUnSupportDeviceError unsupported("m");
    const ZVGlassesNotAvailbleError unavailable("m");
    const ZVDisplayModeMismatchError mismatch(NativeResult::GetDisplayModeMismatch, "m");
    const std::runtime_error other("m");
    // Errors with a native result get their code in front, such as "Error Code-5, ". Errors
    // without one get the bare tip, and a foreign exception or a null pointer falls back to the
    // unknown error tip.
    const struct {
        const std::exception* Error;
        std::string Tip;
    } cases[] = {
        {&disconnect, "Error Code-5, Please connect your Zelvo Glasses."},
        {&invalid, "Error Code-2, " + NativeConstants::UnknowErrorTip},
        {&mismatch, "Error Code-12, " + NativeConstants::DisplayModeMismatchErrorTip},
        {&missing, NativeConstants::UnknowErrorTip},
        {&unsupported, NativeConstants::UnSupportDeviceErrorTip},
        {&unavailable, "Please make sure your Zelvo Glasses is available"},
        {&other, NativeConstants::UnknowErrorTip},
        {nullptr, NativeConstants::UnknowErrorTip},
    };
    for (const auto& c : cases) EXPECT_EQ(ZVSessionManager::GetErrorTip(c.Error), c.Tip);

    // The texts are read when the tip is made, so a language change shows.
    const std::string english = NativeConstants::GlassesDisconnectErrorTip;
    NativeConstants::GlassesDisconnectErrorTip = "Bitte die Brille anschließen.";
    EXPECT_EQ(ZVSessionManager::GetErrorTip(&disconnect), "Error Code-5, Bitte die Brille anschließen.");
    // The text is shared by the whole process, so it is put back for the tests that run later.
    NativeConstants::GlassesDisconnectErrorTip = english;
}

// The number in front is the result's value, 9 for DPDeviceNotFind, for the base class and a
// derived one alike. An error without a native result returns its text unchanged. The base class
// is given its level, while the others bring their own.
TEST(ErrorMessages, ANativeErrorPrefixesItsResultCode) {
    EXPECT_EQ(ZVNativeError(NativeResult::DPDeviceNotFind, "x", Level::High).GetErrorMsg(), "Error Code-9: x");
    EXPECT_EQ(ZVDPDeviceNotFindError(NativeResult::DPDeviceNotFind, "x").GetErrorMsg(), "Error Code-9: x");
    EXPECT_EQ(ZVPermissionDenyError("x").GetErrorMsg(), "x");
    EXPECT_EQ(ZVPermissionDenyError("x").level, Level::Normal);
    EXPECT_EQ(ZVGlassesNotAvailbleError("x").level, Level::High);
}

}  // namespace
}  // namespace dirudu
