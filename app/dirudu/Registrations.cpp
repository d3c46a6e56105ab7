/*
 * Joins the program's layers at run time: service objects, callbacks and view templates are handed
 * to static registries, through which one layer reaches what another implements. The functions
 * here keep no state of their own; what they create lives on in those registries and in the
 * session manager. Services are made at once and passed as shared pointers, while managers and
 * loaders that may come or go are looked up inside callbacks on each call. Unregister goes back
 * over a chosen part of these entries and empties it, so that the next host in the process starts
 * without them.
 */
#include "app/dirudu/Registrations.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/dirudu/InteractionHomeService.h"
#include "android/AndroidNativeInterfaceService.h"
#include "android/LaunchManager.h"
#include "android/NativeSettingsHelper.h"
#include "android/SimpleApplication2D.h"
#include "android/keyboard/InputKeyboardStateTipPanel.h"
#include "android/web/WebApplication2D.h"
#include "apps/browser/BrowserRegistrations.h"
#include "apps/media/MediaCountryService.h"
#include "apps/photos/player/MediaPlayerFactory.h"
#include "apps/photos/player/VideoPlayerBase.h"
#include "apps/photos/videoplayer/splash/SplashScreen.h"
#include "apps/share/ShareRegistrations.h"
#include "apps/share/home/SharedRide.h"
#include "framework/android/AndroidServices.h"
#include "framework/applist/AppIcons.h"
#include "framework/applist/AppWindows.h"
#include "framework/dialogs/MessageDialogService.h"
#include "framework/settings/ApplicationCloser.h"
#include "framework/input/PointerInput.h"
#include "framework/modules/ModuleRegistry.h"
#include "framework/net/NetLoader.h"
#include "foundation/textures/TextureFactory.h"
#include "framework/net/CountryService.h"
#include "framework/uikit/LocalizedText.h"
#include "framework/uikit/SoundEffect.h"
#include "framework/views/RootView.h"
#include "home/dialogs/ContainerMessageDialogs.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/dialogs/ImuCalibrationModule.h"
#include "home/dialogs/NotificationModule.h"
#include "home/dialogs/messages/MessageBoxInbox.h"
#include "home/dialogs/messages/MessageBoxTemplates.h"
#include "home/dialogs/messages/ShareMessageSide.h"
#include "home/dialogs/tutorial/TutorialTemplates.h"
#include "home/dialogs/monitors/TrackingHome.h"
#include "home/icons/pages/PageTemplates.h"
#include "home/icons/AppIconFactory.h"
#include "home/icons/AppIconService.h"
#include "home/icons/bundles/BundleTemplates.h"
#include "home/icons/links/RecommendLinksTemplates.h"
#include "home/icons/groups/IconGroupTemplates.h"
#include "home/icons/storage/StorageTemplates.h"
#include "home/shell/main/Main.h"
#include "home/shell/main/MainScene.h"
#include "home/shell/main/ShellPhoneMenuHome.h"
#include "home/shell/main/WidgetManagerWindows.h"
#include "home/shell/startup/LoadingSceneHooks.h"
#include "home/shell/startup/ShellVideoPlayer.h"
#include "home/shell/startup/StartupScenes.h"
#include "home/shell/startup/StartupTemplates.h"
#include "home/shell/window/MovableWidgetTemplates.h"
#include "sdk/capture/CaptureBehaviourBase.h"
#include "sdk/capture/ZVCaptureBehaviour.h"
#include "sdk/extensions/streaming/observer/ZVObserverViewBehaviour.h"
#include "sdk/core/ZVNotificationListener.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/display/PhoneScreenProviders.h"
#include "sdk/core/notices/ZVGlassesInitErrorTip.h"
#include "sdk/input/PointerInputService.h"
#include "sdk/input/ZVInputSessionPart.h"
#include "sdk/input/interaction/FOVPhysicalBlock.h"
#include "sdk/input/interaction/IInputKeyboardStateTip.h"
#include "sdk/input/interaction/InteractionHome.h"
#include "sdk/input/interaction/PhoneMenuHome.h"
#include "sdk/input/interaction/hud/HomeHUDToast.h"
#include "sdk/input/interaction/hud/HomeQuestionMenu.h"
#include "sdk/input/interaction/panel/PhonePanelTemplate.h"
#include "sdk/input/pointer/ZVInputModule.h"
#include "sdk/input/laser/PointerVisuals.h"
#include "sdk/input/phone/ZVDefaultPhoneScreenProvider.h"
#include "sdk/input/visuals/ControllerVisualFactory.h"
#include "ui/audio/BGMManager.h"
#include "ui/audio/SEManager.h"
#include "ui/localization/Localization.h"
#include "apps/media/MediaRegistrations.h"
#include "apps/photos/PhotoRegistrations.h"
#include "apps/photos/photo/PhotosFrameGalleryService.h"
#include "apps/riding/RidingRegistrations.h"
#include "home/frame/layout/FrameLayoutTemplates.h"
#include "home/frame/photos/PhotosFrameGallery.h"
#include "home/frame/system/FrameInbox.h"
#include "home/frame/views/FrameViewTemplates.h"
#include "home/shell/features/FeatureWindows.h"
#include "devtools/debug/DebugToolTemplates.h"
#include "devtools/sdk_samples/SdkSampleScenes.h"
#include "devtools/sdk_samples/display/DisplaySampleScenes.h"
#include "devtools/sdk_samples/input/HandAndTrackableSampleScenes.h"
#include "devtools/sdk_samples/overlay/OverlaySampleScenes.h"
#include "devtools/sdk_samples/hub/HubSampleScenes.h"
#include "devtools/sdk_samples/tracking/TrackingSampleScenes.h"
#include "home/shell/statusbar/ShellStatusBarHome.h"
#include "home/shell/statusbar/StatusBarHome.h"
#include "home/shell/statusbar/StatusBarTemplates.h"
#include "home/shell/wheel/ShellWheelHome.h"
#include "home/shell/wheel/WheelHome.h"

namespace dirudu {

// The services are made here and handed over at once, with no reference kept in this function. The
// keyboard tip comes in two steps: its service object is registered here, the templates of the
// same class in RegisterStartup.
void Registrations::RegisterAndroid() {
    AndroidServices::Register(std::make_shared<AndroidNativeInterfaceService>());
    AndroidServices::Register(std::make_shared<NativeSettings>());
    AndroidServices::Register(std::make_shared<LaunchServiceCheck>());
    InputKeyboardStateTips::Register(std::make_shared<InputKeyboardStateTipPanel>());
}

void Registrations::RegisterSdk() {
    // Assigned rather than registered: this replaces any input part the session manager held
    // before.
    ZVSessionManager::Instance().Parts().Input = std::make_shared<ZVInputSessionPart>();
    // What is registered is a way to make a provider, not a provider: the lambda creates one when
    // it is called. Unregister takes it back with nullptr.
    PhoneScreenProviders::RegisterDefault(
        [] { return ZVPhoneScreenProviderBase::Create<ZVDefaultPhoneScreenProvider>(); });
    PointerInput::Register(std::make_shared<PointerInputService>());
    // The error tip takes the pointer away when it appears; a module not made yet is none.
    ZVGlassesInitErrorTip::RegisterPointerModuleLookup([] {
        // Active() is asked first so that Instance() is not called while there is no module. The
        // empty reference is spelled out because both branches of the conditional must give the
        // same type.
        engine::Ref<ZVInputModule> module = ZVInputModule::Active() ? ZVInputModule::Instance() : engine::Ref<ZVInputModule>();
        // This second test also covers an empty reference from Instance(), so the lookup answers
        // with an empty scene object instead of reaching through a null module.
        return module ? module->sceneObject() : engine::Ref<engine::SceneObject>();
    });
    // The input's home-space helpers reach the dialogs, the UI kit and the Android facade.
    InteractionHome::Register(std::make_shared<InteractionHomeService>());
}

void Registrations::RegisterUiKit() {
    // The text is fetched on each call and nothing is kept here, so a key gives whatever
    // Localization answers at that moment.
    LocalizedText::Register([](const std::string& key) { return Localization::GetText(key); });
    // The manager is looked up for each sound, which is why this can be registered before
    // SEManager::Initialize runs below. If there is no manager, the request ends here: nothing
    // plays and the callback is dropped without being called, so a caller must not rely on it to
    // go on.
    SoundEffect::Register([](const std::string& audioPath, float volumeRate, float delay, float pitch, bool isLoop,
                             std::function<void()> callback) {
        // Without a manager the lookup itself reports " is nothing".
        if (const engine::Ref<SEManager> sounds = SEManager::Instance())
            sounds->Play(audioPath, volumeRate, delay, pitch, isLoop, std::move(callback));
    });
    // Both managers are started here and not on the first sound, which is why this function needs
    // the running host.
    SEManager::Initialize();
    BGMManager::Initialize();
}

void Registrations::RegisterApps() {
    CountryService::Register(std::make_shared<MediaCountryService>());
    // The factory gets the component at the time a player is wanted and passes it on to
    // MediaPlayerFactory. The result is turned into a shared pointer to ShellVideoPlayer, so the
    // shell shares ownership and sees the player through that type alone.
    ShellVideoPlayer::RegisterFactory([](const engine::Ref<engine::Behaviour>& component) {
        return std::shared_ptr<ShellVideoPlayer>(MediaPlayerFactory::Create(component));
    });
    // One member of a shared hooks object is set, and the rest stay as they were. Unregister
    // resets the whole object.
    LoadingSceneHooks::Current().FindSplashScreen = &SplashScreen::FindObject;
    BrowserRegistrations::Register();
    // The built-in applications' windows and feature modules, and the applications behind them.
    FeatureWindows::Register();
    // Photos, riding, the browser and the feature windows are registered in two halves: Register
    // here, and RegisterTemplates in RegisterStartup. An application added with views of its own
    // needs a call in both places.
    PhotoRegistrations::Register();
    // The photos frame's gallery query and full pictures.
    PhotosFrameGallery::Register(std::make_shared<photo::PhotosFrameGalleryService>());
    RidingRegistrations::Register();
    MediaRegistrations::Register();
    // The shared pictures of web addresses come through the framework's loader.
    TextureFactory::RegisterDownload([](const std::string& url, TextureFactory::EndCallBack done) {
        // The loader is looked up for each download. The callback is moved only in the branch that
        // hands it on; in the other it is called at once with the address and a null texture, so
        // whoever asked gets an answer even without a loader.
        if (const engine::Ref<NetLoader> loader = NetLoader::Instance())
            loader->LoadTexture(url, std::move(done));
        else
            done(url, nullptr);
    });
}

// Fills the template registries that later code instantiates from. Nothing is built for display by
// this function itself; for example, StandaloneScenes instantiates the session, input and display
// objects from StartupTemplates, so this must have run before one of its scenes is built.
void Registrations::RegisterStartup() {
    RootView::RegisterTemplates();
    AppIconFactory::RegisterTemplates();
    IconGroupTemplates::Register();
    BundleTemplates::Register();
    RecommendLinksTemplates::Register();
    StorageTemplates::Register();
    SimpleApplication2D::RegisterTemplates();
    ControllerVisualFactory::RegisterTemplates();
    ZVNotificationListener::RegisterTemplates();
    ZVRecordBehaviour::RegisterTemplates();
    ZVCaptureBehaviour::RegisterTemplates();
    ZVObserverViewBehaviour::RegisterTemplates();
    ZVGlassesInitErrorTip::RegisterTemplate();
    PointerVisuals::RegisterTemplates();
    FOVPhysicalBlock::RegisterTemplates();
    StartupTemplates::RegisterTemplates();
    MovableWidgetTemplates::Register();
    MainScene::RegisterTemplates();
    // The scenes of the normal start-up go in here, ahead of those StandaloneScenes::Register
    // adds.
    StartupScenes::Register();
    // The SDK's sample scenes' templates, for `dirudu --scene`.
    SdkSampleScenes::RegisterTemplates();
    // These sample classes also supply scene builders, which StandaloneScenes collects through
    // their Scenes(). A sample class whose scenes use templates needs its call here as well as its
    // place in that list.
    TrackingSampleScenes::RegisterTemplates();
    DisplaySampleScenes::RegisterTemplates();
    HandAndTrackableSampleScenes::RegisterTemplates();
    OverlaySampleScenes::RegisterTemplates();
    HubSampleScenes::RegisterTemplates();
    DialogTemplates::Register();
    NotificationModule::RegisterTemplates();
    ImuCalibrationModule::RegisterTemplates();
    TutorialTemplates::Register();
    MessageBoxTemplates::Register();
    WebApplication2D::RegisterTemplates();
    InputKeyboardStateTipPanel::RegisterTemplates();
    HomeHUDToast::RegisterTemplate();
    HomeQuestionMenu::RegisterTemplate();
    PhonePanelTemplate::Register();
    FeatureWindows::RegisterTemplates();
    PhotoRegistrations::RegisterTemplates();
    RidingRegistrations::RegisterTemplates();
    BrowserRegistrations::RegisterTemplates();
    ShareRegistrations::RegisterTemplates();
    FrameLayoutTemplates::Register();
    FrameViewTemplates::Register();
    PageTemplates::Register();
    // The status bar with the dialogs and the home centre it asks, and developer mode's pages and
    // the SDK test hooks of its hidden entries.
    StatusBarTemplates::Register();
    // A service object among the templates: it is the one registration in this function that
    // Unregister takes back by name.
    StatusBarHome::Register(std::make_shared<ShellStatusBarHome>());
    DebugToolTemplates::Register();
}

// Gives the framework and the apps their way up into the home. Most entries are objects behind an
// interface; the close step and the tracking switch are plain functions, so no object has to be
// kept alive for them.
void Registrations::RegisterHome() {
    AppWindows::Register(std::make_shared<WidgetManagerWindows>());
    AppIcons::Register(std::make_shared<AppIconService>());
    MessageDialogService::Register(std::make_shared<ContainerMessageDialogs>());
    ApplicationCloser::Register(&Main::CloseApplication);
    // The share application's services are registered here with the home's and not in
    // RegisterApps, while its templates come with the others in RegisterStartup.
    ShareRegistrations::Register();
    // The phone menu's and the quick-action wheel's calls into the home space.
    PhoneMenuHome::Register(std::make_shared<ShellPhoneMenuHome>());
    WheelHome::Register(std::make_shared<ShellWheelHome>());
    // The tracking alerts' switch to 3DoF in VR mode.
    TrackingHome::Register(&StatusBarHome::ChangeSlamMode);
    // The wall's message-box frame and the inbox above it.
    FrameInbox::Register(std::make_shared<MessageBoxInbox>());
}

// Clears entries by calling the same Register functions with nullptr, so the registries stay
// usable and a following host can fill them again. Only what is listed here is taken back:
// templates, the Android services and the UI kit's callbacks are not touched. A new service that
// must not outlive its host needs a line of its own here.
void Registrations::Unregister() {
    PhoneScreenProviders::RegisterDefault(nullptr);
    CountryService::Register(nullptr);
    ShellVideoPlayer::RegisterFactory(nullptr);
    // An empty value replaces the whole object, so every hook goes, including ones set outside
    // RegisterApps.
    LoadingSceneHooks::Current() = {};
    // Clears the registry in one call, so modules added by the applications' own Register
    // functions need no line here.
    ModuleRegistry::Clear();
    AppWindows::Register(nullptr);
    AppIcons::Register(nullptr);
    MessageDialogService::Register(nullptr);
    ApplicationCloser::Register(nullptr);
    StatusBarHome::Register(nullptr);
    PhoneMenuHome::Register(nullptr);
    WheelHome::Register(nullptr);
    PhotosFrameGallery::Register(nullptr);
    TrackingHome::Register(nullptr);
    // ShareMessageSide, like SharedRide below, is not set directly by any function above, but is
    // cleared with the rest all the same.
    ShareMessageSide::Register(nullptr);
    FrameInbox::Register(nullptr);
    SharedRide::Register(nullptr);
    TextureFactory::RegisterDownload(nullptr);
}

}  // namespace dirudu
