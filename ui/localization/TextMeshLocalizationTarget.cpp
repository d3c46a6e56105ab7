/*
 * Shows a key's text on a text mesh, together with the current font, once per language.
 */
#include "ui/localization/TextMeshLocalizationTarget.h"

#include "engine/render/TextMesh.h"
#include "engine/ui/text/Font.h"
#include "ui/localization/Localization.h"

namespace dirudu {

void TextMeshLocalizationTarget::Awake() {
    m_TxtPro = GetComponent<engine::TextMesh>();
    if (!m_TxtPro) DisableForMissingElement("[TextMeshLocalizationTarget] No TextMesh Component!");
}

void TextMeshLocalizationTarget::Onlocalization() {
    // The language is taken before the mesh is checked, so a mesh set after this call waits for
    // the next change.
    if (!TakeCurrentLanguage() || !m_TxtPro) return;
    m_TxtPro->SetText(Localization::GetText(languageKey));
    m_TxtPro->SetFont(Localization::GetTextMeshFont());
}

}  // namespace dirudu
