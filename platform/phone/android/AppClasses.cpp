// The activity and what it hands out: resources, the package manager, system services; the media store;
// the engine's player class that holds the current activity.
#include <filesystem>
#include <set>

#include "phone/Phone.h"
#include "phone/Registrations.h"
#include "phone/android/IntentObject.h"
#include "phone/android/ListObject.h"
#include "phone/android/PackageObject.h"
#include "phone/android/UriObject.h"
#include "phone/android/ValueMapObject.h"
#include "phone/app/ActivityState.h"
#include "phone/app/DeviceState.h"
#include "phone/app/PackageRegistry.h"
#include "phone/content/ContentService.h"
#include "phone/content/SqliteProvider.h"
#include "phone/os/Looper.h"

namespace phone {

namespace {

constexpr const char* kMediaAuthority = "media";
constexpr const char* kImagesUri = "content://media/external/images/media";

constexpr std::int32_t kFlagSystem = 1;

class ToastObject : public PhoneObject {
 public:
  ToastObject(const JavaClassInfo& cls, std::uint64_t id, std::string text, bool longDuration)
      : PhoneObject(cls, id), m_Text(std::move(text)), m_Long(longDuration) {}
  const std::string& Text() const { return m_Text; }
  bool Long() const { return m_Long; }

 private:
  const std::string m_Text;
  const bool m_Long;
};

PackageRecord RequirePackage(JavaCall& c, const std::string& name) {
  auto record = c.phone().Packages().Find(name);
  if (!record) throw JavaException("android.content.pm.PackageManager$NameNotFoundException", name);
  return *record;
}

// Resource ids as the build tools number them: 0x7f, a type index, an entry index.
std::int32_t ResourceId(const PackageRecord& record, const std::string& type, const std::string& name) {
  std::int32_t typeIndex = 1;
  for (const auto& [t, names] : record.resources) {
    if (t == type) {
      for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return 0x7f000000 | (typeIndex << 16) | static_cast<std::int32_t>(i);
      return 0;
    }
    ++typeIndex;
  }
  return 0;
}

JavaValue Activity(JavaCall& c) { return JavaValue(c.phone().Activity().Activity()); }

}  // namespace

void RegisterAppClasses(ClassRegistry& r) {
  r.Define(kPlayerClassName)
      .StaticField("currentActivity", "Landroid/app/Activity;", Activity);

  r.Define("android.content.Context")
      .Method("getContentResolver", "()Landroid/content/ContentResolver;",
              [](JavaCall& c) { return JavaValue(c.phone().Make<PhoneObject>("android.content.ContentResolver")); })
      .Method("getPackageName", "()Ljava/lang/String;", [](JavaCall& c) { return JavaValue(c.phone().Options().packageName); })
      .Method("getPackageManager", "()Landroid/content/pm/PackageManager;",
              [](JavaCall& c) { return JavaValue(c.phone().Make<PhoneObject>("android.content.pm.PackageManager")); })
      .Method("getResources", "()Landroid/content/res/Resources;",
              [](JavaCall& c) { return JavaValue(c.phone().Make<PhoneObject>("android.content.res.Resources")); })
      .Method("getApplicationContext", "()Landroid/content/Context;", Activity)
      .Method("getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;", [](JavaCall& c) {
        const std::string& name = c.RequireString(0, "name");
        if (name == "vibrator") return JavaValue(c.phone().Make<PhoneObject>("android.os.Vibrator"));
        if (name == "display") return JavaValue(c.phone().Make<PhoneObject>("android.hardware.display.DisplayManager"));
        return JavaValue();  // as Android: null for a service the phone does not have
      });

  r.Define("android.app.Activity")
      .Extends("android.content.Context")
      .Method("getIntent", "()Landroid/content/Intent;", [](JavaCall& c) { return JavaValue(c.phone().Activity().Intent()); })
      .Method("finish", "()V",
              [](JavaCall& c) {
                c.phone().Activity().Finish();
                c.phone().Log().I("ActivityManager", "finish activity of " + c.phone().Options().packageName);
                return JavaValue();
              })
      .Method("isFinishing", "()Z", [](JavaCall& c) { return JavaValue(c.phone().Activity().Finished()); })
      .Method("registerLifeCycleListener", "(Lai/zelvo/dirudu/LifeCycleListener;)V",
              [](JavaCall& c) {
                c.phone().Activity().SetLifeCycleListener(c.Object(0));
                return JavaValue();
              })
      .Method("setVolumeChangeListener", "(Lai/zelvo/dirudu/VolumeChangeListener;)V",
              [](JavaCall& c) {
                c.phone().Device().SetVolumeChangeListener(c.Object(0));
                return JavaValue();
              })
      .Method("setInputStateListener", "(Lai/zelvo/dirudu/service/InputStateListener;)V",
              [](JavaCall& c) {
                c.phone().Device().SetInputStateListener(c.Object(0));
                return JavaValue();
              })
      .Method("isInputActive", "()Z", [](JavaCall& c) { return JavaValue(c.phone().Device().KeyboardShown()); })
      .Method("runOnUiThread", "(Ljava/lang/Runnable;)V",
              [](JavaCall& c) {
                JavaObject runnable = c.Object(0);
                if (runnable.IsNull()) throw JavaException::NullPointer("action == null");
                Phone& phone = c.phone();
                if (phone.MainLooper().IsCurrentThread()) phone.CallBack(runnable, "run", {}, "Activity");
                else phone.MainLooper().Post([&phone, runnable] { phone.CallBack(runnable, "run", {}, "Activity"); });
                return JavaValue();
              })
      // Starting another application's activity is recorded; the simulated phone runs no other apps here.
      .Method("startActivity", "(Landroid/content/Intent;)V", [](JavaCall& c) {
        auto intent = c.As<IntentObject>(0);
        if (!intent) throw JavaException::NullPointer("intent == null");
        std::string extras;
        for (const auto& [key, value] : intent->Extras().Values()) extras += " " + key + "=" + value.ToString();
        c.phone().Log().I("ActivityTaskManager", "START u0 {act=" + intent->Action() + " dat=" + intent->Data() +
                                                     (extras.empty() ? "" : " extras:" + extras) + "}");
        return JavaValue();
      });

  // Toasts are shown on the phone's screen; each shown text is written to the phone's log.
  r.Define("android.widget.Toast")
      .StaticMethod("makeText", "(Landroid/content/Context;Ljava/lang/CharSequence;I)Landroid/widget/Toast;",
                    [](JavaCall& c) {
                      return JavaValue(c.phone().Make<ToastObject>("android.widget.Toast",
                                                                   c.String(1) ? *c.String(1) : std::string(), c.Int(2) == 1));
                    })
      .Method("setGravity", "(III)V", [](JavaCall&) { return JavaValue(); })
      .Method("show", "()V",
              [](JavaCall& c) {
                auto& toast = c.Self<ToastObject>();
                c.phone().Log().I("Toast", std::string("show (") + (toast.Long() ? "long" : "short") + "): " + toast.Text());
                return JavaValue();
              })
      .Method("cancel", "()V", [](JavaCall&) { return JavaValue(); });

  // The application manager starts an installed package on a display with string extras (a bundle of
  // strings); the start is recorded like an activity start, since the simulated phone runs no other apps.
  r.Define("ai.zelvo.dirudu.AppManager")
      .StaticMethod("StartAppWithArgs", "(Ljava/lang/String;ILandroid/os/Bundle;)V", [](JavaCall& c) {
        const std::string package = c.RequireString(0, "packageName");
        if (!c.phone().Packages().Find(package))
          throw JavaException("android.content.ActivityNotFoundException", "No launchable package " + package);
        std::string extras;
        if (auto bundle = c.As<ValueMapObject>(2))
          for (const auto& [key, value] : bundle->Values().Values()) extras += " " + key + "=" + value.ToString();
        c.phone().Log().I("ActivityTaskManager", "START u0 {pkg=" + package + " display=" + std::to_string(c.Int(1)) +
                                                     (extras.empty() ? "" : " extras:" + extras) + "}");
        return JavaValue();
      });

  // The package utility: an application's label in a language, "" when it has none in that language.
  r.Define("ai.zelvo.android.diruduspaceproxy.PackageHelper")
      .StaticMethod("getApplicationLabel", "(Landroid/app/Activity;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                    [](JavaCall& c) {
                      auto record = RequirePackage(c, c.RequireString(1, "packageName"));
                      const std::string* language = c.String(2);
                      if (!language) return JavaValue(std::string());
                      auto it = record.labels.find(*language);
                      return JavaValue(it == record.labels.end() ? std::string() : it->second);
                    });
  r.Define("ai.zelvo.dirudu.LifeCycleListener");
  r.Define("ai.zelvo.dirudu.VolumeChangeListener");
  r.Define("ai.zelvo.dirudu.service.InputStateListener");

  r.Define("android.content.res.Resources")
      .Method("getIdentifier", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)I", [](JavaCall& c) {
        const std::string* name = c.String(0);
        const std::string* type = c.String(1);
        const std::string* package = c.String(2);
        if (!name || !type || !package) return JavaValue(std::int32_t(0));
        auto record = c.phone().Packages().Find(*package);
        return JavaValue(record ? ResourceId(*record, *type, *name) : 0);
      });

  r.Define("android.content.pm.PackageManager")
      .Method("getApplicationInfo", "(Ljava/lang/String;I)Landroid/content/pm/ApplicationInfo;",
              [](JavaCall& c) {
                return JavaValue(c.phone().Make<PackageObject>("android.content.pm.ApplicationInfo",
                                                               RequirePackage(c, c.RequireString(0, "packageName"))));
              })
      .Method("getPackageInfo", "(Ljava/lang/String;I)Landroid/content/pm/PackageInfo;",
              [](JavaCall& c) {
                return JavaValue(c.phone().Make<PackageObject>("android.content.pm.PackageInfo",
                                                               RequirePackage(c, c.RequireString(0, "packageName"))));
              })
      .Method("getApplicationLabel", "(Landroid/content/pm/ApplicationInfo;)Ljava/lang/CharSequence;",
              [](JavaCall& c) {
                auto info = c.As<PackageObject>(0);
                if (!info) throw JavaException::NullPointer("info == null");
                return JavaValue(info->Record().label);
              })
      .Method("getInstalledPackages", "(I)Ljava/util/List;", [](JavaCall& c) {
        std::vector<JavaValue> items;
        for (const auto& record : c.phone().Packages().All())
          items.emplace_back(c.phone().Make<PackageObject>("android.content.pm.PackageInfo", record));
        return JavaValue(c.phone().Make<ListObject>("java.util.List", std::move(items)));
      });

  r.Define("android.content.pm.ApplicationInfo")
      .Field("packageName", "Ljava/lang/String;", [](JavaCall& c) { return JavaValue(c.Self<PackageObject>().Record().packageName); })
      .Field("flags", "I", [](JavaCall& c) {
        return JavaValue(c.Self<PackageObject>().Record().system ? kFlagSystem : std::int32_t(0));
      });
  r.Define("android.content.pm.PackageInfo")
      .Field("packageName", "Ljava/lang/String;", [](JavaCall& c) { return JavaValue(c.Self<PackageObject>().Record().packageName); })
      .Field("versionName", "Ljava/lang/String;", [](JavaCall& c) { return JavaValue(c.Self<PackageObject>().Record().versionName); })
      .Field("versionCode", "I", [](JavaCall& c) { return JavaValue(c.Self<PackageObject>().Record().versionCode); })
      .Field("applicationInfo", "Landroid/content/pm/ApplicationInfo;", [](JavaCall& c) {
        return JavaValue(c.phone().Make<PackageObject>("android.content.pm.ApplicationInfo", c.Self<PackageObject>().Record()));
      });

  r.Define("android.provider.MediaStore$Images$Media")
      .StaticField("EXTERNAL_CONTENT_URI", "Landroid/net/Uri;",
                   [](JavaCall& c) { return JavaValue(c.phone().Make<UriObject>("android.net.Uri", kImagesUri)); });
}

namespace {

// The media store's image table; a provider that also opens the image file of a row.
class MediaStoreProvider : public SqliteProvider {
 public:
  using SqliteProvider::SqliteProvider;
  std::filesystem::path OpenFile(const ParsedUri& uri) override {
    Target target = Resolve(uri);
    if (!target.id) throw JavaException("java.io.FileNotFoundException", "No file for " + uri.text);
    CursorData data = Db().Query("SELECT _data FROM images WHERE _id = ?", {*target.id});
    if (data.rows.empty() || !std::holds_alternative<std::string>(data.rows[0][0]))
      throw JavaException("java.io.FileNotFoundException", "No entry for content " + uri.text);
    return std::get<std::string>(data.rows[0][0]);
  }
};

}  // namespace

std::pair<int, int> ImageSize(const std::filesystem::path& file);

void StartMediaStore(Phone& phone) {
  auto provider = std::make_shared<MediaStoreProvider>(
      kMediaAuthority, phone.DataFolder() / "databases" / "external.db",
      [&phone](const std::string& uri) { phone.Content().NotifyChange(uri); }, &phone.Log());
  provider->AddTable({"external", "images", "media"}, "images",
                     "CREATE TABLE IF NOT EXISTS images (_id INTEGER PRIMARY KEY AUTOINCREMENT, _data TEXT UNIQUE, "
                     "_size INTEGER, _display_name TEXT, mime_type TEXT, title TEXT, date_added INTEGER, "
                     "date_modified INTEGER, datetaken INTEGER, width INTEGER, height INTEGER, bucket_id INTEGER, "
                     "bucket_display_name TEXT, orientation INTEGER DEFAULT 0, description TEXT, "
                     "isprivate INTEGER DEFAULT 0, latitude REAL, longitude REAL, mini_thumb_magic INTEGER, "
                     "picasa_id TEXT, is_drm INTEGER DEFAULT 0)");

  // The media scanner: every image of the gallery folder that the table does not list yet.
  std::filesystem::path gallery = phone.Options().assetsFolder / "gallery";
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(gallery, ec)) {
    auto ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".jpg" || ext == ".jpeg" || ext == ".png")) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::string bucket = gallery.filename().string();
  auto bucketId = static_cast<std::int64_t>(std::hash<std::string>{}(gallery.string()) & 0x7fffffff);
  for (const auto& file : files) {
    auto absolute = std::filesystem::absolute(file).string();
    if (!provider->Db().Query("SELECT _id FROM images WHERE _data = ?", {absolute}).rows.empty()) continue;
    auto [width, height] = ImageSize(file);
    auto modified = std::chrono::duration_cast<std::chrono::seconds>(
                        std::filesystem::last_write_time(file, ec).time_since_epoch())
                        .count();
    auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::string mime = file.extension() == ".png" ? "image/png" : "image/jpeg";
    provider->Db().Run(
        "INSERT INTO images (_data, _size, _display_name, mime_type, title, date_added, date_modified, datetaken, "
        "width, height, bucket_id, bucket_display_name) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {absolute, static_cast<std::int64_t>(std::filesystem::file_size(file, ec)), file.filename().string(), mime,
         file.stem().string(), static_cast<std::int64_t>(now), static_cast<std::int64_t>(modified),
         static_cast<std::int64_t>(modified) * 1000, static_cast<std::int64_t>(width), static_cast<std::int64_t>(height),
         bucketId, bucket});
  }
  phone.Content().AddProvider(kMediaAuthority, provider);
}

}  // namespace phone
