#pragma once

#include "foundation/android/tables/IProvider.h"

namespace dirudu {

class TableDefinitionProvider : public IProvider {
public:
    using IProvider::GetTableDefinitionFor;

    TableDefinition GetTableDefinitionFor(const RowDescriptor& rowType) override;
    // The value's text; quoted, it is enclosed in double quotes with embedded double quotes
    // doubled, so a value can never end the literal early. Null is the bare "NULL".
    std::string ValueToString(const SqlValue& value, bool quate) override;
};

} // namespace dirudu
