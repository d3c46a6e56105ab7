/*
 * Creates the Java open helper, wraps the databases it returns and brings its callbacks back to
 * C++. A callback runs from the Java side into the proxy, through the shared Link to this helper,
 * and on to the open listener. The proxy may outlive the helper, so it holds the Link and never
 * the helper itself. The Link's mutex orders callbacks against the destructor, which clears the
 * pointer.
 */
#include "foundation/android/sqlite/NativeSQLiteOpenHelperW.h"

#include "foundation/android/natives/NativeActivity.h"
#include "foundation/android/sqlite/ISQLiteOpenListener.h"
#include "foundation/android/sqlite/NativeSQLiteDatabase.h"
#include "phone/JavaException.h"
#include "phone/JavaProxy.h"

namespace dirudu {

namespace {

// The Java-facing end of the callbacks: checks the arguments, wraps the database and forwards the
// call while the Link still has a listener.
class NativeSQLiteOpenListener : public phone::JavaProxy {
public:
    explicit NativeSQLiteOpenListener(std::shared_ptr<NativeSQLiteOpenHelperW::Link> link)
        : JavaProxy(NativeSQLiteOpenHelperW::LISTENER_INTERFACE), m_Link(std::move(link))
    {
        On("onCreate", [this](const phone::JavaArgs& args) {
            // The arguments are checked before the lock is taken. The wrapper lives for this
            // callback alone, so a listener must not keep the reference.
            NativeSQLiteDatabase db(Database(args, 1, "onCreate"));
            // Held for the whole callback, so the helper cannot finish its destruction while its
            // listener is running. The mutex is not recursive: a callback must not destroy the
            // helper on its own thread.
            std::lock_guard lock(m_Link->Mutex);
            if (m_Link->Listener) m_Link->Listener->onCreate(db);
            return phone::JavaValue();
        });
        On("onUpgrade", [this](const phone::JavaArgs& args) {
            NativeSQLiteDatabase db(Database(args, 3, "onUpgrade"));
            std::lock_guard lock(m_Link->Mutex);
            // Argument 0 is the database, 1 the old version and 2 the new one.
            if (m_Link->Listener) m_Link->Listener->onUpgrade(db, Version(args, 1), Version(args, 2));
            return phone::JavaValue();
        });
        On("onDowngrade", [this](const phone::JavaArgs& args) {
            NativeSQLiteDatabase db(Database(args, 3, "onDowngrade"));
            std::lock_guard lock(m_Link->Mutex);
            if (m_Link->Listener) m_Link->Listener->onDowngrade(db, Version(args, 1), Version(args, 2));
            return phone::JavaValue();
        });
    }

private:
    // Accepts exactly count arguments, an object followed by integers: one for onCreate, three for
    // the version changes.
    static phone::JavaObject Database(const phone::JavaArgs& args, size_t count, const char* method)
    {
        bool versionsFit = true;
        for (size_t i = 1; i < args.size(); ++i) versionsFit = versionsFit && args[i].Kind() == phone::JavaKind::Int;
        // The size is tested first; as count is at least 1, args[0] is not touched on an empty
        // list.
        if (args.size() != count || args[0].Kind() != phone::JavaKind::Object || !versionsFit)
            throw phone::JavaException::IllegalArgument(std::string("unexpected arguments of ") + method);
        return phone::JavaObject(args[0].AsRef());
    }
    // Relies on Database having checked the count and the kinds beforehand.
    static int Version(const phone::JavaArgs& args, size_t i) { return args[i].AsInt(); }

    std::shared_ptr<NativeSQLiteOpenHelperW::Link> m_Link;
};

} // namespace

NativeSQLiteOpenHelperW::NativeSQLiteOpenHelperW(const std::string& databaseName, int databaseVersion,
                                                 ISQLiteOpenListener* openListener)
    : m_OpenListener(openListener), m_Link(std::make_shared<Link>())
{
    // Set before the Java helper receives the proxy, so even an early callback finds its listener.
    m_Link->Listener = this;
    auto listener = std::make_shared<NativeSQLiteOpenListener>(m_Link);
    m_NativeListener = phone::JavaObject(listener);
    m_NativeObject = phone::JavaObject::New(NATIVE_CLASS, NativeActivity::CurrentActivity(), databaseName,
                                            static_cast<int32_t>(databaseVersion), m_NativeListener);
}

NativeSQLiteOpenHelperW::~NativeSQLiteOpenHelperW()
{
    // Waits for a running callback to return; later ones find a null listener and do nothing.
    std::lock_guard lock(m_Link->Mutex);
    m_Link->Listener = nullptr;
}

std::unique_ptr<ISQLiteDatabase> NativeSQLiteOpenHelperW::GetWritableDatabase()
{
    return std::make_unique<NativeSQLiteDatabase>(m_NativeObject.Call<phone::JavaObject>("getWritableDatabase"));
}

std::unique_ptr<ISQLiteDatabase> NativeSQLiteOpenHelperW::GetReadableDatabase()
{
    return std::make_unique<NativeSQLiteDatabase>(m_NativeObject.Call<phone::JavaObject>("getReadableDatabase"));
}

void NativeSQLiteOpenHelperW::Close()
{
    m_NativeObject.Call("close");
}

void NativeSQLiteOpenHelperW::onCreate(NativeSQLiteDatabase& db)
{
    // The open listener is optional, and without one the event is dropped.
    if (m_OpenListener) m_OpenListener->onCreate(db);
}

void NativeSQLiteOpenHelperW::onUpgrade(NativeSQLiteDatabase& db, int oldVersion, int newVersion)
{
    if (m_OpenListener) m_OpenListener->onUpgrade(db, oldVersion, newVersion);
}

void NativeSQLiteOpenHelperW::onDowngrade(NativeSQLiteDatabase& db, int oldVersion, int newVersion)
{
    if (m_OpenListener) m_OpenListener->onDowngrade(db, oldVersion, newVersion);
}

} // namespace dirudu
