#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/android/content/CompletionList.h"
#include "phone/JavaObject.h"

namespace dirudu {

class NativeContentValues;
class NativeCursor;

// The app's Android-side asynchronous query handler. Its completions arrive on a phone thread
// and are handed to the subscribers of the three lists there.
class NativeContentQueryHandler {
public:
    static constexpr const char* NATIVE_CLASS = "ai.zelvo.android.toolkitsproxy.ContentQueryHandler";
    static constexpr const char* LISTENER_INTERFACE = "ai.zelvo.android.toolkitsproxy.ContentQueryListener";

    using Texts = std::optional<std::vector<std::string>>;
    using Text = std::optional<std::string>;
    // The cursor is null when the provider answered none; the uri handle likewise.
    using OnQueryCompleteDelegate = CompletionList<int, const std::shared_ptr<NativeCursor>&>;
    using OnInsertCompleteDelegate = CompletionList<int, const phone::JavaObject&>;
    using OnUpdateCompleteDelegate = CompletionList<int, int>;

    NativeContentQueryHandler(const phone::JavaObject& context, const phone::JavaObject& contentResolver);
    // Operations still waiting are let go: their completions find nobody.
    ~NativeContentQueryHandler();
    NativeContentQueryHandler(const NativeContentQueryHandler&) = delete;
    NativeContentQueryHandler& operator=(const NativeContentQueryHandler&) = delete;

    void SetContentQueryListener(const phone::JavaObject& context);
    // The projection is accepted and not passed on: the provider is asked for all its columns.
    void StartQuery(int token, const std::string& uriString, const Texts& projection, const Text& selection,
                    const Texts& selectionArgs, const Text& orderBy);
    void StartInsert(int token, const std::string& uriString, const NativeContentValues& initialValues);
    void StartUpdate(int token, const std::string& uriString, const NativeContentValues& values,
                     const Text& selection, const Texts& selectionArgs);

    OnQueryCompleteDelegate onQueryComplete;
    OnInsertCompleteDelegate onInsertComplete;
    OnUpdateCompleteDelegate onUpdateComplete;

private:
    phone::JavaObject m_NativeObject;
};

} // namespace dirudu
