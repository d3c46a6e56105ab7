#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "phone/JavaException.h"
#include "phone/JavaValue.h"

// Reads of the arguments a web view's callbacks bring: anything of another kind is refused (the
// phone logs it), and the pulls' float arrays go back as Java float arrays.
namespace dirudu::webbridge {

inline const phone::JavaValue& Arg(const phone::JavaArgs& args, std::size_t index, phone::JavaKind kind) {
    if (args.size() <= index || args[index].Kind() != kind)
        throw phone::JavaException::IllegalArgument("the callback has an argument of another kind");
    return args[index];
}

// A time may come as an int from a caller that had a small one.
inline std::int64_t LongArg(const phone::JavaArgs& args, std::size_t index) {
    if (args.size() > index && args[index].Kind() == phone::JavaKind::Int) return args[index].AsInt();
    return Arg(args, index, phone::JavaKind::Long).AsLong();
}

inline std::int32_t IntArg(const phone::JavaArgs& args, std::size_t index) {
    return Arg(args, index, phone::JavaKind::Int).AsInt();
}

template <std::size_t N>
phone::JavaValue Floats(const std::array<float, N>& values) {
    return phone::JavaValue(std::vector<float>(values.begin(), values.end()));
}

}  // namespace dirudu::webbridge
