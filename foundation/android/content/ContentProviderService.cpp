/*
 * Gives access to content providers in three ways: direct calls that return the resolver's answer,
 * asynchronous operations that return a started wait object, and observers for changes. The
 * asynchronous operations share one lazily made query handler, and the observers share one lazily
 * made Android Handler. The service owns an adapter for each registered observer until that
 * observer is unregistered.
 */
#include "foundation/android/content/ContentProviderService.h"

#include <stdexcept>

#include "foundation/android/content/IContentProviderObserver.h"
#include "foundation/android/content/NativeContentObserverAdapter.h"
#include "foundation/android/natives/NativeActivity.h"
#include "foundation/android/natives/NativeContentResolver.h"
#include "foundation/android/natives/NativeCursor.h"
#include "foundation/dispatch/MainThreadDispatcher.h"

namespace dirudu {

ContentProviderService::ContentProviderService() = default;
// The adapter type is complete here, which destroying the unique_ptr elements of
// m_ObserverAdapters needs.
ContentProviderService::~ContentProviderService() = default;

// Turns a missing instance into an exception, so callers get a usable reference or none at all.
ContentProviderService& ContentProviderService::Require()
{
    engine::Ref<ContentProviderService> service = Instance();
    if (!service) throw std::runtime_error("[ContentProviderService] the service is no longer available");
    return *service;
}

std::unique_ptr<NativeCursor> ContentProviderService::Query(const NativeUri& uri, const Texts& /*projection*/,
                                                            const Text& selection, const Texts& selectionArgs,
                                                            const Text& orderBy)
{
    // A caller's projection has no effect here: the resolver gets nullopt, whereas QueryAsync
    // passes its projection on.
    return NativeActivity::GetContentResolver().Query(uri, std::nullopt, selection, selectionArgs, orderBy);
}

std::optional<NativeUri> ContentProviderService::Insert(const std::string& uriString,
                                                        const NativeContentValues& initialValues)
{
    return NativeUri::Create(NativeActivity::GetContentResolver().Insert(uriString, initialValues));
}

std::shared_ptr<ContentProviderQueryInstruction> ContentProviderService::QueryAsync(const std::string& uriString,
                                                                                    const Texts& projection,
                                                                                    const Text& selection,
                                                                                    const Texts& selectionArgs,
                                                                                    const Text& orderBy)
{
    // Start calls shared_from_this, which works only once a shared_ptr owns the object. That is
    // why it is created with make_shared and started afterwards, not from its constructor. If
    // Start throws, the caller gets the exception and no instruction.
    auto instruction = std::make_shared<ContentProviderQueryInstruction>(ContentQueryHandler(), uriString, projection,
                                                                         selection, selectionArgs, orderBy);
    instruction->Start();
    return instruction;
}

std::shared_ptr<ContentProviderInsertInstruction> ContentProviderService::InsertAsync(const std::string& uriString,
                                                                                      NativeContentValues initialValues)
{
    auto instruction =
        std::make_shared<ContentProviderInsertInstruction>(ContentQueryHandler(), uriString, std::move(initialValues));
    instruction->Start();
    return instruction;
}

std::shared_ptr<ContentProviderUpdateInstruction> ContentProviderService::UpdateAsync(const std::string& uriString,
                                                                                      NativeContentValues values,
                                                                                      const Text& selection,
                                                                                      const Texts& selectionArgs)
{
    auto instruction = std::make_shared<ContentProviderUpdateInstruction>(ContentQueryHandler(), uriString,
                                                                          std::move(values), selection, selectionArgs);
    instruction->Start();
    return instruction;
}

void ContentProviderService::RegisterObserver(const std::string& uriString, bool notifyForDescendents,
                                              IContentProviderObserver* observer)
{
    // Changes are handed over from phone threads, so the dispatcher must exist first.
    MainThreadDispatcher::Instance()->Initialize();
    auto adapter = std::make_unique<NativeContentObserverAdapter>(Handler());
    adapter->SetContentObserverListener(NativeActivity::CurrentActivity(), observer);
    // The service owns the adapter before the resolver learns of it. The reference is to the
    // adapter itself, not to the list's element, so it stays valid when the list grows.
    NativeContentObserverAdapter& registered = *m_ObserverAdapters.emplace_back(std::move(adapter));
    NativeActivity::GetContentResolver().RegisterContentObserver(uriString, notifyForDescendents,
                                                                 registered.NativeObject());
}

// Matches by pointer and removes only the earliest registration: an observer registered for two
// uris needs two calls. An unknown observer changes nothing.
void ContentProviderService::UnregisterObserver(IContentProviderObserver* observer)
{
    for (auto it = m_ObserverAdapters.begin(); it != m_ObserverAdapters.end(); ++it) {
        if ((*it)->Observer() != observer) continue;
        // This must come before the erase, which destroys the adapter whose native object is
        // passed here.
        NativeActivity::GetContentResolver().UnregisterContentObserver((*it)->NativeObject());
        m_ObserverAdapters.erase(it);
        return;
    }
}

// Made on first use and then kept. Pending instructions hold a raw pointer to it, so it must not
// be replaced or destroyed before they finish.
NativeContentQueryHandler& ContentProviderService::ContentQueryHandler()
{
    if (!_contentQueryHandler) {
        _contentQueryHandler = std::make_unique<NativeContentQueryHandler>(
            NativeActivity::CurrentActivity(), NativeActivity::GetContentResolver().NativeObject());
    }
    return *_contentQueryHandler;
}

const phone::JavaObject& ContentProviderService::Handler()
{
    // An android.os.Handler made without arguments binds to the Looper of the creating thread, so
    // the first call decides the thread for all later observers and fails on a thread that has no
    // Looper.
    if (_handler.IsNull()) _handler = phone::JavaObject::New("android.os.Handler");
    return _handler;
}

} // namespace dirudu
