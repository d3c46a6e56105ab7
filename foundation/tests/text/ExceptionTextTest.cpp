/*
 * Checks that a captured standard exception yields its own message, and another value the fallback
 * text.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/text/ExceptionText.h"

namespace dirudu {
namespace {

// Throws and catches the value to obtain an exception_ptr; E is the exact type thrown, so nothing
// is sliced.
template <class E>
std::exception_ptr Thrown(E value) {
    try {
        throw value;
    } catch (...) {
        return std::current_exception();
    }
}

TEST(ExceptionTextTest, SaysWhatAStandardExceptionSaysAndTheGivenTextForAnyOtherValue) {
    EXPECT_EQ(ExceptionText(Thrown(std::runtime_error("disk full"))), "disk full");
    EXPECT_EQ(ExceptionText(Thrown(std::out_of_range("index 7")), "unknown failure"), "index 7");
    EXPECT_EQ(ExceptionText(Thrown(42)), "unknown exception");
    EXPECT_EQ(ExceptionText(Thrown(42), "unknown failure"), "unknown failure");
}

}  // namespace
}  // namespace dirudu
