/*
 * Styles an input field in two steps: the inherited image pass first, then the selection colour
 * taken from the same theme entry.
 */
#include "ui/themes/ARThemeInputField.h"

#include "engine/ui/controls/InputField.h"
#include "ui/themes/InputFieldData.h"

namespace dirudu {

void ARThemeInputField::UpdateUI() {
    const InputFieldData* data = GetFlexibleObject<InputFieldData>();
    ApplyImage(data);
    if (!m_InputField) m_InputField = GetComponent<engine::InputField>();
    if (data != nullptr && m_InputField) m_InputField->SetSelectionColor(data->selectionColor);
}

}  // namespace dirudu
