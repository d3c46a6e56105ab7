/*
 * Presents a content URI as a table whose rows are objects of T. Inserts turn an item into content
 * values and go to the content provider service, while Where and WhereRaw start a query object
 * that refers back to this table. The URI is held as text and, once needed, in parsed form.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/android/content/ContentProviderService.h"
#include "foundation/android/natives/NativeContentValues.h"
#include "foundation/android/natives/NativeUri.h"
#include "foundation/android/natives/TableDefinition.h"
#include "foundation/android/tables/RowExpression.h"

namespace dirudu {

// Declared ahead because the two templates use each other; the query's header is included at the
// end.
template <class T>
class ContentProviderTableQuery;

// A content URI seen as a table of rows of the row class T.
template <class T>
class ContentProviderTable {
public:
    explicit ContentProviderTable(std::string uriString)
        : m_TableDef(TableDefinition::Of<T>()), m_UriString(std::move(uriString))
    {
    }
    // Members are initialised in declaration order, so the text is read from uri before uri is
    // moved away.
    explicit ContentProviderTable(NativeUri uri)
        : m_TableDef(TableDefinition::Of<T>()), m_UriString(uri.ToString()), m_Uri(std::move(uri))
    {
    }

    const std::string& UriString() const { return m_UriString; }
    // Parsed from the text on first read; nothing when the text is empty.
    const std::optional<NativeUri>& Uri()
    {
        // Parsing happens once and the result is kept, which is why this getter is not const.
        if (!m_Uri && !m_UriString.empty()) m_Uri.emplace(m_UriString);
        return m_Uri;
    }

    ContentProviderTableQuery<T> Where(RowExpression predicate)
    {
        // The query keeps a pointer to this table, so the table has to outlive it.
        return ContentProviderTableQuery<T>(*this).Where(std::move(predicate));
    }
    ContentProviderTableQuery<T> WhereRaw(std::string rawSql)
    {
        return ContentProviderTableQuery<T>(*this).WhereRaw(std::move(rawSql));
    }

    // The row id column is never written: the provider assigns it.
    std::optional<NativeUri> Insert(const T& item)
    {
        // The columns to leave out are passed along with the item, so its _id value does not reach
        // the provider.
        return ContentProviderService::Require().Insert(
            m_UriString, NativeContentValues::Create(item, m_TableDef, IgnoreInsertColumns()));
    }
    std::shared_ptr<ContentProviderInsertInstruction> InsertAsync(const T& item)
    {
        // The item is converted before the request is made, on the calling thread.
        return ContentProviderService::Require().InsertAsync(
            m_UriString, NativeContentValues::Create(item, m_TableDef, IgnoreInsertColumns()));
    }

    // Builds a new definition on each call instead of returning the stored one.
    TableDefinition GetTableDef() const { return TableDefinition::Of<T>(); }

    static const std::vector<std::string>& IgnoreInsertColumns()
    {
        static const std::vector<std::string> s_IgnoreInsertColumns{"_id"};
        return s_IgnoreInsertColumns;
    }

private:
    TableDefinition m_TableDef;
    std::string m_UriString;
    std::optional<NativeUri> m_Uri;
};

} // namespace dirudu

#include "foundation/android/tables/ContentProviderTableQuery.h"
