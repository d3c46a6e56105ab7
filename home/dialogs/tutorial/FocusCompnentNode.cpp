/*
 * Keeps scene items in static registries by key and lets a tutorial node put a focus frame around
 * the one it names. A node polls its registry on update until the item turns up, builds the frame,
 * and takes it down when it completes, exits or is destroyed. The base node and its variant share
 * this code and differ in the registry that Lookup reads.
 */
#include "home/dialogs/tutorial/FocusCompnentNode.h"

#include <stdexcept>

#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "home/dialogs/tutorial/FocusView.h"
#include "home/dialogs/tutorial/TutorialItemBase.h"
#include "home/dialogs/tutorial/TutorialTriggerManager.h"

namespace dirudu {

FocusCompnentNode::Registry& FocusCompnentNode::m_TutorialButtonDict() {
    static Registry s_Registry;
    return s_Registry;
}

// Hides the base function of the same name, so one key can stand for different items in the two
// registries.
FocusCompnentNode::Registry& FocusCompnentTutorialNode::m_TutorialButtonDict() {
    static Registry s_Registry;
    return s_Registry;
}

// Needs a name parameter and throws without one; size is optional and stays (1, 1) when it can't
// be read.
FocusCompnentNode::FocusCompnentNode(TutorialNodeInfo info, std::string className)
    : AbstractTutorialNode(std::move(info), std::move(className)) {
    const auto name = m_ParamDict.find("name");
    if (name == m_ParamDict.end()) {
        engine::Debug::LogError("[" + ClassName() + "] param error:" + m_GuideInfo.id);
        throw std::invalid_argument("a focus node needs a name");
    }
    m_CompnentKey = name->second;
    if (auto found = m_ParamDict.find("size"); found != m_ParamDict.end()) {
        const std::string& text = found->second;
        const std::size_t comma = text.find(',');
        bool read = false;
        // Exactly one comma is accepted: "1.5,2" splits at index 3 into (1.5, 2), while "1,2,3" is
        // refused. A part that doesn't start with a number makes stof throw, and size is then left
        // untouched.
        if (comma != std::string::npos && text.find(',', comma + 1) == std::string::npos) {
            try {
                size = engine::Vector2(std::stof(text.substr(0, comma)), std::stof(text.substr(comma + 1)));
                read = true;
            } catch (const std::exception&) {
            }
        }
        if (!read) engine::Debug::LogError("[CreatePrefabTutorialNode] param size error:" + m_GuideInfo.id);
    }
}

FocusCompnentNode::~FocusCompnentNode() {
    if (focusGameobject) engine::Object::Destroy(focusGameobject->sceneObject());
}

engine::Ref<TutorialItemBase> FocusCompnentNode::FindIn(Registry& registry, const std::string& key) {
    const auto found = registry.find(key);
    if (found == registry.end()) return {};
    // An empty reference here means the item was destroyed. A lookup can therefore change the
    // registry, so don't call it while iterating over one.
    if (!found->second) {
        registry.erase(found);
        return {};
    }
    return found->second;
}

void FocusCompnentNode::RegistIn(Registry& registry, const std::string& key, const engine::Ref<TutorialItemBase>& item) {
    if (!item) return;
    // FindIn has already erased a dead holder, so its key is free again, while a second live item
    // is ignored.
    if (FindIn(registry, key)) return;
    registry[key] = item;
}

void FocusCompnentNode::Regist(const std::string& key, const engine::Ref<TutorialItemBase>& item) {
    RegistIn(m_TutorialButtonDict(), key, item);
}

void FocusCompnentNode::Remove(const std::string& key) { m_TutorialButtonDict().erase(key); }

// Sweeps both registries, as the caller doesn't say where the item was registered. Dead entries go
// too, and the item is compared by address only.
void FocusCompnentNode::Unregist(const TutorialItemBase* item) {
    for (Registry* registry : {&m_TutorialButtonDict(), &FocusCompnentTutorialNode::m_TutorialButtonDict()})
        std::erase_if(*registry, [item](const auto& entry) { return !entry.second || entry.second.Get() == item; });
}

engine::Ref<TutorialItemBase> FocusCompnentNode::Find(const std::string& key) { return FindIn(m_TutorialButtonDict(), key); }

void FocusCompnentTutorialNode::Regist(const std::string& key, const engine::Ref<TutorialItemBase>& item) {
    RegistIn(m_TutorialButtonDict(), key, item);
}

void FocusCompnentTutorialNode::Remove(const std::string& key) { m_TutorialButtonDict().erase(key); }

engine::Ref<TutorialItemBase> FocusCompnentTutorialNode::Find(const std::string& key) {
    return FindIn(m_TutorialButtonDict(), key);
}

engine::Ref<FocusView> FocusCompnentNode::CreateFrame(const engine::Ref<TutorialItemBase>& item, const engine::Vector2& size) {
    engine::Ref<engine::Canvas> canvas = item->GetComponentInParent<engine::Canvas>();
    const engine::Ref<engine::Transform> parent = canvas ? canvas->transform() : item->transform();
    engine::Ref<engine::SceneObject> frame = engine::Templates::Instantiate(FocusView::TemplatePath, parent);
    if (!frame) return {};
    engine::Ref<engine::Transform> transform = frame->transform();
    transform->SetLocalPosition(engine::Vector3::zero);
    transform->SetLocalRotation(engine::Quaternion::identity);
    transform->SetLocalScale(engine::Vector3::one);
    engine::Ref<FocusView> view = frame->GetComponent<FocusView>();
    if (view) view->Focus(item->transform(), item->region, size);
    return view;
}

void FocusCompnentNode::FocuseToButton(const std::string& key) {
    // Shared by all calls and separate from any node's own frame; a call whose key isn't found
    // leaves it standing.
    static engine::Ref<FocusView> s_Frame;
    engine::Ref<TutorialItemBase> item = Find(key);
    if (!item) {
        engine::Debug::LogError("m_Button == null");
        return;
    }
    if (s_Frame) engine::Object::Destroy(s_Frame->sceneObject());
    s_Frame = CreateFrame(item, engine::Vector2(1.0f, 1.0f));
}

void FocusCompnentNode::OnEnter() {
    AbstractTutorialNode::OnEnter();
    ShowTips(m_GuideInfo.tipID);
}

void FocusCompnentNode::OnUpdate() {
    // The item may be registered after the node was entered, hence the check on each update.
    // m_Button stays set after Complete, so a later update builds no second frame while the item
    // lives.
    if (m_Button) return;
    engine::Ref<TutorialItemBase> item = Lookup(m_CompnentKey);
    if (!item) return;
    m_Button = item;
    focusGameobject = CreateFrame(item, size);
}

void FocusCompnentNode::DestroyFrame() {
    // The member is cleared before the destroy, so OnExit after Complete finds nothing left to do.
    if (engine::Ref<FocusView> frame = std::exchange(focusGameobject, nullptr)) engine::Object::Destroy(frame->sceneObject());
}

void FocusCompnentNode::Complete() {
    AbstractTutorialNode::Complete();
    DestroyFrame();
    if (ITutorialViews* views = TutorialTriggerManager::Instance().Views()) views->ClearTips();
}

void FocusCompnentNode::OnExit() {
    AbstractTutorialNode::OnExit();
    DestroyFrame();
}

}  // namespace dirudu
