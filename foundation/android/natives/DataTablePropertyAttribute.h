#pragma once

#include <string>

namespace dirudu {

// Marks a row property with the column it maps to.
class DataTablePropertyAttribute {
public:
    explicit DataTablePropertyAttribute(std::string propertyName) : m_PropertyName(std::move(propertyName)) {}

    const std::string& PropertyName() const { return m_PropertyName; }
    void SetPropertyName(std::string propertyName) { m_PropertyName = std::move(propertyName); }

private:
    std::string m_PropertyName;
};

} // namespace dirudu
