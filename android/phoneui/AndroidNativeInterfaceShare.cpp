// The facade's sharing: text and pictures through the system's chooser, e-mail, the store page.
#include <cctype>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "android/AndroidNativeInterface.h"
#include "engine/render/Texture2D.h"
#include "foundation/logging/ZVLogger.h"
#include "phone/JavaClass.h"

namespace dirudu {

namespace {

constexpr const char* kIntentClass = "android.content.Intent";

// Encodes in standard padded Base64: three bytes form a 24-bit group that is read as four six-bit
// indexes into the alphabet. The two bytes 0x4D 0x61 form 0x4D6100, whose indexes 19, 22 and 4
// give "TWE", and '=' fills the place of the missing third byte. Empty input gives an empty
// string.
std::string Base64(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Rounds up to whole groups, so appending does not reallocate: 4 bytes need (4 + 2) / 3 * 4 =
    // 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t b0 = bytes[i];
        const std::uint32_t b1 = i + 1 < bytes.size() ? bytes[i + 1] : 0;
        const std::uint32_t b2 = i + 2 < bytes.size() ? bytes[i + 2] : 0;
        const std::uint32_t group = (b0 << 16) | (b1 << 8) | b2;
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(group >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[group & 63] : '=';
    }
    return out;
}

// The common part of the share and mail intents; callers add the picture or the address. The
// subject is put in even when it is empty.
phone::JavaObject SendIntent(const std::string& action, const std::string& type, const std::string& text,
                             const std::string& subject) {
    phone::JavaObject intent = phone::JavaObject::New(kIntentClass);
    intent.Call<phone::JavaObject>("setAction", action);
    intent.Call<phone::JavaObject>("setType", type);
    intent.Call<phone::JavaObject>("putExtra", std::string("android.intent.extra.TEXT"), text);
    intent.Call<phone::JavaObject>("putExtra", std::string("android.intent.extra.SUBJECT"), subject);
    return intent;
}

// The wrapped intent makes Android show its list of apps under the given title, even if the user
// has a default app for the action.
void StartChooser(const phone::JavaObject& intent, const std::string& chooser) {
    phone::JavaObject picker = phone::JavaClass(kIntentClass).CallStatic<phone::JavaObject>("createChooser", intent, chooser);
    AndroidNativeInterface::CurrentActivity().Call("startActivity", picker);
}

}  // namespace

void AndroidNativeInterface::ShareText(const std::string& text, const std::string& subject, const std::string& chooser) {
    if (!IsAndroid()) return;
    StartChooser(SendIntent("android.intent.action.SEND", "text/plain", text, subject), chooser);
}

// Other apps get the picture by way of the phone's media store: the PNG is decoded to a Bitmap and
// inserted there, and the address that comes back is attached as the stream. Each share therefore
// adds a copy of the picture to the phone's gallery.
void AndroidNativeInterface::ShareImage(const std::string& text, const std::string& subject, const std::string& chooser,
                                        const engine::Ref<engine::Texture2D>& picture) {
    // Thrown before any Java call, so a missing picture leaves nothing behind on the phone.
    if (!picture) throw std::invalid_argument("ShareImage needs a picture");
    const std::string encoded = Base64(picture->EncodeToPNG());
    phone::JavaBytes data =
        phone::JavaClass("android.util.Base64").CallStatic<phone::JavaBytes>("decode", encoded, static_cast<std::int32_t>(0));
    // Read before the call below moves data away. Argument evaluation order is unspecified, so
    // data.size() written inside that call could see an emptied buffer.
    const auto length = static_cast<std::int32_t>(data.size());
    phone::JavaObject bitmap = phone::JavaClass("android.graphics.BitmapFactory")
                                   .CallStatic<phone::JavaObject>("decodeByteArray", std::move(data), static_cast<std::int32_t>(0), length);
    phone::JavaObject resolver = CurrentActivity().Call<phone::JavaObject>("getContentResolver");
    const std::string inserted = phone::JavaClass("android.provider.MediaStore$Images$Media")
                                     .CallStatic<std::string>("insertImage", resolver, bitmap, picture->name(), std::string());
    phone::JavaObject uri = phone::JavaClass("android.net.Uri").CallStatic<phone::JavaObject>("parse", inserted);
    phone::JavaObject intent = SendIntent("android.intent.action.SEND", "image/*", text, subject);
    intent.Call<phone::JavaObject>("putExtra", std::string("android.intent.extra.STREAM"), uri);
    StartChooser(intent, chooser);
}

void AndroidNativeInterface::SendEmail(const std::string& text, const std::string& subject, const std::string& email) {
    if (!IsAndroid()) return;
    phone::JavaObject intent = SendIntent("android.intent.action.SENDTO", "text/plain", text, subject);
    // In Android's Intent, setData clears the type that SendIntent set, so the mail app is found
    // by the mailto: address alone. The order matters: a setType after this would clear the
    // address.
    intent.Call<phone::JavaObject>("setData",
                                   phone::JavaClass("android.net.Uri").CallStatic<phone::JavaObject>("parse", "mailto:" + email));
    CurrentActivity().Call("startActivity", intent);
}

// Keeps letters, digits, '.', '_' and '-' and writes each other byte as % with two hex digits: a
// space, 0x20, becomes "%20". The market: form opens the store's app, the https form its web page.
std::string AndroidNativeInterface::GooglePlayUrl(const std::string& packageName, bool android) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string id;
    // Unsigned matters here: a negative value is undefined for isalnum, and for bytes from 0x80 up
    // a signed shift would give a negative index into kHex.
    for (const unsigned char c : packageName) {
        if (std::isalnum(c) || c == '.' || c == '_' || c == '-') {
            id += static_cast<char>(c);
        } else {
            id += '%';
            id += kHex[c >> 4];
            id += kHex[c & 0x0F];
        }
    }
    return (android ? "market://details?id=" : "https://play.google.com/store/apps/details?id=") + id;
}

// On Android the engine opens an address as a view intent of it.
void AndroidNativeInterface::OpenGooglePlay(const std::string& packageName) {
    // Off Android nothing is opened; the web address is only logged.
    if (!IsAndroid()) {
        ZVLogger::Info("[AndroidNativeInterface] OpenGooglePlay: " + GooglePlayUrl(packageName, false));
        return;
    }
    phone::JavaObject uri =
        phone::JavaClass("android.net.Uri").CallStatic<phone::JavaObject>("parse", GooglePlayUrl(packageName, true));
    CurrentActivity().Call("startActivity", phone::JavaObject::New(kIntentClass, std::string("android.intent.action.VIEW"), uri));
}

}  // namespace dirudu
