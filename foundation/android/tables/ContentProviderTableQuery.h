#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/android/content/ContentProviderService.h"
#include "foundation/android/natives/NativeCursor.h"
#include "foundation/android/natives/TableDefinition.h"
#include "foundation/android/tables/RowExpression.h"

namespace dirudu {

template <class T>
class ContentProviderTable;

// The selection of a query: the raw text when not empty, else the predicates' translations
// joined as "(" a ") AND (" b ")"; nothing (all rows) when there is neither. Translation errors
// throw before anything reaches the provider.
std::optional<std::string> BuildSelection(const RowDescriptor& rowType, const std::vector<RowExpression>& predicates,
                                          const std::string& rawSelectionSQL);

// Rows of a content table selected by predicates over T or by a raw selection.
template <class T>
class ContentProviderTableQuery {
public:
    explicit ContentProviderTableQuery(ContentProviderTable<T>& table) : m_Table(&table) {}

    ContentProviderTable<T>& Table() const { return *m_Table; }

    ContentProviderTableQuery& Where(RowExpression predicate)
    {
        m_Predicates.push_back(std::move(predicate));
        return *this;
    }
    // A non-empty raw selection replaces every predicate.
    ContentProviderTableQuery& WhereRaw(std::string sql)
    {
        m_RawSelectionSQL = std::move(sql);
        return *this;
    }

    std::vector<T> ToList()
    {
        TableDefinition definition = TableDefinition::Of<T>();
        std::optional<std::string> selection = GetSelection();
        const std::optional<NativeUri>& uri = m_Table->Uri();
        if (!uri) throw std::invalid_argument("the content table has no URI");
        std::unique_ptr<NativeCursor> cursor = ContentProviderService::Require().Query(
            *uri, definition.GetColumnNames(), selection, std::nullopt, std::nullopt);
        std::vector<T> list = cursor->template ToList<T>(definition);
        cursor->Dispose();
        return list;
    }

    // The rows are converted on the completion's thread.
    std::shared_ptr<ContentProviderQueryInstructionOf<T>> ToListAsync()
    {
        TableDefinition definition = TableDefinition::Of<T>();
        std::optional<std::string> selection = GetSelection();
        auto converter = [definition](NativeCursor* cursor) -> std::optional<std::vector<T>> {
            if (!cursor) return std::nullopt;
            return cursor->template ToList<T>(definition);
        };
        return ContentProviderService::Require().template QueryAsync<T>(
            m_Table->UriString(), definition.GetColumnNames(), selection, std::nullopt, std::nullopt, converter);
    }

    std::shared_ptr<ContentProviderUpdateInstruction> UpdateAsync(NativeContentValues values)
    {
        std::optional<std::string> selection = GetSelection();
        return ContentProviderService::Require().UpdateAsync(m_Table->UriString(), std::move(values), selection,
                                                             std::nullopt);
    }

    std::optional<std::string> GetSelection() const
    {
        return BuildSelection(RowDescriptorOf<T>(), m_Predicates, m_RawSelectionSQL);
    }

    std::vector<std::string> GetProjection() const { return TableDefinition::Of<T>().GetColumnNames(); }

private:
    ContentProviderTable<T>* m_Table;
    std::vector<RowExpression> m_Predicates;
    std::string m_RawSelectionSQL;
};

} // namespace dirudu
