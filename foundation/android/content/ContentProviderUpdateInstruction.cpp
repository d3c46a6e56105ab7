#include "foundation/android/content/ContentProviderUpdateInstruction.h"

#include "foundation/routines/AsyncToken.h"

namespace dirudu {

ContentProviderUpdateInstruction::ContentProviderUpdateInstruction(NativeContentQueryHandler& contentQueryHandler,
                                                                   std::string uriString, NativeContentValues values,
                                                                   Text selection, Texts selectionArgs)
    : ContentProviderBaseInstruction(AsyncToken::GenerateToken(), contentQueryHandler),
      m_UriString(std::move(uriString)),
      m_Values(std::move(values)),
      m_Selection(std::move(selection)),
      m_SelectionArgs(std::move(selectionArgs)),
      m_Completions(contentQueryHandler.onUpdateComplete)
{
}

void ContentProviderUpdateInstruction::Start()
{
    auto self = shared_from_this();
    m_Subscription = m_Completions.Add([self](int token, int result) { self->OnUpdateComplete(token, result); });
    try {
        m_ContentQueryHandler->StartUpdate(m_Token, m_UriString, m_Values, m_Selection, m_SelectionArgs);
    } catch (...) {
        m_Completions.Remove(m_Subscription);
        throw;
    }
}

void ContentProviderUpdateInstruction::OnUpdateComplete(int token, int result)
{
    if (token != m_Token || IsDone()) return;
    m_Completions.Remove(m_Subscription);
    m_Result = result;
    SetDone();
}

} // namespace dirudu
