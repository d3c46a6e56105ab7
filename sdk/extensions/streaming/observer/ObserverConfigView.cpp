/*
 * Keeps the observer settings in currentConfig, shows them in a panel and stores them as JSON in
 * the persistent data folder. An edit goes from the control's listener to UpdateConfig, which
 * writes the file and then calls the handlers in OnConfigrationChanged; LoadConfig calls them too.
 * Start wires the controls and the HOME button of both controllers, and OnDestroy takes the HOME
 * action off again.
 */
#include "sdk/extensions/streaming/observer/ObserverConfigView.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/extensions/samples/ZVInteractiveItem.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

std::string ObserverConfigView::ConfigPath() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / "ObserverViewConfig.json").string();
}

void ObserverConfigView::Start() {
    engine::Ref<ObserverConfigView> self(this);
    if (m_IPField)
        m_IPField->onValueChanged().AddListener([self](const std::string& text) {
            if (!self || text == self->currentConfig.serverIP) return;
            self->currentConfig.serverIP = text;
            self->UpdateConfig();
        });
    if (m_UseDebug)
        m_UseDebug->onValueChanged().AddListener([self](bool on) {
            if (!self || on == self->currentConfig.useDebugUI) return;
            self->currentConfig.useDebugUI = on;
            self->UpdateConfig();
        });
    if (m_CloseBtn)
        m_CloseBtn->onPointerClick.Subscribe([self] {
            if (self) self->SwitchView(false);
        });
    // Kept in a member because OnDestroy passes the same action to RemoveClickListener; while it
    // is empty there is nothing to remove.
    m_HomeAction = ControllerState::ButtonAction([self] {
        if (self) self->OnHomeButtonClick();
    });
    for (ControllerHandEnum hand : {ControllerHandEnum::Left, ControllerHandEnum::Right})
        ZVInput::AddClickListener(hand, ControllerButton::HOME, m_HomeAction);
    LoadConfig();
    SwitchView(false);
}

void ObserverConfigView::OnDestroy() {
    if (!m_HomeAction) return;
    for (ControllerHandEnum hand : {ControllerHandEnum::Left, ControllerHandEnum::Right})
        ZVInput::RemoveClickListener(hand, ControllerButton::HOME, m_HomeAction);
}

void ObserverConfigView::LoadConfig() {
    const std::string path = ConfigPath();
    // The defaults go in first and stand when there is no file. This overload of exists does not
    // throw and gives false on an error, so that case keeps them too.
    currentConfig = ObserverViewConfig{DefaultServerIP, false, {}};
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        ZVDebugger::Info("[ConfigView] Load config from:" + path);
        try {
            std::ifstream in(path, std::ios::binary);
            currentConfig = ObserverViewConfig::FromJson(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        } catch (const std::exception& e) {
            ZVDebugger::Warning("[ConfigView] The config can not be read, the defaults are used: {0}", e.what());
            currentConfig = ObserverViewConfig{DefaultServerIP, false, {}};
        }
    } else {
        ZVDebugger::Info("[ConfigView] File is not exist :" + path);
    }
    // Set without notifying, so filling in loaded values is not taken for an edit.
    if (m_IPField) m_IPField->SetTextWithoutNotify(currentConfig.serverIP);
    if (m_UseDebug) m_UseDebug->SetIsOnWithoutNotify(currentConfig.useDebugUI);
    Raise();
}

void ObserverConfigView::UpdateConfig() {
    const std::string path = ConfigPath();
    const std::string json = currentConfig.ToJson();
    // Written whole to a temporary file first, so a crash never leaves half a file.
    const std::string partial = path + ".part";
    {
        // The inner scope closes the stream, and so flushes it, before the rename.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << json;
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (error) ZVDebugger::Warning("[ConfigView] Can not save config {0}: {1}", path, error.message());
    ZVDebugger::Info("[ConfigView] Save config :" + json);
    // Handlers are called even when the rename failed, as currentConfig already holds the new
    // values.
    Raise();
}

void ObserverConfigView::Raise() {
    // The loop walks a copy, so a handler may add or remove handlers; such a change counts from
    // the next Raise.
    const std::vector<ConfigViewCallBack> handlers = OnConfigrationChanged;
    for (const ConfigViewCallBack& handler : handlers)
        if (handler) handler(currentConfig);
}

void ObserverConfigView::SwitchView(bool flag) {
    if (m_Root) m_Root->sceneObject()->SetActive(flag);
}

bool ObserverConfigView::IsShown() const { return m_Root && m_Root->sceneObject()->activeSelf(); }

// Counts HOME presses in a run, each timed against the one before it and not against the first.
// The test for equality toggles the panel once per run: were the trigger count 3, the third quick
// press would toggle, and a fourth would raise the count to 4 and toggle nothing.
void ObserverConfigView::OnHomeButtonClick() {
    const float now = engine::Time::realtimeSinceStartup();
    if (clickTimes == 0) {
        clickTimes = 1;
        lastClickTime = now;
    } else if (now - lastClickTime < CLICK_INTERVAL) {
        ++clickTimes;
        lastClickTime = now;
    } else {
        clickTimes = 0;
    }
    if (clickTimes == CLICK_TRIGGER_TIMES) SwitchView(!IsShown());
}

}  // namespace dirudu
