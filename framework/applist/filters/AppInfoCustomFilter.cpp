/*
 * Appends the built-in widgets whose conditions hold to the incoming list, in table order, and
 * passes the result to the callback. Each table row carries its own condition, category and size
 * flag, so a new widget normally needs only a new row.
 */
#include "framework/applist/filters/AppInfoCustomFilter.h"

#include <functional>
#include <vector>

#include "framework/applist/AppInfo.h"
#include "framework/serverconfig/AppInfoRequestFilter.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/SharedSettings.h"

namespace dirudu {

namespace {

struct BuiltInWidget {
    const char* label;
    const char* packageName;
    APPType type;
    const char* category;
    // Asked on each Execute, not when the table is built, so a changed setting counts on the next
    // run although the table itself is static.
    std::function<bool()> condition;
    bool completeSize;
};

const std::vector<BuiltInWidget>& BuiltInWidgets() {
    static const std::vector<BuiltInWidget> s_Widgets = {
        {"Tutorial", "TutorialWidgetContent", APPType::MRWidget, AppInfoCustomFilter::kToolsCategory,
         [] { return SharedSettings::Carrier() != "VD"; }, false},
        {"Browser", "WebViewWidgetContent", APPType::WebView, AppInfoCustomFilter::kToolsCategory,
         [] { return AppSettings::HasFeature(AppFeature::WebView); }, true},
        {"Photos", "PhotoWidgetContent", APPType::MRWidget, AppInfoCustomFilter::kToolsCategory,
         [] { return AppSettings::HasFeature(AppFeature::Photo); }, false},
        {"Lab", "RURirWidgetContent", APPType::MRWidget, AppInfoCustomFilter::kEntertainmentCategory, [] { return true; },
         true},
        {"TV", "LiveWindowWidgetContent", APPType::MRWidget, AppInfoCustomFilter::kEntertainmentCategory,
         [] { return true; }, true},
        {"Cycling", "BicycleWidgetContent", APPType::MRWidget, AppInfoCustomFilter::kEntertainmentCategory,
         [] { return AppSettings::HasFeature(AppFeature::Bicycle); }, false},
    };
    return s_Widgets;
}

}  // namespace

engine::Routine AppInfoCustomFilter::Execute(AppInfoList input, Callback callback) {
    for (const BuiltInWidget& widget : BuiltInWidgets()) {
        if (!widget.condition()) continue;
        std::shared_ptr<AppInfo> entry;
        if (widget.type == APPType::WebView) {
            // The last argument is spelled out as a std::string because the bundle filter passes a
            // list of names in the same position to another constructor.
            entry = std::make_shared<AppInfo>(widget.type, widget.label, widget.packageName, std::string());
        } else {
            entry = std::make_shared<AppInfo>(widget.type, widget.label, widget.packageName, std::vector<std::uint8_t>{},
                                              std::string(), 0, 0, std::string());
        }
        entry->category = widget.category;
        // Group titles show the category: localised as the default configuration's are, so the
        // built-in widgets join a configured group of the same name.
        AppInfoRequestFilter::DoGroupNameLocalization(*entry);
        // Only sizes the entry at this stage: AppInfoInstalledFilter, when it runs later,
        // completes every widget it keeps, whatever this flag says.
        if (widget.completeSize) entry->CompleteAppSizeInfo();
        input.push_back(std::move(entry));
    }
    if (callback) callback(input);
    co_await engine::NextFrame{};
}

}  // namespace dirudu
