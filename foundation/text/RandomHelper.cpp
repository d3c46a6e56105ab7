#include "foundation/text/RandomHelper.h"

#include <chrono>
#include <stdexcept>

namespace dirudu {

RandomHelper::RandomHelper()
    : m_Random(static_cast<std::mt19937_64::result_type>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

int RandomHelper::GetRandomInt(int minNum, int maxNum) {
    if (minNum > maxNum) throw std::invalid_argument("'minNum' cannot be greater than maxNum.");
    if (minNum == maxNum) return minNum;
    std::uniform_int_distribution<long long> distribution(minNum, static_cast<long long>(maxNum) - 1);
    return static_cast<int>(distribution(m_Random));
}

double RandomHelper::GetRandomDouble() {
    // 53 random bits, so the result can never round up to 1.
    return static_cast<double>(m_Random() >> 11) * 0x1.0p-53;
}

}  // namespace dirudu
