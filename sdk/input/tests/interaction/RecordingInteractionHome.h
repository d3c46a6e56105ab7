/*
 * Stands in for the home space behind IInteractionHome: requests are written to public fields, and
 * answers come from fields a test can set beforehand. Dialogs have two records, the full request
 * history and the set now shown, so tests can tell "was asked" from "is visible". Theme and swivel
 * listeners are stored for the test to call itself; nothing here fires them.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sdk/input/interaction/IInteractionHome.h"

namespace dirudu::testing {

// The layers above as the home-space helpers of the input see them: what they were asked, with
// dialogs, themes and the swivel listener the test drives.
class RecordingInteractionHome : public IInteractionHome {
public:
    int ShowMessageDialog(const MessageDialogRequest& request) override {
        dialogs.push_back(request);
        // Ids count up from 1 and are not reused, so a closed dialog's id never matches a later
        // one.
        const int id = nextDialog++;
        shown.insert_or_assign(id, request.message);
        return id;
    }
    bool IsDialogShown(int dialogId) override { return shown.count(dialogId) > 0; }
    void CloseDialog(int dialogId) override {
        // The id is noted even if no such dialog is shown; erasing an unknown id has no effect.
        closed.push_back(dialogId);
        shown.erase(dialogId);
    }
    void TutorialStepDown() override { calls.push_back("TutorialStepDown"); }
    void TutorialStepUp() override { calls.push_back("TutorialStepUp"); }
    void FocusTutorialButton(const std::string& key) override { calls.push_back("FocusTutorialButton " + key); }
    bool SetTheme(const std::string& name) override {
        calls.push_back("SetTheme " + name);
        return true;
    }
    std::uint64_t SubscribeThemeChanged(std::function<void()> listener) override {
        // The counter is raised before use, so the first token is 1 and 0 is never handed out.
        themeListeners[++nextToken] = std::move(listener);
        return nextToken;
    }
    void UnsubscribeThemeChanged(std::uint64_t token) override { themeListeners.erase(token); }
    void FadeInScreenMask(float delay) override { fades.push_back(delay); }
    GlassesTemperatureLevel TemperatureLevel() override { return level; }
    void CloseAllWidgets() override { calls.push_back("CloseAllWidgets"); }
    bool OpenUrlInWebWindow(const engine::Ref<engine::Component>& window, const std::string& url) override {
        windowUrls.emplace_back(window, url);
        return true;
    }
    void CreateUnlockView(const engine::Ref<engine::Transform>&) override { calls.push_back("CreateUnlockView"); }
    void ShowUnlockToast(bool isFirst) override { calls.push_back(isFirst ? "ShowUnlockToast first" : "ShowUnlockToast again"); }
    void HideSdkHomeMenu() override { calls.push_back("HideSdkHomeMenu"); }
    bool HasLGMultiScreenFeature() override { return multiScreen; }
    int GetSwivelState() override { return swivelState; }
    // The states are simply numbered 0 to 5 in the order of the struct's fields; tests pass these
    // numbers to the listener.
    SwivelStates SwivelStateValues() override { return {0, 1, 2, 3, 4, 5}; }
    int RegisterSwivelStateListener(std::function<void(int)> listener) override {
        // Holds one listener: registering again replaces the earlier one.
        swivelListener = std::move(listener);
        return 7;
    }
    void UnregisterSwivelStateListener(int token) override {
        // Requires the token given at registration; another number leaves the listener in place.
        // Tests see a proper unregistration as an empty swivelListener.
        if (token == 7) swivelListener = nullptr;
    }

    // Requests stay here after closing, so its size is the number of dialogs ever asked for.
    std::vector<MessageDialogRequest> dialogs;
    std::map<int, std::string> shown;
    std::vector<int> closed;
    int nextDialog = 1;
    std::vector<std::string> calls;
    std::map<std::uint64_t, std::function<void()>> themeListeners;
    std::uint64_t nextToken = 0;
    std::vector<float> fades;
    GlassesTemperatureLevel level = GlassesTemperatureLevel::TEMPERATURE_LEVEL_NORMAL;
    std::vector<std::pair<engine::Ref<engine::Component>, std::string>> windowUrls;
    bool multiScreen = false;
    int swivelState = 3;
    std::function<void(int)> swivelListener;
};

}  // namespace dirudu::testing
