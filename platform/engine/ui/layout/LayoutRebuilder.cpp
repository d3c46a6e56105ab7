#include "engine/ui/layout/LayoutRebuilder.h"

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine {

namespace {

bool Enabled(Component* c)
{
    auto* b = dynamic_cast<Behaviour*>(c);
    return b == nullptr || b->isActiveAndEnabled();
}

template <class T>
std::vector<Component*> Enabled(SceneObject* obj)
{
    std::vector<Component*> out;
    for (std::size_t i = 0; i < obj->componentCount(); ++i) {
        Component* c = obj->GetComponentAt(i).Get();
        if (dynamic_cast<T*>(c) != nullptr && Enabled(c))
            out.push_back(c);
    }
    return out;
}

bool HasLayoutGroup(RectTransform* rt) { return !Enabled<ILayoutGroup>(rt->sceneObjectPtr()).empty(); }

bool HasController(RectTransform* rt) { return !Enabled<ILayoutController>(rt->sceneObjectPtr()).empty(); }

// Children first, then this rectangle's elements; subtrees without layout are skipped.
void PerformLayoutCalculation(RectTransform* rect, void (*action)(ILayoutElement&))
{
    if (rect == nullptr)
        return;
    SceneObject* obj = rect->sceneObjectPtr();
    std::vector<Component*> elements = Enabled<ILayoutElement>(obj);
    if (elements.empty() && Enabled<ILayoutGroup>(obj).empty())
        return;
    std::vector<Ref<Transform>> children;
    for (Transform* child : rect->children())
        children.emplace_back(child);
    for (const auto& child : children)
        if (child)
            PerformLayoutCalculation(dynamic_cast<RectTransform*>(child.Get()), action);
    for (Component* c : elements)
        action(*dynamic_cast<ILayoutElement*>(c));
}

// This rectangle's controllers (self controllers first), then the children.
void PerformLayoutControl(RectTransform* rect, void (*action)(ILayoutController&))
{
    if (rect == nullptr)
        return;
    std::vector<Component*> controllers = Enabled<ILayoutController>(rect->sceneObjectPtr());
    if (controllers.empty())
        return;
    for (Component* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c) != nullptr)
            action(*dynamic_cast<ILayoutController*>(c));
    for (Component* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c) == nullptr)
            action(*dynamic_cast<ILayoutController*>(c));
    std::vector<Ref<Transform>> children;
    for (Transform* child : rect->children())
        children.emplace_back(child);
    for (const auto& child : children)
        if (child)
            PerformLayoutControl(dynamic_cast<RectTransform*>(child.Get()), action);
}

void RunPasses(RectTransform* root)
{
    PerformLayoutCalculation(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    PerformLayoutControl(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    PerformLayoutCalculation(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    PerformLayoutControl(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

} // namespace

LayoutRebuilder::LayoutRebuilder(const Ref<RectTransform>& root) : m_ToRebuild(root) {}

Transform* LayoutRebuilder::canvasElementTransform() const { return m_ToRebuild.Get(); }

void LayoutRebuilder::Rebuild(CanvasUpdate executing)
{
    if (executing == CanvasUpdate::Layout && m_ToRebuild)
        RunPasses(m_ToRebuild.Get());
}

void LayoutRebuilder::MarkLayoutForRebuild(const Ref<RectTransform>& rect)
{
    if (!rect || !rect->sceneObjectPtr()->activeInHierarchy())
        return;
    UISystem* ui = UISystem::Get();
    if (!ui)
        return;
    RectTransform* layoutRoot = rect.Get();
    for (Transform* p = rect->parentPtr(); p != nullptr; p = p->parentPtr()) {
        auto* prt = dynamic_cast<RectTransform*>(p);
        if (prt == nullptr || !HasLayoutGroup(prt))
            break;
        layoutRoot = prt;
    }
    if (layoutRoot == rect.Get() && !HasController(layoutRoot))
        return;
    const int id = layoutRoot->GetInstanceID();
    // A root being rebuilt in the running pass is not queued again for its own changes.
    if (ui->performingLayout) {
        for (int passRoot : ui->layoutPassRoots)
            if (passRoot == id)
                return;
    }
    for (const auto& e : ui->layoutQueue) {
        if (auto* existing = dynamic_cast<LayoutRebuilder*>(e.element); existing && existing->m_ToRebuild.Get() == layoutRoot)
            return;
    }
    CanvasUpdateRegistry::RegisterOwnedElementForLayoutRebuild(
        std::make_unique<LayoutRebuilder>(Ref<RectTransform>(layoutRoot)));
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(const Ref<RectTransform>& layoutRoot)
{
    if (!layoutRoot)
        return;
    UISystem* ui = UISystem::Get();
    const bool wasPerforming = ui && ui->performingLayout;
    if (ui) {
        ui->performingLayout = true;
        ui->layoutPassRoots.push_back(layoutRoot->GetInstanceID());
        ++ui->layoutRebuilds;
    }
    RunPasses(layoutRoot.Get());
    if (ui) {
        ui->layoutPassRoots.pop_back();
        ui->performingLayout = wasPerforming;
    }
}

} // namespace engine
