/*
 * Turns a captured exception into log text by rethrowing it, so the pointer must not be null.
 */
#include "sdk/core/threading/ExceptionText.h"

namespace dirudu {

std::string ExceptionText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace dirudu
