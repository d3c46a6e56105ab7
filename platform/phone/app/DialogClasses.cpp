// Android's own user interface the home application shows on the phone: alert dialogs and their builder,
// the text field, the progress spinner; the share chooser and e-mail sheets of started intents; and what
// sharing a picture needs: Base64 and inserting a bitmap into the media store.
#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "imaging/ImageCodec.h"
#include "phone/Phone.h"
#include "phone/Registrations.h"
#include "phone/android/BitmapObject.h"
#include "phone/android/IntentObject.h"
#include "phone/android/UriObject.h"
#include "phone/app/PhoneDialogs.h"
#include "phone/content/ContentService.h"
#include "phone/content/SqliteProvider.h"
#include "phone/os/Looper.h"

namespace phone {

namespace {

constexpr const char* kBuilderClass = "android.app.AlertDialog$Builder";
constexpr const char* kChooserAction = "android.intent.action.CHOOSER";

// Views and dialogs belong to the UI thread, as on Android.
void RequireUiThread(JavaCall& c) {
  if (!c.phone().MainLooper().IsCurrentThread())
    throw JavaException("android.view.ViewRootImpl$CalledFromWrongThreadException",
                        "Only the original thread that created a view hierarchy can touch its views.");
}

std::string TextOr(JavaCall& c, std::size_t i) { return c.String(i) ? *c.String(i) : std::string(); }

class EditTextObject : public PhoneObject {
 public:
  using PhoneObject::PhoneObject;
  std::string Text() const {
    std::lock_guard lock(m_Mutex);
    return m_Text;
  }
  void SetText(std::string text) {
    std::lock_guard lock(m_Mutex);
    m_Text = std::move(text);
  }

 private:
  mutable std::mutex m_Mutex;
  std::string m_Text;
};

class EditableObject : public PhoneObject {
 public:
  EditableObject(const JavaClassInfo& cls, std::uint64_t id, std::string text) : PhoneObject(cls, id), m_Text(std::move(text)) {}
  const std::string& Text() const { return m_Text; }

 private:
  const std::string m_Text;
};

// What a builder collects, and the dialog it makes.
struct AlertDraft {
  PhoneDialogInfo info;
  std::array<JavaObject, 3> listeners;
  std::shared_ptr<EditTextObject> field;
  bool cancelable = true;
};

class AlertBuilderObject : public PhoneObject {
 public:
  using PhoneObject::PhoneObject;
  std::mutex mutex;
  AlertDraft draft;
};

class AlertDialogObject : public PhoneObject {
 public:
  AlertDialogObject(const JavaClassInfo& cls, std::uint64_t id, AlertDraft draft) : PhoneObject(cls, id), m_Draft(std::move(draft)) {}
  const AlertDraft& Draft() const { return m_Draft; }

 private:
  const AlertDraft m_Draft;
};

class ProgressDialogObject : public PhoneObject {
 public:
  using PhoneObject::PhoneObject;
  std::mutex mutex;
  PhoneDialogInfo info;
};

JavaValue SetButton(JavaCall& c, int which) {
  auto& builder = c.Self<AlertBuilderObject>();
  {
    std::lock_guard lock(builder.mutex);
    const auto slot = static_cast<std::size_t>(-which - 1);
    builder.draft.info.buttons[slot] = TextOr(c, 0);
    builder.draft.listeners[slot] = c.Object(1);
  }
  return JavaValue(c.SelfRef<AlertBuilderObject>());
}

template <class F>
JavaValue Build(JavaCall& c, F&& change) {
  auto& builder = c.Self<AlertBuilderObject>();
  {
    std::lock_guard lock(builder.mutex);
    change(builder.draft);
  }
  return JavaValue(c.SelfRef<AlertBuilderObject>());
}

// Android's Base64 decoder (DEFAULT: line breaks and padding allowed); nothing for text that is not Base64.
std::optional<JavaBytes> DecodeBase64(const std::string& text) {
  auto value = [](char ch) -> int {
    if (ch >= 'A' && ch <= 'Z') return ch - 'A';
    if (ch >= 'a' && ch <= 'z') return ch - 'a' + 26;
    if (ch >= '0' && ch <= '9') return ch - '0' + 52;
    if (ch == '+') return 62;
    if (ch == '/') return 63;
    return -1;
  };
  JavaBytes out;
  std::uint32_t buffer = 0;
  int bits = 0;
  bool padding = false;
  for (char ch : text) {
    if (ch == '\n' || ch == '\r' || ch == ' ' || ch == '\t') continue;
    if (ch == '=') {
      padding = true;
      continue;
    }
    const int v = value(ch);
    if (v < 0 || padding) return std::nullopt;
    buffer = (buffer << 6) | static_cast<std::uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xFF));
    }
  }
  if (bits >= 6) return std::nullopt;  // a lone character cannot end a group
  return out;
}

// The title as a file name: letters, digits, '-' and '_' only, so that no title reaches outside the folder.
std::string SafeFileStem(const std::string& title) {
  std::string stem;
  for (unsigned char ch : title) stem += std::isalnum(ch) || ch == '-' || ch == '_' ? static_cast<char>(ch) : '_';
  if (stem.empty()) stem = "image";
  return stem.substr(0, 64);
}

JavaValue InsertImage(JavaCall& c) {
  Phone& phone = c.phone();
  auto bitmap = c.As<AndroidBitmapObject>(1);
  if (!bitmap) throw JavaException::NullPointer("source == null");
  const std::filesystem::path folder = phone.DataFolder() / "Pictures";
  std::filesystem::create_directories(folder);
  const std::string stem = SafeFileStem(TextOr(c, 2));
  std::filesystem::path file = folder / (stem + ".png");
  for (int n = 1; std::filesystem::exists(file); ++n) file = folder / (stem + "-" + std::to_string(n) + ".png");
  auto png = imaging::ImageCodec::EncodePng(bitmap->Image());
  if (!png) return JavaValue();  // Android answers null when the image cannot be stored
  const std::filesystem::path partial = file.string() + ".part";
  {
    std::ofstream out(partial, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    if (!out) return JavaValue();
  }
  std::filesystem::rename(partial, file);
  if (!InsertGalleryPicture(phone, file)) return JavaValue();
  auto provider = std::dynamic_pointer_cast<SqliteProvider>(phone.Content().Find("media"));
  if (!provider) return JavaValue();
  CursorData row = provider->Db().Query("SELECT _id FROM images WHERE _data = ?", {std::filesystem::absolute(file).string()});
  if (row.rows.empty() || !std::holds_alternative<std::int64_t>(row.rows[0][0])) return JavaValue();
  phone.Log().I("MediaStore", "inserted " + file.filename().string());
  return JavaValue("content://media/external/images/media/" + std::to_string(std::get<std::int64_t>(row.rows[0][0])));
}

std::string ExtraText(IntentObject& intent, const std::string& key) {
  auto v = intent.Extras().Get(key);
  if (!v || v->IsNull()) return {};
  if (v->Kind() == JavaKind::String) return v->AsString();
  if (auto uri = std::dynamic_pointer_cast<UriObject>(v->AsRef())) return uri->Text();
  return {};
}

std::string Summary(IntentObject& intent) {
  std::string text;
  auto add = [&text](const std::string& label, const std::string& value) {
    if (!value.empty()) text += (text.empty() ? "" : "\n") + label + value;
  };
  add("", ExtraText(intent, "android.intent.extra.SUBJECT"));
  add("", ExtraText(intent, "android.intent.extra.TEXT"));
  add("Picture: ", ExtraText(intent, "android.intent.extra.STREAM"));
  return text;
}

}  // namespace

void ShowIntentSheet(Phone& phone, IntentObject& intent) {
  PhoneDialogInfo info;
  info.kind = PhoneDialogInfo::Kind::Sheet;
  const std::string action = intent.Action();
  if (action == kChooserAction) {
    auto inner = intent.Extras().Get("android.intent.extra.INTENT");
    auto target = inner && !inner->IsNull() ? std::dynamic_pointer_cast<IntentObject>(inner->AsRef()) : nullptr;
    info.title = ExtraText(intent, "android.intent.extra.TITLE");
    if (info.title.empty()) info.title = "Share";
    info.message = target ? "(" + target->Type() + ")\n" + Summary(*target) : std::string();
    info.buttons[1] = "Cancel";
  } else if (action == "android.intent.action.SENDTO" && intent.Data().rfind("mailto:", 0) == 0) {
    info.title = "E-mail to " + intent.Data().substr(7);
    info.message = Summary(intent);
    info.buttons[0] = "Send";
    info.buttons[1] = "Discard";
  } else if (action == "android.intent.action.VIEW" && intent.Data().rfind("market://", 0) == 0) {
    info.title = "Store";
    info.message = intent.Data();
    info.buttons[1] = "Close";
  } else {
    return;
  }
  phone.Dialogs().Show(std::move(info), JavaObject(), {});
}

void RegisterDialogClasses(ClassRegistry& r) {
  r.Define("android.content.DialogInterface$OnClickListener");
  r.Define("android.content.DialogInterface");
  r.Define("android.view.View");
  r.Define("android.os.Parcelable");
  r.Define("android.net.Uri").Implements("android.os.Parcelable");
  r.Define("android.text.Editable").Method("toString", "()Ljava/lang/String;", [](JavaCall& c) {
    return JavaValue(c.Self<EditableObject>().Text());
  });
  r.Define("android.widget.EditText")
      .Extends("android.view.View")
      .Constructor("(Landroid/content/Context;)V",
                   [](JavaCall& c) {
                     RequireUiThread(c);
                     return JavaValue(c.phone().Make<EditTextObject>("android.widget.EditText"));
                   })
      .Method("setText", "(Ljava/lang/CharSequence;)V",
              [](JavaCall& c) {
                RequireUiThread(c);
                c.Self<EditTextObject>().SetText(TextOr(c, 0));
                return JavaValue();
              })
      .Method("getText", "()Landroid/text/Editable;", [](JavaCall& c) {
        return JavaValue(c.phone().Make<EditableObject>("android.text.Editable", c.Self<EditTextObject>().Text()));
      });

  r.Define(kBuilderClass)
      .Constructor("(Landroid/content/Context;)V",
                   [](JavaCall& c) { return JavaValue(c.phone().Make<AlertBuilderObject>(kBuilderClass)); })
      .Method("setMessage", "(Ljava/lang/CharSequence;)Landroid/app/AlertDialog$Builder;",
              [](JavaCall& c) { return Build(c, [&](AlertDraft& s) { s.info.message = TextOr(c, 0); }); })
      .Method("setTitle", "(Ljava/lang/CharSequence;)Landroid/app/AlertDialog$Builder;",
              [](JavaCall& c) { return Build(c, [&](AlertDraft& s) { s.info.title = TextOr(c, 0); }); })
      .Method("setCancelable", "(Z)Landroid/app/AlertDialog$Builder;",
              [](JavaCall& c) { return Build(c, [&](AlertDraft& s) { s.cancelable = c.Bool(0); }); })
      .Method("setView", "(Landroid/view/View;)Landroid/app/AlertDialog$Builder;",
              [](JavaCall& c) {
                return Build(c, [&](AlertDraft& s) {
                  s.field = c.As<EditTextObject>(0);
                  if (s.field) s.info.field = s.field->Text();
                });
              })
      .Method("setItems", "([Ljava/lang/String;Landroid/content/DialogInterface$OnClickListener;)Landroid/app/AlertDialog$Builder;",
              [](JavaCall& c) {
                return Build(c, [&](AlertDraft& s) {
                  s.info.kind = PhoneDialogInfo::Kind::List;
                  s.info.items = c.StringArray(0);
                  s.listeners[0] = c.Object(1);
                });
              })
      .Method("setPositiveButton",
              "(Ljava/lang/CharSequence;Landroid/content/DialogInterface$OnClickListener;)Landroid/app/AlertDialog$Builder;",
              [](JavaCall& c) { return SetButton(c, PhoneDialogs::kPositive); })
      .Method("setNegativeButton",
              "(Ljava/lang/CharSequence;Landroid/content/DialogInterface$OnClickListener;)Landroid/app/AlertDialog$Builder;",
              [](JavaCall& c) { return SetButton(c, PhoneDialogs::kNegative); })
      .Method("setNeutralButton",
              "(Ljava/lang/CharSequence;Landroid/content/DialogInterface$OnClickListener;)Landroid/app/AlertDialog$Builder;",
              [](JavaCall& c) { return SetButton(c, PhoneDialogs::kNeutral); })
      .Method("create", "()Landroid/app/AlertDialog;", [](JavaCall& c) {
        RequireUiThread(c);
        auto& builder = c.Self<AlertBuilderObject>();
        std::lock_guard lock(builder.mutex);
        if (builder.draft.field) builder.draft.info.field = builder.draft.field->Text();
        return JavaValue(c.phone().Make<AlertDialogObject>("android.app.AlertDialog", builder.draft));
      });

  r.Define("android.app.AlertDialog")
      .Method("show", "()V",
              [](JavaCall& c) {
                RequireUiThread(c);
                auto self = c.SelfRef<AlertDialogObject>();
                const AlertDraft& draft = self->Draft();
                PhoneDialogs::FieldSink sink;
                if (auto field = draft.field) sink = [field](const std::string& text) { field->SetText(text); };
                c.phone().Dialogs().Show(draft.info, JavaObject(self), draft.listeners, std::move(sink));
                return JavaValue();
              })
      .Method("dismiss", "()V", [](JavaCall& c) {
        c.phone().Dialogs().Close(JavaObject(c.SelfRef<AlertDialogObject>()));
        return JavaValue();
      });

  auto progress = [](JavaCall& c, auto change) {
    auto& dialog = c.Self<ProgressDialogObject>();
    std::lock_guard lock(dialog.mutex);
    change(dialog.info);
    return JavaValue();
  };
  r.Define("android.app.ProgressDialog")
      .Constructor("(Landroid/content/Context;)V",
                   [](JavaCall& c) {
                     RequireUiThread(c);
                     auto dialog = c.phone().Make<ProgressDialogObject>("android.app.ProgressDialog");
                     dialog->info.kind = PhoneDialogInfo::Kind::Progress;
                     return JavaValue(dialog);
                   })
      .Method("setProgressStyle", "(I)V", [progress](JavaCall& c) { return progress(c, [](PhoneDialogInfo&) {}); })
      .Method("setIndeterminate", "(Z)V", [progress](JavaCall& c) { return progress(c, [](PhoneDialogInfo&) {}); })
      .Method("setCancelable", "(Z)V", [progress](JavaCall& c) { return progress(c, [](PhoneDialogInfo&) {}); })
      .Method("setMessage", "(Ljava/lang/CharSequence;)V",
              [progress](JavaCall& c) { return progress(c, [&](PhoneDialogInfo& i) { i.message = TextOr(c, 0); }); })
      .Method("setTitle", "(Ljava/lang/CharSequence;)V",
              [progress](JavaCall& c) { return progress(c, [&](PhoneDialogInfo& i) { i.title = TextOr(c, 0); }); })
      .Method("show", "()V",
              [](JavaCall& c) {
                RequireUiThread(c);
                auto self = c.SelfRef<ProgressDialogObject>();
                PhoneDialogInfo info;
                {
                  std::lock_guard lock(self->mutex);
                  info = self->info;
                }
                c.phone().Dialogs().Show(std::move(info), JavaObject(self), {});
                return JavaValue();
              })
      .Method("hide", "()V",
              [](JavaCall& c) {
                RequireUiThread(c);
                c.phone().Dialogs().Close(JavaObject(c.SelfRef<ProgressDialogObject>()));
                return JavaValue();
              })
      .Method("dismiss", "()V", [](JavaCall& c) {
        c.phone().Dialogs().Close(JavaObject(c.SelfRef<ProgressDialogObject>()));
        return JavaValue();
      });

  r.Define("android.content.Intent")
      .Method("setType", "(Ljava/lang/String;)Landroid/content/Intent;",
              [](JavaCall& c) {
                c.Self<IntentObject>().SetType(TextOr(c, 0));
                return JavaValue(c.SelfRef<IntentObject>());
              })
      .Method("getType", "()Ljava/lang/String;",
              [](JavaCall& c) {
                auto type = c.Self<IntentObject>().Type();
                return type.empty() ? JavaValue() : JavaValue(type);
              })
      .Method("putExtra", "(Ljava/lang/String;Landroid/os/Parcelable;)Landroid/content/Intent;",
              [](JavaCall& c) {
                c.Self<IntentObject>().Extras().Put(c.RequireString(0, "name"), c.args()[1]);
                return JavaValue(c.SelfRef<IntentObject>());
              })
      .StaticMethod("createChooser", "(Landroid/content/Intent;Ljava/lang/CharSequence;)Landroid/content/Intent;",
                    [](JavaCall& c) {
                      auto chooser = c.phone().Make<IntentObject>("android.content.Intent", kChooserAction);
                      chooser->Extras().Put("android.intent.extra.INTENT", c.args()[0]);
                      if (c.String(1)) chooser->Extras().Put("android.intent.extra.TITLE", JavaValue(*c.String(1)));
                      return JavaValue(chooser);
                    });

  r.Define("android.util.Base64").StaticMethod("decode", "(Ljava/lang/String;I)[B", [](JavaCall& c) {
    auto bytes = DecodeBase64(c.RequireString(0, "str"));
    if (!bytes) throw JavaException("java.lang.IllegalArgumentException", "bad base-64");
    return JavaValue(std::move(*bytes));
  });

  r.Define("android.provider.MediaStore$Images$Media")
      .StaticMethod("insertImage",
                    "(Landroid/content/ContentResolver;Landroid/graphics/Bitmap;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                    InsertImage);
}

}  // namespace phone
