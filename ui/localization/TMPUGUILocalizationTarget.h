#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace dirudu {

// A UI text that shows a localisation key's text. For now only what the framework uses: the key
// and the text of the UI text on the same object.
class TMPUGUILocalizationTarget : public engine::Behaviour {
public:
    // Shows the key's text in the current language, the key itself when the language has none;
    // an empty key clears the text.
    virtual void UpdateKey(const std::string& key);
    const std::string& key() const { return m_Key; }

private:
    std::string m_Key;
};

}  // namespace dirudu
