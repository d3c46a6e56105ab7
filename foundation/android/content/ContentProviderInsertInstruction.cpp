/*
 * Runs one insert through the shared query handler and turns its completion into a finished wait
 * object. Start subscribes and then launches the work; the completion unsubscribes, stores the
 * row's uri and sets the done flag last.
 */
#include "foundation/android/content/ContentProviderInsertInstruction.h"

#include "foundation/routines/AsyncToken.h"

namespace dirudu {

ContentProviderInsertInstruction::ContentProviderInsertInstruction(NativeContentQueryHandler& contentQueryHandler,
                                                                   std::string uriString,
                                                                   NativeContentValues initialValues)
    : ContentProviderBaseInstruction(AsyncToken::GenerateToken(), contentQueryHandler),
      m_UriString(std::move(uriString)),
      m_InitialValues(std::move(initialValues)),
      m_Completions(contentQueryHandler.onInsertComplete)
{
}

void ContentProviderInsertInstruction::Start()
{
    // The captured pointer keeps this object alive until the subscription is removed, even if the
    // caller drops it.
    auto self = shared_from_this();
    m_Subscription =
        m_Completions.Add([self](int token, const phone::JavaObject& uri) { self->OnInsertComplete(token, uri); });
    try {
        m_ContentQueryHandler->StartInsert(m_Token, m_UriString, m_InitialValues);
    } catch (...) {
        m_Completions.Remove(m_Subscription);
        throw;
    }
}

void ContentProviderInsertInstruction::OnInsertComplete(int token, const phone::JavaObject& uri)
{
    // The list is shared by every pending insert, so completions with another token arrive here
    // too.
    if (token != m_Token || IsDone()) return;
    m_Completions.Remove(m_Subscription);
    m_Uri = NativeUri::Create(uri);
    SetDone();
}

} // namespace dirudu
