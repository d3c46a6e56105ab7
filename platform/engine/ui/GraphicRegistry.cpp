/*
 * Keeps two maps in UISystem from canvas ID to graphics, one for all registered graphics and one
 * for raycast targets, and hands out their lists by reference. Graphic registers and unregisters
 * itself as it is enabled, moved or disabled.
 */
#include "engine/ui/GraphicRegistry.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// Static so that the getters can return a reference that outlives the call.
const std::vector<Ref<Graphic>>& Empty()
{
    static const std::vector<Ref<Graphic>> empty;
    return empty;
}

void AddTo(std::unordered_map<int, std::vector<Ref<Graphic>>>& map, const Ref<Canvas>& canvas,
           const Ref<Graphic>& graphic)
{
    auto& list = map[canvas.instanceID()];
    if (std::find(list.begin(), list.end(), graphic) == list.end())
        list.push_back(graphic);
}

// Also clears out graphics that were destroyed, and drops the map entry once its list is empty, so
// a reference obtained earlier from a getter may no longer be valid.
void RemoveFrom(std::unordered_map<int, std::vector<Ref<Graphic>>>& map, const Ref<Canvas>& canvas,
                const Ref<Graphic>& graphic)
{
    auto it = map.find(canvas.instanceID());
    if (it == map.end())
        return;
    std::erase_if(it->second, [&](const Ref<Graphic>& g) { return !g || g == graphic; });
    if (it->second.empty())
        map.erase(it);
}

} // namespace

void GraphicRegistry::RegisterGraphicForCanvas(const Ref<Canvas>& canvas, const Ref<Graphic>& graphic)
{
    UISystem* ui = UISystem::Get();
    if (!ui || !canvas || !graphic)
        return;
    AddTo(ui->graphics, canvas, graphic);
    if (graphic->raycastTarget())
        AddTo(ui->raycastGraphics, canvas, graphic);
    ++ui->drawOrderVersion;
}

void GraphicRegistry::UnregisterGraphicForCanvas(const Ref<Canvas>& canvas, const Ref<Graphic>& graphic)
{
    UISystem* ui = UISystem::Get();
    // Tests the ID, not the canvas itself, so that a graphic can still be removed from the list of
    // a destroyed canvas.
    if (!ui || canvas.instanceID() == 0)
        return;
    RemoveFrom(ui->graphics, canvas, graphic);
    RemoveFrom(ui->raycastGraphics, canvas, graphic);
    ++ui->drawOrderVersion;
}

void GraphicRegistry::RegisterRaycastGraphicForCanvas(const Ref<Canvas>& canvas, const Ref<Graphic>& graphic)
{
    UISystem* ui = UISystem::Get();
    if (!ui || !canvas || !graphic)
        return;
    AddTo(ui->raycastGraphics, canvas, graphic);
    ++ui->drawOrderVersion;
}

void GraphicRegistry::UnregisterRaycastGraphicForCanvas(const Ref<Canvas>& canvas, const Ref<Graphic>& graphic)
{
    UISystem* ui = UISystem::Get();
    if (!ui || canvas.instanceID() == 0)
        return;
    RemoveFrom(ui->raycastGraphics, canvas, graphic);
}

const std::vector<Ref<Graphic>>& GraphicRegistry::GetGraphicsForCanvas(const Ref<Canvas>& canvas)
{
    UISystem* ui = UISystem::Get();
    if (!ui)
        return Empty();
    auto it = ui->graphics.find(canvas.instanceID());
    return it == ui->graphics.end() ? Empty() : it->second;
}

// The list may hold graphics destroyed since the last removal, so callers test each Ref before
// use.
const std::vector<Ref<Graphic>>& GraphicRegistry::GetRaycastableGraphicsForCanvas(const Ref<Canvas>& canvas)
{
    UISystem* ui = UISystem::Get();
    if (!ui)
        return Empty();
    auto it = ui->raycastGraphics.find(canvas.instanceID());
    return it == ui->raycastGraphics.end() ? Empty() : it->second;
}

} // namespace engine
