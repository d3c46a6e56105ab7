/*
 * Each HOME press moves an index on through the codes that Start fills in, and sets that language.
 */
#include "devtools/sdk_samples/audio/LanguageSwitchTest.h"

#include "sdk/core/controller/ControllerButton.h"
#include "sdk/input/ZVInput.h"
#include "ui/localization/Localization.h"

namespace dirudu {

void LanguageSwitchTest::Start() { m_LanguageTypeList = {"en", "zh", "ja", "ko", "de"}; }

void LanguageSwitchTest::Update() {
    if (ZVInput::GetButtonDown(ControllerButton::HOME)) SwitchToNextLanguage();
}

void LanguageSwitchTest::SwitchToNextLanguage() {
    if (m_LanguageTypeList.empty()) return;
    // Wraps at the end: with five entries, index 4 gives (4 + 1) % 5 = 0.
    m_CurrentIndex = (m_CurrentIndex + 1) % static_cast<int>(m_LanguageTypeList.size());
    Localization::SetLanguage(m_LanguageTypeList[static_cast<std::size_t>(m_CurrentIndex)]);
}

}  // namespace dirudu
