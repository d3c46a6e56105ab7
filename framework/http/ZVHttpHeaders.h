#pragma once

#include "framework/http/HttpRequestCore.h"

namespace dirudu {

// The descriptive headers every request to the maker's sharing, report and home-frame services
// carries: companion version, glasses model and identifier, phone, network and operator. Nothing
// is cached; each call reads its sources again. Main thread.
class ZVHttpHeaders {
public:
    // The ten "X-ZV-*" pairs in their fixed order, a new list on each call. Without usable
    // glasses it throws ZVGlassesNotAvailbleError ("Device is not available."): the model is
    // part of every request, so the caller sends none then.
    static HttpHeaders CommonHeaders();
};

}  // namespace dirudu
