#pragma once

#include <functional>
#include <string>

namespace dirudu {

// Which button of a phone alert was pressed; the values are Android's button identifiers.
enum class DialogInterface : int { Positive = -1, Negative = -2, Neutral = -3 };

// The actions of the phone alerts, called on the phone's UI thread.
using AlertAction = std::function<void(DialogInterface which)>;
using AlertInputAction = std::function<void(DialogInterface which, const std::string& text)>;
using AlertListAction = std::function<void(const std::string& item)>;

}  // namespace dirudu
