#pragma once

#include <string>

#include "foundation/android/natives/TableDefinition.h"

namespace dirudu {

class SqlValue;

// What WhereBuilder asks of its surroundings: the table definition of a row class and the
// text form of values.
class IProvider {
public:
    virtual ~IProvider() = default;

    virtual TableDefinition GetTableDefinitionFor(const RowDescriptor& rowType) = 0;
    virtual std::string ValueToString(const SqlValue& value, bool quate) = 0;

    template <class T>
    TableDefinition GetTableDefinitionFor()
    {
        return GetTableDefinitionFor(RowDescriptorOf<T>());
    }
};

} // namespace dirudu
