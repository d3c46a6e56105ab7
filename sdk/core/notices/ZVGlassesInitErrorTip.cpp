#include "sdk/core/notices/ZVGlassesInitErrorTip.h"

#include <mutex>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "sdk/core/notices/NoticeViews.h"

namespace dirudu {

ZVEvent<> ZVGlassesInitErrorTip::OnPreComfirm;

namespace {

std::mutex& LookupLock() {
    static std::mutex lock;
    return lock;
}

ZVGlassesInitErrorTip::PointerModuleLookup& Lookup() {
    static ZVGlassesInitErrorTip::PointerModuleLookup lookup;
    return lookup;
}

// A 600 × 260 mm panel 2 m ahead: the tip's text over the confirm button.
engine::Ref<engine::SceneObject> BuildTip() {
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(ZVGlassesInitErrorTip::TemplatePath);
    root->transform()->SetLocalPosition(engine::Vector3(0, 0, 2.0f));
    engine::Ref<ZVGlassesInitErrorTip> tip = root->AddComponent<ZVGlassesInitErrorTip>();
    engine::Ref<engine::SceneObject> canvas = notices::WorldCanvas("Canvas", root->transform(), {600, 260});
    const engine::Ref<engine::Transform> panel =
        notices::Panel("Background", canvas->transform(), {0, 0}, {600, 260}, engine::Color(0.1f, 0.11f, 0.14f, 0.95f))
            ->transform();
    tip->m_Tips = notices::Label("Tips", panel, {0, 35}, {560, 150}, 24, "");
    tip->m_ConfirmBtn = notices::TextButton("Confirm", panel, {0, -85}, {180, 48}, "OK");
    return root;
}

}  // namespace

void ZVGlassesInitErrorTip::RegisterPointerModuleLookup(PointerModuleLookup lookup) {
    std::lock_guard lock(LookupLock());
    Lookup() = std::move(lookup);
}

void ZVGlassesInitErrorTip::RegisterTemplate() {
    if (!engine::Templates::Exists(TemplatePath)) engine::Templates::Register(TemplatePath, BuildTip);
}

void ZVGlassesInitErrorTip::Init(std::string msg, std::function<void()> confirm) {
    if (m_Tips) m_Tips->SetText(msg);
    if (confirm) m_OnConfirm.push_back(std::move(confirm));
    if (m_ConfirmBtn && !m_ButtonWired) {
        m_ButtonWired = true;
        m_ConfirmBtn->onClick().AddListener([this] { AutoConfirm(); });
    }
    Invoke("AutoConfirm", [this] { AutoConfirm(); }, AutoConfirmSeconds);
}

void ZVGlassesInitErrorTip::AutoConfirm() {
    // The click and the timer both confirm: the quit behind them must run once.
    if (m_Confirmed) return;
    m_Confirmed = true;
    CancelInvoke("AutoConfirm");
    const std::vector<std::function<void()>> handlers = m_OnConfirm;
    for (const auto& handler : handlers) handler();
}

void ZVGlassesInitErrorTip::Start() {
    PointerModuleLookup lookup;
    {
        std::lock_guard lock(LookupLock());
        lookup = Lookup();
    }
    if (lookup) {
        if (engine::Ref<engine::SceneObject> module = lookup()) engine::Object::Destroy(module);
    }
    if (OnPreComfirm.Count() > 0) OnPreComfirm.Invoke();
}

}  // namespace dirudu
