/*
 * Declares the wait object for one insert. It must be owned by a shared_ptr, because Start hands a
 * shared pointer to itself to the completion list.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/android/content/ContentProviderBaseInstruction.h"
#include "foundation/android/content/NativeContentQueryHandler.h"
#include "foundation/android/natives/NativeContentValues.h"
#include "foundation/android/natives/NativeUri.h"

namespace dirudu {

// An asynchronous insert; Uri is the new row's (nothing when the provider gave none).
class ContentProviderInsertInstruction : public ContentProviderBaseInstruction,
                                         public std::enable_shared_from_this<ContentProviderInsertInstruction> {
public:
    ContentProviderInsertInstruction(NativeContentQueryHandler& contentQueryHandler, std::string uriString,
                                     NativeContentValues initialValues);

    // Throws again whatever the handler throws, after withdrawing the subscription.
    void Start();

    // Read after IsDone.
    const std::optional<NativeUri>& Uri() const { return m_Uri; }

private:
    void OnInsertComplete(int token, const phone::JavaObject& uri);

    std::optional<NativeUri> m_Uri;
    std::string m_UriString;
    NativeContentValues m_InitialValues;
    // A copy of the handler's list that shares its entries, so adding or removing here takes
    // effect there.
    NativeContentQueryHandler::OnInsertCompleteDelegate m_Completions;
    NativeContentQueryHandler::OnInsertCompleteDelegate::Subscription m_Subscription = 0;
};

} // namespace dirudu
