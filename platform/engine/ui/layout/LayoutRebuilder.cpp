/*
 * Finds the layout root for a changed rectangle, queues it, and runs four passes over its tree:
 * measure x, place x, measure y, place y. Marking climbs from the rectangle through parents that
 * hold an enabled layout group, and the queued element runs the passes once Rebuild is called for
 * the layout stage. The immediate path runs the same passes at once. Both paths read the pass
 * state kept in UISystem, and one NodeCache per run spares the four walks repeated component
 * lookups.
 */
#include "engine/ui/layout/LayoutRebuilder.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICast.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine {

namespace {

bool Enabled(Component* c)
{
    // A component that is not a Behaviour has no enabled state, so it counts as enabled.
    auto* b = uicast::As<Behaviour>(c);
    return b == nullptr || b->isActiveAndEnabled();
}

// The layout parts of one object, looked up once per rebuild.
struct Node {
    std::vector<ILayoutElement*> elements;
    std::vector<ILayoutController*> selfControllers;
    std::vector<ILayoutController*> groupControllers;
    bool hasGroup = false;
};

class NodeCache {
public:
    // Inserts an entry even for an object without layout parts, so its components are not scanned
    // again in later passes. Component pointers are raw and held only for the length of one run.
    const Node& Get(SceneObject* obj)
    {
        auto it = m_Nodes.find(obj);
        if (it != m_Nodes.end())
            return it->second;
        Node node;
        for (std::size_t i = 0; i < obj->componentCount(); ++i) {
            Component* c = obj->GetComponentAt(i).Get();
            auto* element = uicast::As<ILayoutElement>(c);
            auto* controller = uicast::As<ILayoutController>(c);
            if ((element == nullptr && controller == nullptr) || !Enabled(c))
                continue;
            if (element)
                node.elements.push_back(element);
            if (controller) {
                // Self controllers are kept apart because PerformLayoutControl runs them first.
                // Any other controller lands in the group list, whether or not it is an
                // ILayoutGroup.
                if (uicast::As<ILayoutSelfController>(c) != nullptr)
                    node.selfControllers.push_back(controller);
                else
                    node.groupControllers.push_back(controller);
                node.hasGroup = node.hasGroup || uicast::As<ILayoutGroup>(c) != nullptr;
            }
        }
        return m_Nodes.emplace(obj, std::move(node)).first->second;
    }

private:
    // The recursive walks hold a Node reference while they add further entries. That works because
    // unordered_map keeps references to its elements valid when it grows; a container that moves
    // its elements would break it.
    std::unordered_map<SceneObject*, Node> m_Nodes;
};

bool HasLayoutGroup(RectTransform* rt)
{
    SceneObject* obj = rt->sceneObjectPtr();
    for (std::size_t i = 0; i < obj->componentCount(); ++i) {
        Component* c = obj->GetComponentAt(i).Get();
        if (uicast::As<ILayoutGroup>(c) != nullptr && Enabled(c))
            return true;
    }
    return false;
}

// A self controller is enough here, so a rectangle that merely sizes itself can be its own layout
// root.
bool HasController(RectTransform* rt)
{
    SceneObject* obj = rt->sceneObjectPtr();
    for (std::size_t i = 0; i < obj->componentCount(); ++i) {
        Component* c = obj->GetComponentAt(i).Get();
        if (uicast::As<ILayoutController>(c) != nullptr && Enabled(c))
            return true;
    }
    return false;
}

// Copies the child list, since layout callbacks may change the hierarchy while it is being walked.
// The walks test each Ref again before using it.
std::vector<Ref<Transform>> ChildrenOf(RectTransform* rect)
{
    std::vector<Ref<Transform>> children;
    children.reserve(rect->children().size());
    for (Transform* child : rect->children())
        children.emplace_back(child);
    return children;
}

// Children first, then this rectangle's elements; subtrees without layout are skipped.
void PerformLayoutCalculation(RectTransform* rect, void (*action)(ILayoutElement&), NodeCache& cache)
{
    // Null arrives here when a child's transform is not a RectTransform, because the cast in the
    // loop below yields null.
    if (rect == nullptr)
        return;
    const Node& node = cache.Get(rect->sceneObjectPtr());
    // A group without elements still lets the walk descend, so that its children are measured.
    if (node.elements.empty() && !node.hasGroup)
        return;
    const std::vector<ILayoutElement*>& elements = node.elements;
    for (const auto& child : ChildrenOf(rect))
        if (child)
            PerformLayoutCalculation(uicast::As<RectTransform>(child.Get()), action, cache);
    for (ILayoutElement* e : elements)
        action(*e);
}

// This rectangle's controllers (self controllers first), then the children.
void PerformLayoutControl(RectTransform* rect, void (*action)(ILayoutController&), NodeCache& cache)
{
    if (rect == nullptr)
        return;
    const Node& node = cache.Get(rect->sceneObjectPtr());
    // The walk ends at the first object without an enabled controller, so a group below a plain
    // object is not reached from here and needs a rebuild of its own.
    if (node.selfControllers.empty() && node.groupControllers.empty())
        return;
    for (ILayoutController* c : node.selfControllers)
        action(*c);
    for (ILayoutController* c : node.groupControllers)
        action(*c);
    for (const auto& child : ChildrenOf(rect))
        if (child)
            PerformLayoutControl(uicast::As<RectTransform>(child.Get()), action, cache);
}

void RunPasses(RectTransform* root)
{
    // One cache serves all four passes, so a component enabled or added to an already cached
    // object during the run takes no part until the next rebuild.
    NodeCache cache;
    PerformLayoutCalculation(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); }, cache);
    PerformLayoutControl(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); }, cache);
    // Heights are measured after widths have been set, so an element whose height depends on its
    // width, such as wrapped text, can use the final width.
    PerformLayoutCalculation(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); }, cache);
    PerformLayoutControl(root, [](ILayoutController& c) { c.SetLayoutVertical(); }, cache);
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
    // The climb stops at the first parent without an enabled group. With groups on A and B in the
    // chain A > B > rect, the root becomes A; if B had none, it would stay rect.
    for (Transform* p = rect->parentPtr(); p != nullptr; p = p->parentPtr()) {
        auto* prt = uicast::As<RectTransform>(p);
        if (prt == nullptr || !HasLayoutGroup(prt))
            break;
        layoutRoot = prt;
    }
    // With no group above and no controller on the rectangle itself, the passes would have nothing
    // to place.
    if (layoutRoot == rect.Get() && !HasController(layoutRoot))
        return;
    const int id = layoutRoot->GetInstanceID();
    // A root being rebuilt in the running pass is not queued again for its own changes.
    if (ui->performingLayout) {
        for (int passRoot : ui->layoutPassRoots)
            if (passRoot == id)
                return;
    }
    // One queued rebuild per root is enough, however many of its descendants are marked.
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
    // The previous flag is restored at the end, so a forced rebuild nested in a running pass does
    // not end that pass's state early. The root id is pushed and popped in the same nesting order.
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
