#pragma once

#include <functional>
#include <memory>
#include <string>

namespace dirudu {

class AppInfo;
class WidgetContent;

// Window contents by class name, so the home shell can show contents that live in the apps
// libraries above it; those register theirs at start-up. Main thread.
class WidgetContentRegistry {
public:
    using Factory = std::function<std::shared_ptr<WidgetContent>(std::shared_ptr<AppInfo>)>;

    // Registering a name again replaces its factory; an empty factory removes the name.
    static void Register(const std::string& name, Factory factory);
    static bool Has(const std::string& name);
    // The new content for the entry; none, logged, for a name without an entry.
    static std::shared_ptr<WidgetContent> Create(const std::string& name, std::shared_ptr<AppInfo> appInfo);
    static void Clear();
};

}  // namespace dirudu
