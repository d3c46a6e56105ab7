/*
 * Runs one query through the shared handler, from subscription to finished wait. The completion
 * stores the cursor, lets a subclass convert the rows in HandleQueryResult and only then sets the
 * done flag, so a waiting routine sees the finished result.
 */
#include "foundation/android/content/ContentProviderQueryInstruction.h"

#include "engine/app/Debug.h"
#include "foundation/android/natives/NativeCursor.h"
#include "foundation/routines/AsyncToken.h"

namespace dirudu {

ContentProviderQueryInstruction::ContentProviderQueryInstruction(NativeContentQueryHandler& contentQueryHandler,
                                                                 std::string uriString, Texts projection,
                                                                 Text selection, Texts selectionArgs, Text orderBy)
    : ContentProviderBaseInstruction(AsyncToken::GenerateToken(), contentQueryHandler),
      m_UriString(std::move(uriString)),
      m_Projection(std::move(projection)),
      m_Selection(std::move(selection)),
      m_SelectionArgs(std::move(selectionArgs)),
      m_OrderBy(std::move(orderBy)),
      m_Completions(contentQueryHandler.onQueryComplete)
{
}

void ContentProviderQueryInstruction::Start()
{
    auto self = shared_from_this();
    // Subscribing comes before StartQuery, since the answer arrives on another thread and could
    // otherwise be missed.
    m_Subscription = m_Completions.Add(
        [self](int token, const std::shared_ptr<NativeCursor>& cursor) { self->OnQueryComplete(token, cursor); });
    try {
        m_ContentQueryHandler->StartQuery(m_Token, m_UriString, m_Projection, m_Selection, m_SelectionArgs,
                                          m_OrderBy);
    } catch (...) {
        // Without this the list would hold the captured pointer, and so this object, for a query
        // that never started.
        m_Completions.Remove(m_Subscription);
        throw;
    }
}

void ContentProviderQueryInstruction::OnQueryComplete(int token, const std::shared_ptr<NativeCursor>& cursor)
{
    if (token != m_Token || IsDone()) return;
    // Removing the running subscriber is possible because Invoke works on a snapshot taken under
    // the lock.
    m_Completions.Remove(m_Subscription);
    m_Cursor = cursor;
    try {
        HandleQueryResult();
    } catch (const std::exception& error) {
        // A routine waiting on this must not wait for ever because the rows could not be read.
        m_Error = std::current_exception();
        engine::Debug::LogError(std::string("[ContentProviderQueryInstruction] HandleQueryResult: ") + error.what());
    }
    SetDone();
}

} // namespace dirudu
