/*
 * Queues UI elements in two lists held by UISystem and drains them in PerformUpdate: layout steps,
 * then clipping, then render steps. Registering only records an element. PerformUpdate moves a
 * list into a local before running it, so registrations made by a rebuild land in a fresh list.
 * Entries are tested with Alive right before they are called, because one rebuild can destroy
 * another element.
 */
#include "engine/ui/CanvasUpdateRegistry.h"

#include <algorithm>
#include <exception>

#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "engine/ui/ClipperRegistry.h"
#include "engine/ui/ICanvasElement.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

using Queue = std::vector<UISystem::QueuedElement>;

bool Contains(const Queue& queue, const ICanvasElement* element)
{
    return std::any_of(queue.begin(), queue.end(), [&](const UISystem::QueuedElement& e) { return e.element == element; });
}

// Keeps a Ref to the element's engine object beside the raw pointer, so that Alive can notice its
// destruction without touching the pointer. An element whose canvasElementObject is null is queued
// unguarded.
bool Add(Queue& queue, ICanvasElement* element)
{
    if (element == nullptr || Contains(queue, element))
        return false;
    UISystem::QueuedElement entry;
    entry.element = element;
    if (const Object* owner = element->canvasElementObject()) {
        entry.guard = Ref<Object>(const_cast<Object*>(owner));
        entry.guarded = true;
    }
    queue.push_back(std::move(entry));
    return true;
}

int ParentCount(Transform* t)
{
    int n = 0;
    for (Transform* p = t ? t->parentPtr() : nullptr; p != nullptr; p = p->parentPtr())
        ++n;
    return n;
}

// A std::exception from one element is logged here, so the elements after it still get their step
// and PerformUpdate goes on to reset its running flag.
void SafeRebuild(ICanvasElement* element, CanvasUpdate step)
{
    try {
        element->Rebuild(step);
    } catch (const std::exception& e) {
        Debug::LogException(e, "CanvasUpdateRegistry.PerformUpdate");
    }
}

} // namespace

bool UISystem::QueuedElement::Alive() const
{
    // The guard is tested first: once it is empty, element may point to freed memory and
    // IsDestroyed must not be called.
    if (element == nullptr || (guarded && !guard))
        return false;
    return !element->IsDestroyed();
}

// Also accepts an element during a layout pass, without logging; that entry waits for the next
// PerformUpdate. False means no UISystem, a null element or one already queued.
bool CanvasUpdateRegistry::TryRegisterCanvasElementForLayoutRebuild(ICanvasElement* element)
{
    UISystem* ui = UISystem::Get();
    return ui && Add(ui->layoutQueue, element);
}

bool CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(ICanvasElement* element)
{
    UISystem* ui = UISystem::Get();
    if (!ui || element == nullptr)
        return false;
    if (ui->performingLayout) {
        Debug::LogError("Trying to add an element for layout rebuild while we are already inside a layout rebuild loop. "
                        "This is not supported.");
        return false;
    }
    return Add(ui->layoutQueue, element);
}

bool CanvasUpdateRegistry::TryRegisterCanvasElementForGraphicRebuild(ICanvasElement* element)
{
    UISystem* ui = UISystem::Get();
    return ui && Add(ui->graphicQueue, element);
}

// Allowed during the layout pass: the graphic list is taken only after layout and clipping, so the
// element is rebuilt in the same PerformUpdate.
bool CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(ICanvasElement* element)
{
    UISystem* ui = UISystem::Get();
    if (!ui || element == nullptr)
        return false;
    if (ui->performingGraphics) {
        Debug::LogError("Trying to add an element for graphic rebuild while we are already inside a graphic rebuild "
                        "loop. This is not supported.");
        return false;
    }
    return Add(ui->graphicQueue, element);
}

// Appends without a duplicate test or guard. The entry owns the element, which is freed when the
// entry is erased or PerformUpdate's local list goes away.
bool CanvasUpdateRegistry::RegisterOwnedElementForLayoutRebuild(std::unique_ptr<ICanvasElement> element)
{
    UISystem* ui = UISystem::Get();
    if (!ui || !element)
        return false;
    UISystem::QueuedElement entry;
    entry.element = element.get();
    entry.owned = std::move(element);
    ui->layoutQueue.push_back(std::move(entry));
    return true;
}

// Edits the waiting lists only. An element already in a running pass stays in it, so its Rebuild
// may still be called after this.
void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(ICanvasElement* element)
{
    UISystem* ui = UISystem::Get();
    if (!ui || element == nullptr)
        return;
    auto drop = [&](Queue& queue) {
        std::erase_if(queue, [&](const UISystem::QueuedElement& e) { return e.element == element; });
    };
    drop(ui->layoutQueue);
    drop(ui->graphicQueue);
}

bool CanvasUpdateRegistry::IsRebuildingLayout()
{
    UISystem* ui = UISystem::Get();
    return ui && ui->performingLayout;
}

bool CanvasUpdateRegistry::IsRebuildingGraphics()
{
    UISystem* ui = UISystem::Get();
    return ui && ui->performingGraphics;
}

long long CanvasUpdateRegistry::layoutRebuildCount()
{
    UISystem* ui = UISystem::Get();
    return ui ? ui->layoutRebuilds : 0;
}

void CanvasUpdateRegistry::PerformUpdate()
{
    UISystem* ui = UISystem::Get();
    // A rebuild that calls PerformUpdate again returns here, so passes do not nest.
    if (!ui || ui->performingLayout || ui->performingGraphics)
        return;

    Queue layout = std::move(ui->layoutQueue);
    ui->layoutQueue.clear();
    // Dead entries must go before the sort, which calls canvasElementTransform on the rest.
    std::erase_if(layout, [](const UISystem::QueuedElement& e) { return !e.Alive(); });
    if (!layout.empty()) {
        // Outer layouts first: their results size the inner ones.
        std::stable_sort(layout.begin(), layout.end(), [](const auto& a, const auto& b) {
            // Depths 2, 0, 1 become 0, 1, 2; equal depths keep their queue order.
            return ParentCount(a.element->canvasElementTransform()) < ParentCount(b.element->canvasElementTransform());
        });
        ui->performingLayout = true;
        for (auto& e : layout)
            if (Transform* t = e.element->canvasElementTransform())
                ui->layoutPassRoots.push_back(t->GetInstanceID());
        // The step is the outer loop, so the whole list finishes one step before the next begins.
        for (int step = static_cast<int>(CanvasUpdate::Prelayout); step <= static_cast<int>(CanvasUpdate::PostLayout);
             ++step) {
            for (auto& e : layout)
                if (e.Alive())
                    SafeRebuild(e.element, static_cast<CanvasUpdate>(step));
        }
        for (auto& e : layout) {
            if (e.Alive()) {
                ++ui->layoutRebuilds;
                e.element->LayoutComplete();
            }
        }
        ui->layoutPassRoots.clear();
        ui->performingLayout = false;
    }

    ClipperRegistry::Cull();

    Queue graphics = std::move(ui->graphicQueue);
    ui->graphicQueue.clear();
    std::erase_if(graphics, [](const UISystem::QueuedElement& e) { return !e.Alive(); });
    if (!graphics.empty()) {
        ui->performingGraphics = true;
        for (int step = static_cast<int>(CanvasUpdate::PreRender); step < static_cast<int>(CanvasUpdate::MaxUpdateValue);
             ++step) {
            for (auto& e : graphics)
                if (e.Alive())
                    SafeRebuild(e.element, static_cast<CanvasUpdate>(step));
        }
        for (auto& e : graphics)
            if (e.Alive())
                e.element->GraphicUpdateComplete();
        ui->performingGraphics = false;
    }
}

} // namespace engine
