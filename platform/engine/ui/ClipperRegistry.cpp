/*
 * Keeps a list of clippers in UISystem, each paired with a Ref to its owner, and has the living
 * ones clip when Cull runs.
 */
#include "engine/ui/ClipperRegistry.h"

#include <algorithm>

#include "engine/ui/IClipper.h"
#include "engine/ui/UISystem.h"

namespace engine {

void ClipperRegistry::Register(IClipper* clipper, Object* owner)
{
    UISystem* ui = UISystem::Get();
    if (!ui || clipper == nullptr)
        return;
    for (const auto& [c, o] : ui->clippers)
        if (c == clipper)
            return;
    ui->clippers.emplace_back(clipper, Ref<Object>(owner));
}

void ClipperRegistry::Unregister(IClipper* clipper)
{
    UISystem* ui = UISystem::Get();
    if (!ui)
        return;
    std::erase_if(ui->clippers, [&](const auto& entry) { return entry.first == clipper; });
}

void ClipperRegistry::Cull()
{
    UISystem* ui = UISystem::Get();
    if (!ui)
        return;
    std::erase_if(ui->clippers, [](const auto& entry) { return !entry.second; });
    // Iterates over a copy, since PerformClipping may register or unregister clippers and would
    // otherwise invalidate the loop. The owner is tested again because an earlier clipper may have
    // destroyed it.
    auto clippers = ui->clippers;
    for (const auto& [clipper, owner] : clippers)
        if (owner)
            clipper->PerformClipping();
}

} // namespace engine
