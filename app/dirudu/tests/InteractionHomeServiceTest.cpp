/*
 * Checks the service that answers the SDK's interaction code on behalf of the home space: swivel
 * state, message dialogs, the debug keypad, window closing, scanned addresses, tutorial commands
 * and the question menu. Some tests call an InteractionHomeService directly; others register one
 * with InteractionHome and drive the SDK side, so that the call travels through the registry to
 * the real managers. Registrations, the resolution and the debug flag are process-wide, so the
 * tests that set them put them back before they end. Tests that need a phone use the fixture and
 * its Start; the rest create only an engine host.
 */
#include "app/dirudu/InteractionHomeService.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "android/tests/AndroidTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/render/Screen.h"
#include "framework/applist/AppInfo.h"
#include "foundation/dispatch/MainThreadDispatcher.h"
#include "framework/dialogs/MessageDialogService.h"
#include "framework/settings/AppSettings.h"
#include "home/dialogs/ContainerMessageDialogs.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/tutorial/TutorialTriggerManager.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/window/MovableWidgetTemplates.h"
#include "apps/browser/BrowserRegistrations.h"
#include "apps/browser/WebViewMediator.h"
#include "apps/browser/WebViewModule.h"
#include "framework/modules/ModuleRegistry.h"
#include "apps/browser/window/VODodIvorWidgetContent.h"
#include "home/shell/window/MovableWidget.h"
#include "phone/PhoneControl.h"
#include "phone/app/SystemBridges.h"
#include "sdk/input/interaction/InteractionHome.h"
#include "sdk/input/interaction/debugtool/DebugTool.h"
#include "sdk/input/interaction/panel/CanvasAdaption.h"
#include "sdk/input/interaction/panel/HomeVirtualController.h"
#include "sdk/input/interaction/panel/PhonePanelTemplate.h"
#include "devtools/debug/DebugToolTemplates.h"
#include "engine/templates/Templates.h"
#include "devtools/debug/UnlockView.h"
#include "engine/app/Application.h"
#include "engine/ui/Canvas.h"
#include "framework/settings/Constant.h"
#include "home/dialogs/DialogTemplates.h"
#include "sdk/input/ARInteractiveItem.h"
#include "devtools/sdk_samples/hub/HubSampleScenes.h"
#include "devtools/sdk_samples/hub/ZVHomeMenu.h"
#include "sdk/input/interaction/hud/HomeQuestionMenu.h"

namespace dirudu {
namespace {

// A default container that keeps what it was given.
class RecordingDialogs : public MessageDialogService {
public:
    // The id is the message count after the append, so the first message gets 1 and an id is never
    // 0 or negative.
    int ShowMessage(const std::string& message, float aliveTimeout) override {
        messages.emplace_back(message, aliveTimeout);
        return static_cast<int>(messages.size());
    }
    // Messages are never removed, so an id stays shown once given. After one message, 1 is
    // accepted while 0, 2 and the failure value -1 are not.
    bool HasDialog(int id) const override { return id >= 1 && id <= static_cast<int>(messages.size()); }
    std::vector<std::pair<std::string, float>> messages;
};

class InteractionHomeServiceTest : public testing::AndroidFixture {
protected:
    void StartSwivelPhone() {
        // The feature has to be in the options before Start, which brings the phone up from them.
        m_PhoneOptions.systemFeatures.insert(phone::kSwivelFeature);
        Start();
    }
};

TEST_F(InteractionHomeServiceTest, ASwivelPhonesListenerHearsEachStateUntilUnregistered) {
    StartSwivelPhone();
    InteractionHomeService service;
    ASSERT_TRUE(service.HasLGMultiScreenFeature());
    const SwivelStates states = service.SwivelStateValues();
    EXPECT_EQ(states.swivelStart, phone::SwivelStates::SWIVEL_START);
    EXPECT_EQ(states.nonSwivelStart, phone::SwivelStates::NON_SWIVEL_START);
    EXPECT_EQ(states.swivelSwiveled, phone::SwivelStates::SWIVEL_SWIVELED);
    // Starts at -1 so that a listener that was never called cannot be taken for one that heard a
    // state. Both values are atomic because the listener may be called on another thread than the
    // test's.
    std::atomic<int> heard{-1};
    std::atomic<int> reports{0};
    const int token = service.RegisterSwivelStateListener([&](int state) {
        heard = state;
        ++reports;
    });
    ASSERT_NE(token, 0);
    ASSERT_TRUE(Phone().Control().ChangeSwivel(phone::SwivelStates::SWIVEL_SWIVELED));
    // Waits for the phone to deliver the change before the listener's values are read.
    Phone().Sync();
    EXPECT_EQ(heard.load(), phone::SwivelStates::SWIVEL_SWIVELED);
    EXPECT_EQ(service.GetSwivelState(), phone::SwivelStates::SWIVEL_SWIVELED);
    service.UnregisterSwivelStateListener(token);
    // A further change after unregistering: the count must still be 1, which it would not be if
    // the listener were still attached.
    ASSERT_TRUE(Phone().Control().ChangeSwivel(phone::SwivelStates::SWIVEL_END));
    Phone().Sync();
    EXPECT_EQ(reports.load(), 1);
}

TEST_F(InteractionHomeServiceTest, APhoneWithoutTheFeatureHasNoSwivelState) {
    Start();
    InteractionHomeService service;
    EXPECT_FALSE(service.HasLGMultiScreenFeature());
    // The state is -1 here rather than some swivel value, so a caller can tell that there is none
    // to follow.
    EXPECT_EQ(service.GetSwivelState(), -1);
}

TEST_F(InteractionHomeServiceTest, MessageDialogsGoToTheDefaultContainer) {
    Start();
    InteractionHomeService service;
    MessageDialogRequest request;
    request.message = "not supported";
    request.aliveTimeout = 2.5f;
    // With neither a container in the request nor a default one registered, the answer is -1 and
    // nothing is shown.
    EXPECT_EQ(service.ShowMessageDialog(request), -1) << "no container yet";
    auto dialogs = std::make_shared<RecordingDialogs>();
    MessageDialogService::Register(dialogs);
    const int id = service.ShowMessageDialog(request);
    EXPECT_TRUE(service.IsDialogShown(id));
    // Text and timeout must both arrive unchanged. 2.5 has an exact float value, so comparing for
    // equality is sound.
    EXPECT_EQ(dialogs->messages, (std::vector<std::pair<std::string, float>>{{"not supported", 2.5f}}));
    // The registration is static and would otherwise keep this test's container in use for the
    // tests after it.
    MessageDialogService::Register(nullptr);
}

TEST_F(InteractionHomeServiceTest, ARequestNamingAContainerShowsThereAndClosesById) {
    Start();
    InteractionHomeService service;
    MessageDialogRequest request;
    request.message = "short";
    // A bare object without a DialogContainer. The component looked up below is there only because
    // showing the dialog added it.
    request.container = engine::SceneObject::Create("Dialogs");
    const int id = service.ShowMessageDialog(request);
    ASSERT_GT(id, 0) << "no default container needed";
    engine::Ref<DialogContainer> phone = request.container->GetComponent<DialogContainer>();
    ASSERT_TRUE(phone);
    ASSERT_TRUE(phone->current());
    EXPECT_EQ(phone->current()->id, id);
    // The dialog must hang directly under the object the request named, not merely carry the right
    // id.
    EXPECT_EQ(phone->current()->transform()->parent(), request.container->transform());
    EXPECT_TRUE(service.IsDialogShown(id));
    service.CloseDialog(id);
    EXPECT_FALSE(service.IsDialogShown(id));
    EXPECT_FALSE(phone->current());

    // Without a container, the default one.
    request.container = nullptr;
    // The same request is used again with its container cleared, so only the registered default
    // can show it now.
    MessageDialogService::Register(std::make_shared<ContainerMessageDialogs>());
    const int shown = service.ShowMessageDialog(request);
    ASSERT_TRUE(service.IsDialogShown(shown));
    service.CloseDialog(shown);
    EXPECT_FALSE(service.IsDialogShown(shown));
    MessageDialogService::Register(nullptr);
}

// The phone panel's canvas on a swivel phone, through the registered service.
TEST_F(InteractionHomeServiceTest, TheCanvasAdaptionCoversTheControlsWhileThePhoneIsSwivelled) {
    StartSwivelPhone();
    MainThreadDispatcher::Instance()->Initialize();
    InteractionHome::Register(std::make_shared<InteractionHomeService>());
    // The screen size is shared by the whole process, so the old one is kept here and set again at
    // the end.
    const int width = engine::Screen::width(), height = engine::Screen::height();
    engine::Screen::SetResolution(1080, 2400);
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("PhoneCanvas");
    // The object stays inactive while the component is added and given its mask, so that
    // activating it finds the mask already in place.
    object->SetActive(false);
    engine::Ref<CanvasAdaption> adaption = object->AddComponent<CanvasAdaption>();
    adaption->m_Mask = engine::SceneObject::Create("Mask");
    adaption->m_Mask->SetActive(false);
    object->SetActive(true);
    Settle();
    EXPECT_FALSE(adaption->IsInSwivelState());
    ASSERT_TRUE(Phone().Control().ChangeSwivel(phone::SwivelStates::SWIVEL_START));
    // The change reaches the canvas only after some frames, so the test steps until the state
    // flips instead of reading it at once.
    ASSERT_TRUE(RunUntil([&] { return adaption->IsInSwivelState(); }));
    EXPECT_TRUE(adaption->m_Mask->activeSelf());
    // NON_SWIVEL_START alone must uncover the controls; the canvas does not wait for a later state
    // to drop the mask.
    ASSERT_TRUE(Phone().Control().ChangeSwivel(phone::SwivelStates::NON_SWIVEL_START));
    ASSERT_TRUE(RunUntil([&] { return !adaption->IsInSwivelState(); }));
    EXPECT_FALSE(adaption->m_Mask->activeSelf());
    // The canvas goes before the service is unregistered, so whatever it does on destruction still
    // finds the home it was started with.
    engine::Object::DestroyImmediate(object);
    InteractionHome::Register(nullptr);
    engine::Screen::SetResolution(width, height);
}

// The phone panel's sixth developer-entry click opens the keypad on the panel through the home.
TEST(InteractionHomeServiceDeveloperTest, ThePhonePanelsSixthDebugClickOpensTheKeypadOnThePanel) {
    engine::Host host;
    // The templates must be registered before use: the panel is instantiated by its path just
    // below, and the keypad is made in the course of the sixth click.
    PhonePanelTemplate::Register();
    DebugToolTemplates::Register();
    DialogTemplates::Register();
    std::vector<std::string> log;
    const engine::EventToken token = engine::Application::logMessageReceived().Subscribe(
        [&log](const std::string& message, const std::string&, engine::LogType) { log.push_back(message); });
    InteractionHome::Register(std::make_shared<InteractionHomeService>());
    // Set before the panel is instantiated, and put back to false at the end because the flag is
    // shared.
    Constant::EnableDebugView() = true;
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(PhonePanelTemplate::Path);
    ASSERT_TRUE(object);
    engine::Ref<HomeVirtualController> panel = object->GetComponent<HomeVirtualController>();
    ASSERT_TRUE(panel && panel->m_DebugItem);
    // Three frames let the new panel start up before its button is pressed.
    for (int i = 0; i < 3; ++i) host.Step(1.0f / 60.0f);
    // The count matters: after five clicks no keypad may exist, and the sixth, made separately
    // below, must open it.
    for (int i = 0; i < 5; ++i) panel->m_DebugItem->OnClick.Invoke();
    EXPECT_FALSE(engine::Object::FindObjectOfType<UnlockView>());
    panel->m_DebugItem->OnClick.Invoke();
    host.Step(1.0f / 60.0f);
    const engine::Ref<UnlockView> keypad = engine::Object::FindObjectOfType<UnlockView>();
    ASSERT_TRUE(keypad);
    const engine::Ref<engine::Canvas> canvas = panel->GetComponentInChildren<engine::Canvas>(true);
    // The keypad belongs under the panel's own canvas; one opened elsewhere in the scene would
    // pass the search above but fail here.
    EXPECT_EQ(keypad->transform()->parent(), canvas->transform());
    // A line with this text would mean that the click asked the home for something it does not
    // provide.
    for (const std::string& line : log) EXPECT_EQ(line.find("does not provide"), std::string::npos) << line;
    // The handler refers to the local log vector, so it must be gone before the test returns.
    engine::Application::logMessageReceived().Unsubscribe(token);
    InteractionHome::Register(nullptr);
    Constant::EnableDebugView() = false;
}

// The phone panel's close-all question, confirmed, reaches the window manager.
TEST(InteractionHomeServiceWindowsTest, CloseAllWidgetsClosesEveryOpenWindow) {
    engine::Host host;
    MovableWidgetTemplates::Register();
    WidgetManager& manager = WidgetManager::Instance();
    std::vector<engine::Ref<MovableWidget>> windows;
    for (int i = 0; i < 2; ++i) {
        auto entry = std::make_shared<AppInfo>(APPType::Native, "App " + std::to_string(i),
                                               "com.test.app" + std::to_string(i), std::vector<std::uint8_t>(), "",
                                               1080, 1920, "");
        // Asks the manager where the next window should open, as its pose can depend on the
        // windows already there.
        const engine::Pose pose = manager.GetWidgetOpenPose(entry->screenDistance, true);
        windows.push_back(manager.OpenWidget(entry, pose.position, pose.rotation, false));
        ASSERT_TRUE(manager.IsWidgetOpened(windows.back()));
    }
    InteractionHome::Register(std::make_shared<InteractionHomeService>());
    InteractionHome::Get()->CloseAllWidgets();
    InteractionHome::Register(nullptr);
    // The total and each window are checked separately: the total shows that nothing is left open,
    // the loop that these two are no longer counted as opened.
    EXPECT_EQ(manager.CurrentOpenedWidgetCount(), 0);
    for (const engine::Ref<MovableWidget>& window : windows) EXPECT_FALSE(manager.IsWidgetOpened(window));
    // The expectations above do not stop the test, so this closes whatever a failed run left open.
    manager.CloseAllWidgets();
}

// A scanned address goes into the web window that asked for the scan, never into another window.
TEST(InteractionHomeServiceWindowsTest, AScannedAddressLoadsIntoTheWebWindowOnly) {
    engine::Host host;
    MovableWidgetTemplates::Register();
    BrowserRegistrations::Register();
    BrowserRegistrations::RegisterTemplates();
    // The module has to be loaded before the web window is opened and sent an address, since the
    // choice of agent draws on the hosts it holds.
    ASSERT_TRUE(ModuleRegistry::Load(WebViewModule::NAME)) << "its desktop-agent hosts";
    WidgetManager& manager = WidgetManager::Instance();
    auto page = std::make_shared<AppInfo>(APPType::WebView, "Page", "webview.scan", "https://first.example/");
    WebViewMediator::SetWebViewAppSize(*page, 0, 0);
    auto app = std::make_shared<AppInfo>(APPType::Native, "App", "com.test.scan", std::vector<std::uint8_t>(), "", 1080, 1920, "");
    engine::Ref<MovableWidget> web = manager.OpenWidget(page, engine::Vector3(0, 0, 2), engine::Quaternion::identity, false);
    engine::Ref<MovableWidget> other = manager.OpenWidget(app, engine::Vector3(1, 0, 2), engine::Quaternion::identity, false);
    ASSERT_TRUE(web);
    ASSERT_TRUE(other);
    InteractionHome::Register(std::make_shared<InteractionHomeService>());
    // A window without web content and a null window are both refused with false, so the caller
    // learns that the address went nowhere.
    EXPECT_FALSE(InteractionHome::Get()->OpenUrlInWebWindow(other, "https://scanned.example/"));
    EXPECT_FALSE(InteractionHome::Get()->OpenUrlInWebWindow(nullptr, "https://scanned.example/"));
    // On the built-in desktop-agent list and on the loopback services' one.
    const std::string scanned = "https://www.youtube.com/scanned?from=127.0.0.1:8080/web/desktop";
    EXPECT_TRUE(InteractionHome::Get()->OpenUrlInWebWindow(web, scanned));
    InteractionHome::Register(nullptr);
    // The window's record must hold the new address too, not the one it was opened with.
    EXPECT_EQ(web->appInfo().url, scanned);
    // The cast is to a reference, so content of another type throws instead of giving null. False
    // means that the page is shown with the desktop agent.
    EXPECT_FALSE(dynamic_cast<VODodIvorWidgetContent&>(*web->widgetContent).IsDisplayUseMobileAgent)
        << "the agent is decided from the scanned address";
    // The windows are closed first, while the module that their web content relies on is still
    // loaded.
    manager.CloseAllWidgets();
    ModuleRegistry::Unload(WebViewModule::NAME);
}

TEST_F(InteractionHomeServiceTest, TheDebugToolsTutorialCommandsReachTheRunningTutorial) {
    Start();
    InteractionHome::Register(std::make_shared<InteractionHomeService>());
    // The public edition's shipped files.
    AppSettings::TutorialConfigPath() = "TutorialConfig";
    // The paths must be set before Init, which starts loading from them.
    AppSettings::TutorialItemInfoPath() = "TutorialItemInfo";
    AppSettings::TutorialTipsPath() = "TutorialTips";
    TutorialTriggerManager& manager = TutorialTriggerManager::Instance();
    manager.Init();
    // Init does not finish at once, so the test steps until the manager reports that it is
    // initialized; only then can the tutorial be opened.
    ASSERT_TRUE(RunUntil([&] { return manager.CurrentState() == TutorialState::Initialized; }, 3000));
    manager.Open();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(manager.CurrentNode()); }, 10));
    DebugTool tool;
    // "tu next" moves the node index from 0 to 1, and "tu last" below brings it back to 0.
    EXPECT_TRUE(tool.OprateDebugInfo("tu next"));
    EXPECT_EQ(manager.currentNodeIndex(), 1);
    // A step back moves from the item that runs, once its first node has entered.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(manager.CurrentNode()); }, 10));
    EXPECT_TRUE(tool.OprateDebugInfo("tu last"));
    EXPECT_EQ(manager.currentNodeIndex(), 0);
    EXPECT_TRUE(tool.OprateDebugInfo("focus Home"));
    // The command counts as handled although there is nothing to focus. This single error shows
    // that it got as far as looking for the button.
    EXPECT_EQ(Log().Count(engine::LogType::Error, "m_Button == null"), 1) << "no item registered under Home here";
    EXPECT_EQ(Log().CountStartingWith(engine::LogType::Warning, "[InteractionHome] The home space does not provide"), 0);
    // The tutorial manager is a singleton, so the tutorial is closed here rather than left running
    // for later tests.
    manager.Close();
    InteractionHome::Register(nullptr);
}

// The home space's question menu, shown over the SDK sample's shown home menu, hides it; without a
// sample's menu nothing is made and nothing is said.
TEST_F(InteractionHomeServiceTest, TheHomesQuestionMenuHidesTheSampleHomeMenu) {
    Start();
    InteractionHome::Register(std::make_shared<InteractionHomeService>());
    HomeQuestionMenu::RegisterTemplate();
    // Drops a sample menu that an earlier test may have left, since the first part depends on
    // there being none.
    ZVHomeMenu::Reset();
    HomeQuestionMenu::Show("Title", "Content", [] {}, [] {});
    EXPECT_FALSE(ZVHomeMenu::Instance());
    EXPECT_EQ(Log().CountStartingWith(engine::LogType::Warning, "[InteractionHome] The home space does not provide"), 0);
    HomeQuestionMenu::Hide();

    // Only from here on can the sample's menu be made, which splits the test into a part without
    // it and a part with it.
    HubSampleScenes::RegisterTemplates();
    int hides = 0;
    // The handler is kept in a variable because the same one has to be given to the removal below;
    // it refers to the local counter and must not outlive it.
    const ZVEvent<>::Handler hidden([&] { ++hides; });
    ZVHomeMenu::OnHomeMenuHide += hidden;
    ZVHomeMenu::Show();
    ASSERT_TRUE(ZVHomeMenu::IsShowing());
    HomeQuestionMenu::Show("Title", "Content", [] {}, [] {});
    EXPECT_TRUE(HomeQuestionMenu::IsShowing());
    // The menu must count as hidden, its object must be inactive and the hide event must have
    // fired exactly once. Switching the object off alone would miss the event.
    EXPECT_FALSE(ZVHomeMenu::IsShowing());
    EXPECT_FALSE(ZVHomeMenu::Instance()->sceneObject()->activeSelf());
    EXPECT_EQ(hides, 1);
    ZVHomeMenu::OnHomeMenuHide -= hidden;
    HomeQuestionMenu::Hide();
    // Both menus are static, so they are reset here to give the next test a clean start.
    HomeQuestionMenu::Reset();
    ZVHomeMenu::Reset();
    InteractionHome::Register(nullptr);
}

}  // namespace
}  // namespace dirudu
