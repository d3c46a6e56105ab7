#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ARInteractiveItem;

// A key of the developer keypad: a digit 0 to 9, or -1 ("-") and -2 ("#"), which the keypad
// ignores. Each click raises onClick with the key's value. Main thread.
class KeyBoardNumberButton : public engine::Behaviour {
public:
    static constexpr int DASH = -1;
    static constexpr int HASH = -2;

    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::Text> m_Text;
    int m_Value = 0;
    engine::Event<int> onClick;

    void Start() override;
};

// The developer-mode keypad ("View/UnlockView"), opened on the phone panel: up to eight digits,
// Clear and Commit; the access code enters developer mode, closes the keypad and shows the toast.
// A background click closes it, but only from its second second on. Main thread.
class UnlockView : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "View/UnlockView";
    static constexpr int CODE_LENGTH = 8;
    static constexpr float CLOSE_EVENT_DELAY = 1.0f;
    static constexpr float TOAST_SECONDS = 2.0f;
    static constexpr const char* FIRST_UNLOCK_TOAST = "Successfully entered developer mode.";
    static constexpr const char* ALREADY_UNLOCKED_TOAST = "Already in developer mode.";

    engine::Ref<engine::Text> m_Result;
    engine::Ref<ARInteractiveItem> m_BG;
    engine::Ref<engine::Button> m_ClearBtn;
    engine::Ref<engine::Button> m_CommitBtn;
    std::vector<engine::Ref<KeyBoardNumberButton>> m_NumberBtns;
    std::vector<int> m_Cache;

    // Set by the run's first successful unlock.
    static bool& isUnlocked();
    // The access code, read once from the debug configuration ("developerAccessCode", eight
    // digits); empty when that setting is missing or malformed, so that no entry matches.
    static std::vector<int>& PassWords();

    // A new keypad filling root; an open one is not looked for.
    static engine::Ref<UnlockView> Create(const engine::Ref<engine::Transform>& root);
    // The confirmation toast for 2 s in the dialog container of the phone's virtual display;
    // nothing when there is none.
    static void ShowUnlockToast(bool isfirst);
    static void RegisterTemplate();
    // Forgets the run's unlock and the code read, for a new run in the same process.
    static void Reset();

    void ClickKeyBoardBtn(int value);
    void Clear();
    void Commit();
    void RefreshText();
    void Trigger(bool result);
    void RegistCloseEvent();

    void Start() override;
    void OnDestroy() override;

private:
    engine::EventToken m_BGToken = 0;
};

}  // namespace dirudu
