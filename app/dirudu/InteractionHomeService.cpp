/*
 * Most calls are handed straight on to the singletons and static helpers that own the dialogs,
 * themes, windows and tutorial. Two things keep state here. Dialogs shown in a named container are
 * remembered by id, so that later queries and closings reach that container and not the default
 * one. Swivel listeners are wrapped in adapters owned by this service, under a lock, because the
 * phone reports on a thread of its own.
 */
#include "app/dirudu/InteractionHomeService.h"

#include <exception>
#include <map>
#include <memory>
#include <string>

#include "android/AndroidNativeInterface.h"
#include "android/bridges/ILGESwivelStateListener.h"
#include "android/bridges/NativeDisplayManagerHelper.h"
#include "apps/browser/window/VODodIvorWidgetContent.h"
#include "devtools/debug/UnlockView.h"
#include "devtools/sdk_samples/hub/ZVHomeMenu.h"
#include "engine/core/SceneObject.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/dialogs/MessageDialogService.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTexts.h"
#include "home/dialogs/MessageDialog.h"
#include "home/dialogs/tutorial/FocusCompnentNode.h"
#include "home/dialogs/tutorial/TutorialTriggerManager.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/window/MovableWidget.h"
#include "sdk/core/ZVDevice.h"
#include "ui/mask/ScreenMask.h"
#include "ui/themes/ThemeManager.h"
#include "ui/tips/ZVDeviceSubsystemExtension.h"

namespace dirudu {

namespace {

// Adapts a plain function to the listener interface. The helper is given its bare address, so the
// adapter must outlive every report. The function runs on the reporting thread, so it must not
// assume the main one.
class SwivelListener final : public ILGESwivelStateListener {
public:
    explicit SwivelListener(std::function<void(int)> listener) : m_Listener(std::move(listener)) {}
    void OnSwivelStateChanged(int state) override { m_Listener(state); }

private:
    std::function<void(int)> m_Listener;
};

}  // namespace

InteractionHomeService::InteractionHomeService() = default;

// Withdraws the remaining listeners before the members, and with them the adapters, are destroyed.
// Exceptions are caught one by one, so that one failure does not skip the others and none leaves
// the destructor, which would end the process.
InteractionHomeService::~InteractionHomeService() {
    std::lock_guard lock(m_Lock);
    for (auto& [token, listener] : m_SwivelListeners) {
        try {
            NativeDisplayManagerHelper::UnregisterLGESwivelStateListener(listener.get());
        } catch (const std::exception&) {
            // The phone went first.
        }
    }
}

int InteractionHomeService::ShowMessageDialog(const MessageDialogRequest& request) {
    // This id comes from MessageDialogService and is not entered in m_DialogContainers, which is
    // how the methods below tell the two kinds apart.
    if (!request.container) return MessageDialogService::Show(request.message, request.aliveTimeout);
    engine::Ref<DialogContainer> container = request.container->GetComponent<DialogContainer>();
    if (!container) {
        // The phone panel's container is a plain object until its first dialog.
        container = request.container->AddComponent<DialogContainer>();
        // A component added at run time has no content assigned, so the object itself becomes the
        // parent for its dialogs.
        container->Content = request.container->transform();
    }
    MessageDialog::Builder builder;
    builder.SetMessage(DialogTexts::Resolve(request.message, true))
        .SetAliveTimeout(request.aliveTimeout)
        .SetLeftAlignment(request.leftAlignment);
    if (request.landscape) builder.SetLandscape();
    const engine::Ref<MessageDialog> dialog = builder.Create(container);
    // No dialog was made, so nothing is remembered; -1 tells the caller.
    if (!dialog) return -1;
    // Forget the ones that are over.
    std::erase_if(m_DialogContainers, [](const auto& entry) { return !entry.second || !entry.second->template GetDialog<BaseDialog>(entry.first); });
    // Ended dialogs are swept out only when another one is shown this way, so an entry may outlast
    // its dialog. IsDialogShown therefore asks the container and does not take the entry as proof.
    m_DialogContainers[dialog->id] = container;
    return dialog->id;
}

// Null means that the id was not shown in a named container, or that its entry has been swept out.
engine::Ref<DialogContainer> InteractionHomeService::ContainerOf(int dialogId) const {
    const auto found = m_DialogContainers.find(dialogId);
    return found == m_DialogContainers.end() ? nullptr : found->second;
}

bool InteractionHomeService::IsDialogShown(int dialogId) {
    if (engine::Ref<DialogContainer> container = ContainerOf(dialogId))
        return container->GetDialog<BaseDialog>(dialogId) != nullptr;
    return MessageDialogService::Has(dialogId);
}

void InteractionHomeService::CloseDialog(int dialogId) {
    engine::Ref<DialogContainer> container = ContainerOf(dialogId);
    // An id without an entry is taken for a dialog of the default container. If that does not
    // exist either, the call does nothing.
    if (!container) container = DialogContainer::Instance();
    if (container) container->CloseDialog(dialogId);
}

bool InteractionHomeService::SetTheme(const std::string& name) { return ThemeManager::Instance().SetTheme(name); }

std::uint64_t InteractionHomeService::SubscribeThemeChanged(std::function<void()> listener) {
    return ThemeManager::Instance().OnThemeChanged.Subscribe(std::move(listener));
}

void InteractionHomeService::UnsubscribeThemeChanged(std::uint64_t token) {
    ThemeManager::Instance().OnThemeChanged.Unsubscribe(token);
}

void InteractionHomeService::FadeInScreenMask(float delay) { ScreenMask::FadeIn(delay, nullptr); }

GlassesTemperatureLevel InteractionHomeService::TemperatureLevel() {
    return home::ZVDeviceSubsystemExtension::GetTemperatureLevelExp(ZVDevice::Subsystem().get());
}

void InteractionHomeService::CloseAllWidgets() { WidgetManager::Instance().CloseAllWidgets(); }

bool InteractionHomeService::OpenUrlInWebWindow(const engine::Ref<engine::Component>& window, const std::string& url) {
    // Either cast gives null for another kind of window or content, so both cases meet in the
    // single check below and return false.
    auto* widget = dynamic_cast<MovableWidget*>(window.Get());
    auto content = widget ? std::dynamic_pointer_cast<VODodIvorWidgetContent>(widget->widgetContent) : nullptr;
    if (!content) return false;
    content->OpenWebViewByUrl(url);
    return true;
}

void InteractionHomeService::CreateUnlockView(const engine::Ref<engine::Transform>& root) { UnlockView::Create(root); }

void InteractionHomeService::ShowUnlockToast(bool isFirst) { UnlockView::ShowUnlockToast(isFirst); }

void InteractionHomeService::HideSdkHomeMenu() { ZVHomeMenu::Hide(); }

void InteractionHomeService::TutorialStepDown() { TutorialTriggerManager::Instance().StepDownToNextKeyFrame(); }

void InteractionHomeService::TutorialStepUp() { TutorialTriggerManager::Instance().StepUpToNextKeyFrame(); }

void InteractionHomeService::FocusTutorialButton(const std::string& key) { FocusCompnentNode::FocuseToButton(key); }

bool InteractionHomeService::HasLGMultiScreenFeature() { return AndroidNativeInterface::HasLGMultiScreenFeature(); }

int InteractionHomeService::GetSwivelState() {
    try {
        return NativeDisplayManagerHelper::GetSwivelState();
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("[InteractionHomeService] GetSwivelState: ") + error.what());
        return -1;
    }
}

// The values are read through the bridge and any of the reads may throw. The result is then a
// default SwivelStates, never a partly filled one.
SwivelStates InteractionHomeService::SwivelStateValues() {
    try {
        return {NativeDisplayManagerHelper::SWIVEL_START(),     NativeDisplayManagerHelper::SWIVEL_SWIVELED(),
                NativeDisplayManagerHelper::SWIVEL_SWIVELLING(), NativeDisplayManagerHelper::SWIVEL_END(),
                NativeDisplayManagerHelper::NON_SWIVEL_START(), NativeDisplayManagerHelper::NON_SWIVEL_END()};
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("[InteractionHomeService] SwivelStateValues: ") + error.what());
        return {};
    }
}

// Returns a token for UnregisterSwivelStateListener. Tokens count up from 1, so 0 is free to mean
// that nothing was registered, either for an empty function or after a failure of the bridge.
int InteractionHomeService::RegisterSwivelStateListener(std::function<void(int)> listener) {
    if (!listener) return 0;
    auto adapter = std::make_unique<SwivelListener>(std::move(listener));
    try {
        // The helper is called before the adapter enters the map: if it throws, the unique_ptr
        // disposes of the adapter and no entry is left behind. The lock is not held yet, so a
        // report arriving during the call cannot block on it.
        NativeDisplayManagerHelper::RegisterLGESwivelStateListener(adapter.get());
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("[InteractionHomeService] RegisterSwivelStateListener: ") + error.what());
        return 0;
    }
    std::lock_guard lock(m_Lock);
    const int token = m_NextSwivelToken++;
    m_SwivelListeners.emplace(token, std::move(adapter));
    return token;
}

void InteractionHomeService::UnregisterSwivelStateListener(int token) {
    // The listener is moved out under the lock, but the bridge is called after its release: m_Lock
    // is not recursive, and a callback that came back into this service would otherwise deadlock.
    // A second call with the same token finds no entry and returns.
    std::unique_ptr<ILGESwivelStateListener> listener;
    {
        std::lock_guard lock(m_Lock);
        auto found = m_SwivelListeners.find(token);
        if (found == m_SwivelListeners.end()) return;
        listener = std::move(found->second);
        m_SwivelListeners.erase(found);
    }
    try {
        NativeDisplayManagerHelper::UnregisterLGESwivelStateListener(listener.get());
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("[InteractionHomeService] UnregisterSwivelStateListener: ") + error.what());
    }
    // A report already on its way on the phone's thread may still call it.
    std::lock_guard lock(m_Lock);
    // The adapter is kept even when unregistering threw, since the phone may then still hold its
    // address. Retired adapters are freed only with the service, so each registration costs a
    // little memory until then.
    m_RetiredListeners.push_back(std::move(listener));
}

}  // namespace dirudu
