#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/android/natives/TableDefinition.h"
#include "phone/JavaClass.h"
#include "phone/JavaObject.h"

namespace dirudu {

// An Android content-values object.
class NativeContentValues {
public:
    static constexpr const char* HELPER_CLASS = "ai.zelvo.android.toolkitsproxy.ContentValuesHelper";

    // A new empty object from the helper class.
    NativeContentValues();
    // Wraps an existing object.
    explicit NativeContentValues(phone::JavaObject nativeObject) : m_NativeObject(std::move(nativeObject)) {}
    virtual ~NativeContentValues() = default;
    NativeContentValues(NativeContentValues&&) = default;
    NativeContentValues& operator=(NativeContentValues&&) = default;

    const phone::JavaObject& NativeObject() const { return m_NativeObject; }

    // A missing value puts a null.
    void Put(const std::string& key, const std::optional<std::string>& value);
    void Put(const std::string& key, const char* value) { Put(key, std::optional<std::string>(value)); }
    // Integers go through the helper's static putInt.
    void Put(const std::string& key, int32_t value);
    int32_t Size() const;

    // The values of item's columns, minus ignoreColumns. Only 32-bit integer and string properties
    // are written; any other type throws std::invalid_argument.
    template <class T>
    static NativeContentValues Create(const T& item, const TableDefinition& tableDef,
                                      const std::vector<std::string>& ignoreColumns = {})
    {
        return CreateFrom(&item, RowDescriptorOf<T>(), tableDef, ignoreColumns);
    }

private:
    static NativeContentValues CreateFrom(const void* item, const RowDescriptor& rowType,
                                          const TableDefinition& tableDef,
                                          const std::vector<std::string>& ignoreColumns);

    phone::JavaObject m_NativeObject;
    std::optional<phone::JavaClass> m_NativeClass;
};

} // namespace dirudu
