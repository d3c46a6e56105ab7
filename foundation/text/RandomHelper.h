#pragma once

#include <random>
#include <span>
#include <utility>

namespace dirudu {

// Random numbers for one user; not shared between threads.
class RandomHelper {
public:
    RandomHelper();

    // Uniform in [minNum, maxNum); minNum when both are equal. Throws std::invalid_argument
    // when minNum is greater than maxNum.
    int GetRandomInt(int minNum, int maxNum);
    // Uniform in [0, 1).
    double GetRandomDouble();

    // n random swaps of two independently drawn positions.
    template <class T>
    void GetRandomArray(std::span<T> arr) {
        const int count = static_cast<int>(arr.size());
        for (int i = 0; i < count; ++i) {
            const int a = GetRandomInt(0, count);
            const int b = GetRandomInt(0, count);
            std::swap(arr[a], arr[b]);
        }
    }

private:
    std::mt19937_64 m_Random;
};

}  // namespace dirudu
