/*
 * Keeps a name-to-factory map behind static functions: registration fills or trims it, and
 * creation looks a name up and runs the factory it finds.
 */
#include "home/shell/WidgetContentRegistry.h"

#include <map>

#include "foundation/logging/ZVLogger.h"
#include "home/shell/window/WidgetContent.h"

namespace dirudu {

namespace {

// Built on first use, so a registration made from another file's static initialiser still finds a
// constructed map.
std::map<std::string, WidgetContentRegistry::Factory>& Factories() {
    static std::map<std::string, WidgetContentRegistry::Factory> s_Factories;
    return s_Factories;
}

}  // namespace

void WidgetContentRegistry::Register(const std::string& name, Factory factory) {
    if (factory)
        Factories()[name] = std::move(factory);
    else
        Factories().erase(name);
}

bool WidgetContentRegistry::Has(const std::string& name) { return Factories().count(name) != 0; }

std::shared_ptr<WidgetContent> WidgetContentRegistry::Create(const std::string& name, std::shared_ptr<AppInfo> appInfo) {
    const auto it = Factories().find(name);
    if (it == Factories().end()) {
        ZVLogger::Error("[WidgetContentRegistry] no window content named " + name);
        return nullptr;
    }
    // A null result from the factory itself is passed on without a log line.
    return it->second(std::move(appInfo));
}

void WidgetContentRegistry::Clear() { Factories().clear(); }

}  // namespace dirudu
