#include "foundation/android/content/NativeContentQueryHandler.h"

#include "foundation/android/natives/NativeContentValues.h"
#include "foundation/android/natives/NativeCursor.h"
#include "foundation/android/natives/NativeUri.h"
#include "foundation/android/natives/NativeValues.h"
#include "phone/JavaException.h"
#include "phone/JavaProxy.h"

namespace dirudu {

namespace {

// Reads argument i of a callback as the kind expected, refusing anything else.
const phone::JavaValue& Argument(const phone::JavaArgs& args, size_t i, phone::JavaKind kind, const char* method)
{
    if (i >= args.size() || (args[i].Kind() != kind && !(kind == phone::JavaKind::Object && args[i].IsNull())))
        throw phone::JavaException::IllegalArgument(std::string("unexpected arguments of ") + method);
    return args[i];
}

phone::JavaObject ObjectArgument(const phone::JavaArgs& args, size_t i, const char* method)
{
    const phone::JavaValue& value = Argument(args, i, phone::JavaKind::Object, method);
    return value.IsNull() ? phone::JavaObject() : phone::JavaObject(value.AsRef());
}

// Holds copies of the handler's lists (which share their subscribers), so a completion that
// arrives after the handler has gone finds no one rather than a dangling owner.
class NativeContentQueryListener : public phone::JavaProxy {
public:
    NativeContentQueryListener(NativeContentQueryHandler::OnQueryCompleteDelegate onQuery,
                               NativeContentQueryHandler::OnInsertCompleteDelegate onInsert,
                               NativeContentQueryHandler::OnUpdateCompleteDelegate onUpdate)
        : JavaProxy(NativeContentQueryHandler::LISTENER_INTERFACE)
    {
        On("onQueryComplete", [onQuery](const phone::JavaArgs& args) {
            int token = Argument(args, 0, phone::JavaKind::Int, "onQueryComplete").AsInt();
            phone::JavaObject cursor = ObjectArgument(args, 1, "onQueryComplete");
            std::shared_ptr<NativeCursor> wrapped;
            if (!cursor.IsNull()) wrapped = std::make_shared<NativeCursor>(std::move(cursor));
            if (onQuery.Count() > 0) onQuery.Invoke(token, wrapped);
            return phone::JavaValue();
        });
        On("onInsertComplete", [onInsert](const phone::JavaArgs& args) {
            int token = Argument(args, 0, phone::JavaKind::Int, "onInsertComplete").AsInt();
            phone::JavaObject uri = ObjectArgument(args, 2, "onInsertComplete");
            onInsert.Invoke(token, uri);
            return phone::JavaValue();
        });
        On("onUpdateComplete", [onUpdate](const phone::JavaArgs& args) {
            int token = Argument(args, 0, phone::JavaKind::Int, "onUpdateComplete").AsInt();
            int result = Argument(args, 2, phone::JavaKind::Int, "onUpdateComplete").AsInt();
            onUpdate.Invoke(token, result);
            return phone::JavaValue();
        });
    }
};

} // namespace

NativeContentQueryHandler::NativeContentQueryHandler(const phone::JavaObject& context,
                                                     const phone::JavaObject& contentResolver)
    : m_NativeObject(phone::JavaObject::New(NATIVE_CLASS, contentResolver))
{
    SetContentQueryListener(context);
}

NativeContentQueryHandler::~NativeContentQueryHandler()
{
    onQueryComplete.Clear();
    onInsertComplete.Clear();
    onUpdateComplete.Clear();
}

void NativeContentQueryHandler::SetContentQueryListener(const phone::JavaObject& context)
{
    auto listener = std::make_shared<NativeContentQueryListener>(onQueryComplete, onInsertComplete, onUpdateComplete);
    m_NativeObject.Call("setContentQueryListener", context, listener);
}

void NativeContentQueryHandler::StartQuery(int token, const std::string& uriString, const Texts& /*projection*/,
                                           const Text& selection, const Texts& selectionArgs, const Text& orderBy)
{
    m_NativeObject.Call("startQuery", token, nullptr, NativeUri::Parse(uriString), nullptr, ToJava(selection),
                        ToJava(selectionArgs), ToJava(orderBy));
}

void NativeContentQueryHandler::StartInsert(int token, const std::string& uriString,
                                            const NativeContentValues& initialValues)
{
    m_NativeObject.Call("startInsert", token, nullptr, NativeUri::Parse(uriString), initialValues.NativeObject());
}

void NativeContentQueryHandler::StartUpdate(int token, const std::string& uriString, const NativeContentValues& values,
                                            const Text& selection, const Texts& selectionArgs)
{
    m_NativeObject.Call("startUpdate", token, nullptr, NativeUri::Parse(uriString), values.NativeObject(),
                        ToJava(selection), ToJava(selectionArgs));
}

} // namespace dirudu
