/*
 * Copies a Bundle into a new Android bundle, choosing the Java put method by each entry's type
 * tag, so that numbers keep their width and kind on the Java side.
 */
#include "framework/analytics/AnalysisWrapper.h"

#include "foundation/logging/ZVLogger.h"
#include "framework/analytics/Bundle.h"

#include <exception>

namespace dirudu {

phone::JavaObject AnalysisWrapper::ToAndroidBundle(const Bundle* bundle) {
    // GetRawData() answers nullptr for a bundle without entries, so the loop below has at least
    // one.
    if (bundle == nullptr || bundle->GetRawData() == nullptr) return {};
    try {
        phone::JavaObject android = phone::JavaObject::New("android.os.Bundle");
        // Read once before the loop, so the value texts are built only when they will be logged.
        const bool debug = ZVLogger::logLevel() <= LogLevel::Debug;
        for (const auto& [key, data] : *bundle->GetRawData()) {
            if (debug) ZVLogger::Debug("[AnalysisWrapper] ToAndroidBundle key:{0} value:{1}", key, Bundle::ValueText(data));
            // The tag must agree with the variant's content, or std::get throws
            // std::bad_variant_access; Bundle's constructors and SetValue set both together. A
            // type added to Bundle::Type needs its own case here, otherwise its entries would be
            // left out silently.
            switch (data.type) {
                case Bundle::Type::String: android.Call("putString", key, std::get<std::string>(data.obj)); break;
                case Bundle::Type::Double: android.Call("putDouble", key, std::get<double>(data.obj)); break;
                case Bundle::Type::Float: android.Call("putFloat", key, std::get<float>(data.obj)); break;
                case Bundle::Type::Int: android.Call("putInt", key, std::get<std::int32_t>(data.obj)); break;
                case Bundle::Type::Bool: android.Call("putBoolean", key, std::get<bool>(data.obj)); break;
                case Bundle::Type::Long: android.Call("putLong", key, std::get<std::int64_t>(data.obj)); break;
            }
        }
        return android;
    } catch (const std::exception& failure) {
        ZVLogger::Error(std::string("[AnalysisWrapper] ToAndroidBundle set data exception:") + failure.what());
        // Rethrows the same exception, so the caller never receives a half-filled bundle.
        throw;
    }
}

}  // namespace dirudu
