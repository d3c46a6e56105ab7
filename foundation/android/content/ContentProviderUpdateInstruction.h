#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/android/content/ContentProviderBaseInstruction.h"
#include "foundation/android/content/NativeContentQueryHandler.h"
#include "foundation/android/natives/NativeContentValues.h"

namespace dirudu {

// An asynchronous update; Result is the number of rows changed.
class ContentProviderUpdateInstruction : public ContentProviderBaseInstruction,
                                         public std::enable_shared_from_this<ContentProviderUpdateInstruction> {
public:
    using Texts = std::optional<std::vector<std::string>>;
    using Text = std::optional<std::string>;

    ContentProviderUpdateInstruction(NativeContentQueryHandler& contentQueryHandler, std::string uriString,
                                     NativeContentValues values, Text selection, Texts selectionArgs);

    void Start();

    // Read after IsDone.
    int Result() const { return m_Result; }

private:
    void OnUpdateComplete(int token, int result);

    int m_Result = 0;
    std::string m_UriString;
    NativeContentValues m_Values;
    Text m_Selection;
    Texts m_SelectionArgs;
    NativeContentQueryHandler::OnUpdateCompleteDelegate m_Completions;
    NativeContentQueryHandler::OnUpdateCompleteDelegate::Subscription m_Subscription = 0;
};

} // namespace dirudu
