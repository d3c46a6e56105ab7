/*
 * Turns a sample into one line of text, its time stamp in decimal digits.
 */
#include "sdk/core/sensors/IMUDataFrame.h"

namespace dirudu {

std::string IMUDataFrame::ToString() const {
    return "timestamp:" + std::to_string(timeStamp) + " gyroscope:" + gyroscope.ToString() +
           " accelerometer:" + accelerometer.ToString();
}

}  // namespace dirudu
