// android.net.Uri, ContentValues, Cursor, ContentResolver, ContentObserver and Intent.
#include "phone/Phone.h"
#include "phone/Registrations.h"
#include "phone/android/CursorObject.h"
#include "phone/android/ClassObject.h"
#include "phone/android/IntentObject.h"
#include "phone/android/StreamObject.h"
#include "phone/android/UriObject.h"
#include "phone/android/ValueMapObject.h"
#include "phone/app/FileUtil.h"
#include "phone/content/ContentService.h"

namespace phone {

namespace {

const UriObject& RequireUri(JavaCall& c, std::size_t i) {
  auto uri = c.As<UriObject>(i);
  if (!uri) throw JavaException::NullPointer("uri == null");
  return *uri;
}

std::shared_ptr<ContentProvider> ProviderFor(Phone& phone, const UriObject& uri) {
  if (uri.Uri().scheme != "content") return nullptr;
  return phone.Content().Find(uri.Uri().authority);
}

ValueMap::Map RequireValues(JavaCall& c, std::size_t i) {
  auto values = c.As<ValueMapObject>(i);
  if (!values) throw JavaException::NullPointer("values == null");
  return values->Values().Values();
}

JavaValue CursorInt(JavaCall& c) {
  return JavaValue(static_cast<std::int32_t>(c.Self<CursorObject>().GetLong(c.Int(0))));
}

}  // namespace

void RegisterContentClasses(ClassRegistry& r) {
  r.Define("android.net.Uri")
      .StaticMethod("parse", "(Ljava/lang/String;)Landroid/net/Uri;",
                    [](JavaCall& c) {
                      return JavaValue(c.phone().Make<UriObject>("android.net.Uri", c.RequireString(0, "uriString")));
                    })
      .Method("getScheme", "()Ljava/lang/String;",
              [](JavaCall& c) {
                const auto& s = c.Self<UriObject>().Uri().scheme;
                return s.empty() ? JavaValue() : JavaValue(s);
              })
      .Method("getAuthority", "()Ljava/lang/String;",
              [](JavaCall& c) {
                const auto& s = c.Self<UriObject>().Uri().authority;
                return s.empty() ? JavaValue() : JavaValue(s);
              })
      .Method("getPath", "()Ljava/lang/String;",
              [](JavaCall& c) {
                const auto& s = c.Self<UriObject>().Uri().path;
                return s.empty() ? JavaValue() : JavaValue(s);
              })
      .Method("getLastPathSegment", "()Ljava/lang/String;",
              [](JavaCall& c) {
                auto s = c.Self<UriObject>().Uri().LastPathSegment();
                return s ? JavaValue(*s) : JavaValue();
              })
      .Method("toString", "()Ljava/lang/String;", [](JavaCall& c) { return JavaValue(c.Self<UriObject>().Text()); });

  r.Define("android.content.ContentValues")
      .Constructor("()V", [](JavaCall& c) { return JavaValue(c.phone().Make<ValueMapObject>("android.content.ContentValues")); })
      // As in Android, put takes boxed values; primitives go through the toolkit's ContentValuesHelper.
      .Method("put", "(Ljava/lang/String;Ljava/lang/String;)V",
              [](JavaCall& c) {
                c.Self<ValueMapObject>().Values().Put(c.RequireString(0, "key"), c.args()[1]);
                return JavaValue();
              })
      .Method("put", "(Ljava/lang/String;[B)V",
              [](JavaCall& c) {
                c.Self<ValueMapObject>().Values().Put(c.RequireString(0, "key"), c.args()[1]);
                return JavaValue();
              })
      .Method("putNull", "(Ljava/lang/String;)V",
              [](JavaCall& c) {
                c.Self<ValueMapObject>().Values().Put(c.RequireString(0, "key"), JavaValue());
                return JavaValue();
              })
      .Method("getAsString", "(Ljava/lang/String;)Ljava/lang/String;",
              [](JavaCall& c) {
                auto v = c.Self<ValueMapObject>().Values().Get(c.RequireString(0, "key"));
                if (!v || v->IsNull()) return JavaValue();
                return v->Kind() == JavaKind::String ? *v : JavaValue(v->ToString());
              })
      .Method("containsKey", "(Ljava/lang/String;)Z",
              [](JavaCall& c) {
                return JavaValue(c.Self<ValueMapObject>().Values().Get(c.RequireString(0, "key")).has_value());
              })
      .Method("size", "()I", [](JavaCall& c) { return JavaValue(c.Self<ValueMapObject>().Values().Size()); });

  r.Define("android.database.Cursor")
      .Method("moveToNext", "()Z", [](JavaCall& c) { return JavaValue(c.Self<CursorObject>().MoveToNext()); })
      .Method("moveToFirst", "()Z", [](JavaCall& c) { return JavaValue(c.Self<CursorObject>().MoveToPosition(0)); })
      .Method("moveToPosition", "(I)Z",
              [](JavaCall& c) { return JavaValue(c.Self<CursorObject>().MoveToPosition(c.Int(0))); })
      .Method("getPosition", "()I", [](JavaCall& c) { return JavaValue(c.Self<CursorObject>().Position()); })
      .Method("getCount", "()I", [](JavaCall& c) { return JavaValue(c.Self<CursorObject>().Count()); })
      .Method("getColumnCount", "()I",
              [](JavaCall& c) { return JavaValue(static_cast<std::int32_t>(c.Self<CursorObject>().ColumnNames().size())); })
      .Method("getColumnIndex", "(Ljava/lang/String;)I",
              [](JavaCall& c) { return JavaValue(c.Self<CursorObject>().ColumnIndex(c.RequireString(0, "columnName"))); })
      .Method("getColumnIndexOrThrow", "(Ljava/lang/String;)I",
              [](JavaCall& c) {
                return JavaValue(c.Self<CursorObject>().ColumnIndexOrThrow(c.RequireString(0, "columnName")));
              })
      .Method("getColumnName", "(I)Ljava/lang/String;",
              [](JavaCall& c) { return JavaValue(c.Self<CursorObject>().ColumnName(c.Int(0))); })
      .Method("getColumnNames", "()[Ljava/lang/String;",
              [](JavaCall& c) { return JavaValue(c.Self<CursorObject>().ColumnNames()); })
      .Method("getInt", "(I)I", CursorInt)
      .Method("getLong", "(I)J", [](JavaCall& c) { return JavaValue(c.Self<CursorObject>().GetLong(c.Int(0))); })
      .Method("getString", "(I)Ljava/lang/String;",
              [](JavaCall& c) { return c.Self<CursorObject>().GetString(c.Int(0)); })
      .Method("getDouble", "(I)D", [](JavaCall& c) { return JavaValue(c.Self<CursorObject>().GetDouble(c.Int(0))); })
      .Method("getFloat", "(I)F",
              [](JavaCall& c) { return JavaValue(static_cast<float>(c.Self<CursorObject>().GetDouble(c.Int(0)))); })
      .Method("isNull", "(I)Z", [](JavaCall& c) { return JavaValue(c.Self<CursorObject>().IsNull(c.Int(0))); })
      .Method("isClosed", "()Z", [](JavaCall& c) { return JavaValue(c.Self<CursorObject>().IsClosed()); })
      .Method("close", "()V", [](JavaCall& c) {
        c.Self<CursorObject>().Close();
        return JavaValue();
      });

  r.Define("android.database.ContentObserver");

  r.Define("android.content.ContentResolver")
      .Method("query",
              "(Landroid/net/Uri;[Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;Ljava/lang/String;)"
              "Landroid/database/Cursor;",
              [](JavaCall& c) {
                const UriObject& uri = RequireUri(c, 0);
                auto provider = ProviderFor(c.phone(), uri);
                if (!provider) {
                  c.phone().Log().E("ActivityThread", "Failed to find provider info for " + uri.Uri().authority);
                  return JavaValue();
                }
                CursorData data =
                    provider->Query(uri.Uri(), c.StringArray(1), c.String(2), c.StringArray(3), c.String(4));
                return JavaValue(c.phone().Make<CursorObject>("android.database.Cursor", std::move(data)));
              })
      .Method("insert", "(Landroid/net/Uri;Landroid/content/ContentValues;)Landroid/net/Uri;",
              [](JavaCall& c) {
                const UriObject& uri = RequireUri(c, 0);
                auto provider = ProviderFor(c.phone(), uri);
                if (!provider) throw JavaException::IllegalArgument("Unknown URL " + uri.Text());
                auto row = provider->Insert(uri.Uri(), RequireValues(c, 1));
                if (!row) return JavaValue();
                return JavaValue(c.phone().Make<UriObject>("android.net.Uri", *row));
              })
      .Method("update", "(Landroid/net/Uri;Landroid/content/ContentValues;Ljava/lang/String;[Ljava/lang/String;)I",
              [](JavaCall& c) {
                const UriObject& uri = RequireUri(c, 0);
                auto provider = ProviderFor(c.phone(), uri);
                if (!provider) throw JavaException::IllegalArgument("Unknown URI " + uri.Text());
                return JavaValue(provider->Update(uri.Uri(), RequireValues(c, 1), c.String(2), c.StringArray(3)));
              })
      .Method("delete", "(Landroid/net/Uri;Ljava/lang/String;[Ljava/lang/String;)I",
              [](JavaCall& c) {
                const UriObject& uri = RequireUri(c, 0);
                auto provider = ProviderFor(c.phone(), uri);
                if (!provider) throw JavaException::IllegalArgument("Unknown URL " + uri.Text());
                return JavaValue(provider->Delete(uri.Uri(), c.String(1), c.StringArray(2)));
              })
      .Method("openInputStream", "(Landroid/net/Uri;)Ljava/io/InputStream;",
              [](JavaCall& c) {
                const UriObject& uri = RequireUri(c, 0);
                std::filesystem::path file;
                if (uri.Uri().scheme == "file") {
                  file = uri.Uri().path;
                } else {
                  auto provider = ProviderFor(c.phone(), uri);
                  if (!provider) throw JavaException("java.io.FileNotFoundException", "No content provider: " + uri.Text());
                  file = provider->OpenFile(uri.Uri());
                }
                auto bytes = ReadFile(file);
                if (!bytes)
                  throw JavaException("java.io.FileNotFoundException", file.string() + ": open failed: ENOENT (No such file or directory)");
                return JavaValue(c.phone().Make<StreamObject>("java.io.InputStream", JavaBytes(bytes->begin(), bytes->end()),
                                                               file.string()));
              })
      .Method("registerContentObserver", "(Landroid/net/Uri;ZLandroid/database/ContentObserver;)V",
              [](JavaCall& c) {
                const UriObject& uri = RequireUri(c, 0);
                if (c.IsNull(2)) throw JavaException::NullPointer("observer == null");
                c.phone().Content().RegisterObserver(uri.Text(), c.Bool(1), c.args()[2].AsRef());
                return JavaValue();
              })
      .Method("unregisterContentObserver", "(Landroid/database/ContentObserver;)V",
              [](JavaCall& c) {
                if (c.IsNull(0)) throw JavaException::NullPointer("observer == null");
                c.phone().Content().UnregisterObserver(c.args()[0].AsRef());
                return JavaValue();
              })
      .Method("notifyChange", "(Landroid/net/Uri;Landroid/database/ContentObserver;)V", [](JavaCall& c) {
        const UriObject& uri = RequireUri(c, 0);
        c.phone().Content().NotifyChange(uri.Text(), c.IsNull(1) ? nullptr : c.args()[1].AsRef().get());
        return JavaValue();
      });

  r.Define("android.content.Intent")
      .StaticField("FLAG_ACTIVITY_NEW_TASK", "I", [](JavaCall&) { return JavaValue(std::int32_t(0x10000000)); })
      .StaticField("FLAG_ACTIVITY_MULTIPLE_TASK", "I", [](JavaCall&) { return JavaValue(std::int32_t(0x08000000)); })
      .Constructor("()V", [](JavaCall& c) { return JavaValue(c.phone().Make<IntentObject>("android.content.Intent")); })
      // An explicit intent for an activity class of the application's Android side.
      .Constructor("(Landroid/content/Context;Ljava/lang/Class;)V",
                   [](JavaCall& c) {
                     auto cls = c.As<ClassObject>(1);
                     if (!cls) throw JavaException::NullPointer("cls == null");
                     auto intent = c.phone().Make<IntentObject>("android.content.Intent");
                     intent->SetComponent(cls->Name());
                     return JavaValue(intent);
                   })
      .Method("addFlags", "(I)Landroid/content/Intent;",
              [](JavaCall& c) {
                c.Self<IntentObject>().AddFlags(c.Int(0));
                return JavaValue(c.SelfRef<IntentObject>());
              })
      .Constructor("(Ljava/lang/String;)V",
                   [](JavaCall& c) {
                     return JavaValue(c.phone().Make<IntentObject>("android.content.Intent",
                                                                   c.String(0) ? *c.String(0) : std::string()));
                   })
      .Constructor("(Ljava/lang/String;Landroid/net/Uri;)V",
                   [](JavaCall& c) {
                     auto intent = c.phone().Make<IntentObject>("android.content.Intent",
                                                                c.String(0) ? *c.String(0) : std::string());
                     if (auto uri = c.As<UriObject>(1)) intent->SetData(uri->Text());
                     return JavaValue(intent);
                   })
      .Method("setData", "(Landroid/net/Uri;)Landroid/content/Intent;",
              [](JavaCall& c) {
                auto uri = c.As<UriObject>(0);
                c.Self<IntentObject>().SetData(uri ? uri->Text() : std::string());
                return JavaValue(c.SelfRef<IntentObject>());
              })
      .Method("getDataString", "()Ljava/lang/String;",
              [](JavaCall& c) {
                auto d = c.Self<IntentObject>().Data();
                return d.empty() ? JavaValue() : JavaValue(d);
              })
      .Method("setAction", "(Ljava/lang/String;)Landroid/content/Intent;",
              [](JavaCall& c) {
                c.Self<IntentObject>().SetAction(c.String(0) ? *c.String(0) : std::string());
                return JavaValue(c.SelfRef<IntentObject>());
              })
      .Method("getAction", "()Ljava/lang/String;",
              [](JavaCall& c) {
                auto a = c.Self<IntentObject>().Action();
                return a.empty() ? JavaValue() : JavaValue(a);
              })
      .Method("putExtra", "(Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;",
              [](JavaCall& c) {
                c.Self<IntentObject>().Extras().Put(c.RequireString(0, "name"), c.args()[1]);
                return JavaValue(c.SelfRef<IntentObject>());
              })
      .Method("putExtra", "(Ljava/lang/String;Z)Landroid/content/Intent;",
              [](JavaCall& c) {
                c.Self<IntentObject>().Extras().Put(c.RequireString(0, "name"), c.args()[1]);
                return JavaValue(c.SelfRef<IntentObject>());
              })
      .Method("getBooleanExtra", "(Ljava/lang/String;Z)Z",
              [](JavaCall& c) {
                auto v = c.Self<IntentObject>().Extras().Get(c.RequireString(0, "name"));
                return JavaValue(v && v->Kind() == JavaKind::Boolean ? v->AsBool() : c.Bool(1));
              })
      .Method("getStringExtra", "(Ljava/lang/String;)Ljava/lang/String;",
              [](JavaCall& c) {
                auto v = c.Self<IntentObject>().Extras().Get(c.RequireString(0, "name"));
                if (!v || v->Kind() != JavaKind::String) return JavaValue();
                return *v;
              })
      // One-argument form answers 0 for a missing or non-numeric extra.
      .Method("getIntExtra", "(Ljava/lang/String;)I",
              [](JavaCall& c) {
                auto v = c.Self<IntentObject>().Extras().Get(c.RequireString(0, "name"));
                return JavaValue(v && v->Kind() == JavaKind::Int ? v->AsInt() : 0);
              })
      .Method("getIntExtra", "(Ljava/lang/String;I)I", [](JavaCall& c) {
        auto v = c.Self<IntentObject>().Extras().Get(c.RequireString(0, "name"));
        return JavaValue(v && v->Kind() == JavaKind::Int ? v->AsInt() : c.Int(1));
      });
}

}  // namespace phone
