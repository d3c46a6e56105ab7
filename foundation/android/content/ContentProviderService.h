#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/android/content/ContentProviderInsertInstruction.h"
#include "foundation/android/content/ContentProviderQueryInstruction.h"
#include "foundation/android/content/ContentProviderQueryInstructionOf.h"
#include "foundation/android/content/ContentProviderUpdateInstruction.h"
#include "foundation/android/content/NativeContentQueryHandler.h"
#include "foundation/android/natives/NativeContentValues.h"
#include "foundation/android/natives/NativeUri.h"
#include "foundation/singleton/BaseService.h"

namespace dirudu {

class IContentProviderObserver;
class NativeContentObserverAdapter;
class NativeCursor;

// The entry to Android content providers: synchronous query and insert, asynchronous query,
// insert and update as wait objects, and change observers told on the main thread. Main thread only.
class ContentProviderService : public BaseService<ContentProviderService> {
public:
    using Texts = std::optional<std::vector<std::string>>;
    using Text = std::optional<std::string>;

    ContentProviderService();
    ~ContentProviderService() override;

    // The service, or an exception when it cannot be had (during shut-down).
    static ContentProviderService& Require();

    // The provider is always asked for all its columns; the projection is not passed on.
    std::unique_ptr<NativeCursor> Query(const NativeUri& uri, const Texts& projection, const Text& selection,
                                        const Texts& selectionArgs, const Text& orderBy);
    // The new row's URI, or nothing when the provider gave none.
    std::optional<NativeUri> Insert(const std::string& uriString, const NativeContentValues& initialValues);

    std::shared_ptr<ContentProviderQueryInstruction> QueryAsync(const std::string& uriString, const Texts& projection,
                                                                const Text& selection, const Texts& selectionArgs,
                                                                const Text& orderBy);
    // The rows are converted by queryResultHandler on the completion's thread.
    template <class T>
    std::shared_ptr<ContentProviderQueryInstructionOf<T>> QueryAsync(
        const std::string& uriString, const Texts& projection, const Text& selection, const Texts& selectionArgs,
        const Text& orderBy,
        typename ContentProviderQueryInstructionOf<T>::QueryResultHandlerDelegate queryResultHandler = {})
    {
        auto instruction = std::make_shared<ContentProviderQueryInstructionOf<T>>(
            ContentQueryHandler(), uriString, projection, selection, selectionArgs, orderBy,
            std::move(queryResultHandler));
        instruction->Start();
        return instruction;
    }
    std::shared_ptr<ContentProviderInsertInstruction> InsertAsync(const std::string& uriString,
                                                                  NativeContentValues initialValues);
    std::shared_ptr<ContentProviderUpdateInstruction> UpdateAsync(const std::string& uriString,
                                                                  NativeContentValues values, const Text& selection,
                                                                  const Texts& selectionArgs);

    // Registering one observer twice makes two registrations.
    void RegisterObserver(const std::string& uriString, bool notifyForDescendents, IContentProviderObserver* observer);
    // Withdraws the observer's first registration; nothing for an observer never registered.
    void UnregisterObserver(IContentProviderObserver* observer);

    NativeContentQueryHandler& ContentQueryHandler();
    const phone::JavaObject& Handler();

private:
    std::unique_ptr<NativeContentQueryHandler> _contentQueryHandler;
    phone::JavaObject _handler;
    std::vector<std::unique_ptr<NativeContentObserverAdapter>> m_ObserverAdapters;
};

} // namespace dirudu
