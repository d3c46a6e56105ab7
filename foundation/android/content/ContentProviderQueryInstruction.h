#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/android/content/ContentProviderBaseInstruction.h"
#include "foundation/android/content/NativeContentQueryHandler.h"

namespace dirudu {

class NativeCursor;

// An asynchronous query; Cursor is the provider's answer (null when it gave none).
class ContentProviderQueryInstruction : public ContentProviderBaseInstruction,
                                        public std::enable_shared_from_this<ContentProviderQueryInstruction> {
public:
    using Texts = std::optional<std::vector<std::string>>;
    using Text = std::optional<std::string>;

    ContentProviderQueryInstruction(NativeContentQueryHandler& contentQueryHandler, std::string uriString,
                                    Texts projection, Text selection, Texts selectionArgs, Text orderBy);

    // Subscribes to the handler's query completions and starts the query. A failure to start
    // propagates after the subscription is withdrawn again.
    virtual void Start();

    // Read after IsDone.
    const std::shared_ptr<NativeCursor>& Cursor() const { return m_Cursor; }
    // What the result handling threw, if anything; the wait ends either way.
    const std::exception_ptr& Error() const { return m_Error; }

protected:
    // Runs on the completion's thread, after Cursor is set and before IsDone.
    virtual void HandleQueryResult() {}

private:
    void OnQueryComplete(int token, const std::shared_ptr<NativeCursor>& cursor);

    std::shared_ptr<NativeCursor> m_Cursor;
    std::exception_ptr m_Error;
    std::string m_UriString;
    Texts m_Projection;
    Text m_Selection;
    Texts m_SelectionArgs;
    Text m_OrderBy;
    NativeContentQueryHandler::OnQueryCompleteDelegate m_Completions;
    NativeContentQueryHandler::OnQueryCompleteDelegate::Subscription m_Subscription = 0;
};

} // namespace dirudu
