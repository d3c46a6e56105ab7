#include "foundation/text/ExceptionText.h"

namespace dirudu {

std::string ExceptionText(std::exception_ptr error, const char* unknown) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return unknown;
    }
}

}  // namespace dirudu
