// The resources' configuration and its locales: android.content.res.Configuration, android.os.LocaleList
// and java.util.Locale, each a snapshot taken when the configuration is asked for.
#include "phone/Phone.h"
#include "phone/Registrations.h"
#include "phone/app/LocaleSettings.h"

namespace phone {

namespace {

class LocaleObject : public PhoneObject {
 public:
  LocaleObject(const JavaClassInfo& cls, std::uint64_t phoneId, Locale locale)
      : PhoneObject(cls, phoneId), m_Locale(std::move(locale)) {}
  const Locale& Value() const { return m_Locale; }

 private:
  const Locale m_Locale;
};

// A Configuration and a LocaleList both hold the locales as they were when they were made.
class LocalesObject : public PhoneObject {
 public:
  LocalesObject(const JavaClassInfo& cls, std::uint64_t phoneId, std::vector<Locale> locales)
      : PhoneObject(cls, phoneId), m_Locales(std::move(locales)) {}
  const std::vector<Locale>& Locales() const { return m_Locales; }

 private:
  const std::vector<Locale> m_Locales;
};

}  // namespace

void RegisterLocaleClasses(ClassRegistry& r) {
  r.Define("android.content.res.Resources")
      .Method("getConfiguration", "()Landroid/content/res/Configuration;", [](JavaCall& c) {
        return JavaValue(c.phone().Make<LocalesObject>("android.content.res.Configuration", c.phone().Locales().Locales()));
      });

  r.Define("android.content.res.Configuration").Method("getLocales", "()Landroid/os/LocaleList;", [](JavaCall& c) {
    return JavaValue(c.phone().Make<LocalesObject>("android.os.LocaleList", c.Self<LocalesObject>().Locales()));
  });

  // As Android's: get answers null for an index outside the list.
  r.Define("android.os.LocaleList")
      .Method("size", "()I",
              [](JavaCall& c) { return JavaValue(static_cast<std::int32_t>(c.Self<LocalesObject>().Locales().size())); })
      .Method("get", "(I)Ljava/util/Locale;", [](JavaCall& c) {
        const auto& locales = c.Self<LocalesObject>().Locales();
        const int index = c.Int(0);
        if (index < 0 || index >= static_cast<int>(locales.size())) return JavaValue();
        return JavaValue(c.phone().Make<LocaleObject>("java.util.Locale", locales[static_cast<std::size_t>(index)]));
      });

  r.Define("java.util.Locale")
      .Method("getLanguage", "()Ljava/lang/String;", [](JavaCall& c) { return JavaValue(c.Self<LocaleObject>().Value().language); })
      .Method("getCountry", "()Ljava/lang/String;", [](JavaCall& c) { return JavaValue(c.Self<LocaleObject>().Value().country); })
      .Method("toLanguageTag", "()Ljava/lang/String;",
              [](JavaCall& c) { return JavaValue(c.Self<LocaleObject>().Value().ToLanguageTag()); });
}

}  // namespace phone
