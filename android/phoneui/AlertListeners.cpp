// The button listeners of the phone alerts; Android calls onClick(dialog, which) on its UI thread.
#include <utility>

#include "android/phoneui/ShowAlertInputListener.h"
#include "android/phoneui/ShowAlertListListener.h"
#include "android/phoneui/ShowAlertListener.h"

namespace dirudu {

namespace {
constexpr const char* kOnClickListener = "android.content.DialogInterface$OnClickListener";
}

ShowAlertListener::ShowAlertListener(AlertAction action) : JavaProxy(kOnClickListener) {
    On("onClick", [action = std::move(action)](const phone::JavaArgs& args) {
        action(static_cast<DialogInterface>(args.at(1).AsInt()));
        return phone::JavaValue();
    });
}

ShowAlertInputListener::ShowAlertInputListener(AlertInputAction action, phone::JavaObject field)
    : JavaProxy(kOnClickListener) {
    On("onClick", [action = std::move(action), field = std::move(field)](const phone::JavaArgs& args) {
        const std::string text = field.Call<phone::JavaObject>("getText").Call<std::string>("toString");
        action(static_cast<DialogInterface>(args.at(1).AsInt()), text);
        return phone::JavaValue();
    });
}

ShowAlertListListener::ShowAlertListListener(AlertListAction action, std::vector<std::string> items)
    : JavaProxy(kOnClickListener) {
    On("onClick", [action = std::move(action), items = std::move(items)](const phone::JavaArgs& args) {
        const std::int32_t which = args.at(1).AsInt();
        // Android passes the position of the item pressed; any other number names no item.
        if (which >= 0 && static_cast<std::size_t>(which) < items.size()) action(items[static_cast<std::size_t>(which)]);
        return phone::JavaValue();
    });
}

}  // namespace dirudu
