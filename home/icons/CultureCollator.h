#pragma once

#include <unicode/coll.h>

namespace dirudu {

// The collator of the app's language, ICU's root order for one it does not know, remade when the
// language changes; none when ICU has none. Main thread.
const icu::Collator* CultureCollator();

}  // namespace dirudu
