#include "devtools/diagnostics/TestInputField.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/controls/InputField.h"
#include "foundation/logging/ZVLogger.h"

namespace dirudu {

void TestInputField::Start() {
    m_InputField = sceneObject()->GetComponent<engine::InputField>();
    if (!m_InputField) return;
    m_InputField->onEndEdit().AddListener([](const std::string& text) { ZVLogger::Info("InputField submit " + text); });
}

}  // namespace dirudu
