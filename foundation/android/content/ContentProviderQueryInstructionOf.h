#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/android/content/ContentProviderQueryInstruction.h"

namespace dirudu {

// An asynchronous query whose rows are converted to T on the completion's thread. The
// converter is given before the query starts, so it is always in place when the answer comes.
template <class T>
class ContentProviderQueryInstructionOf : public ContentProviderQueryInstruction {
public:
    using QueryResultHandlerDelegate = std::function<std::optional<std::vector<T>>(NativeCursor* cursor)>;

    ContentProviderQueryInstructionOf(NativeContentQueryHandler& contentQueryHandler, std::string uriString,
                                      Texts projection, Text selection, Texts selectionArgs, Text orderBy,
                                      QueryResultHandlerDelegate queryResultHandler = {})
        : ContentProviderQueryInstruction(contentQueryHandler, std::move(uriString), std::move(projection),
                                          std::move(selection), std::move(selectionArgs), std::move(orderBy)),
          queryResultHandler(std::move(queryResultHandler))
    {
    }

    // Read after IsDone: nothing when no converter was given or the provider gave no cursor.
    const std::optional<std::vector<T>>& Result() const { return m_Result; }

protected:
    void HandleQueryResult() override
    {
        m_Result = queryResultHandler ? queryResultHandler(Cursor().get()) : std::nullopt;
    }

private:
    QueryResultHandlerDelegate queryResultHandler;
    std::optional<std::vector<T>> m_Result;
};

} // namespace dirudu
