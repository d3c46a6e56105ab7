/*
 * Turns engine vectors, quaternions, poses and matrices into log text. The text types go through
 * Number for each component, and the pose text is built from the vector and quaternion texts with
 * its own decimals passed on.
 */
#include "sdk/core/math/ValueText.h"

#include "foundation/text/StringUtility.h"

namespace dirudu {

namespace {

std::string Number(float value, int decimals) {
    // The precision goes into the format string first: 4 decimals give "{0:F4}", so 1.5 reads
    // 1.5000.
    return StringUtility::Format("{0:F" + std::to_string(decimals) + "}", value);
}

}  // namespace

std::string Vector3Text::ToString() const {
    return "(" + Number(Value.x, Decimals) + ", " + Number(Value.y, Decimals) + ", " + Number(Value.z, Decimals) + ")";
}

std::string QuaternionText::ToString() const {
    return "(" + Number(Value.x, Decimals) + ", " + Number(Value.y, Decimals) + ", " + Number(Value.z, Decimals) + ", " +
           Number(Value.w, Decimals) + ")";
}

std::string PoseText::ToString() const {
    return "(" + Vector3Text{Value.position, Decimals}.ToString() + ", " +
           QuaternionText{Value.rotation, Decimals}.ToString() + ")";
}

std::string MatrixText::ToString() const {
    std::string text;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            text += Number(Value(row, column), 5);
            // Columns 0 to 2 end in a tab and column 3 in a newline, so the last row ends in one
            // too.
            text += column < 3 ? "\t" : "\n";
        }
    }
    return text;
}

}  // namespace dirudu
