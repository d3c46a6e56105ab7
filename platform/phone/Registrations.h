#pragma once
// The registration of each group of the phone's Java classes.
#include <filesystem>

namespace phone {

class ClassRegistry;
class Phone;

void RegisterLangClasses(ClassRegistry& registry);      // java.lang, java.io, java.util
void RegisterOsClasses(ClassRegistry& registry);        // android.os, threads, vibrator, display
void RegisterContentClasses(ClassRegistry& registry);   // Uri, ContentValues, Cursor, ContentResolver, Intent, Bundle
void RegisterAppClasses(ClassRegistry& registry);       // Activity, Resources, PackageManager, MediaStore, player
void RegisterLocaleClasses(ClassRegistry& registry);    // the resources' Configuration, LocaleList, Locale
void RegisterToolkitClasses(ClassRegistry& registry);   // ai.zelvo.android.toolkitsproxy
void RegisterSqliteClasses(ClassRegistry& registry);    // SQLiteOpenHelperW and SQLiteDatabase
void RegisterBitmapClasses(ClassRegistry& registry);    // BitmapHelper
void RegisterCompanionClasses(ClassRegistry& registry);  // settings helper, analytics, account, icons, SMS
void RegisterSdkClasses(ClassRegistry& registry);        // controller views, scanner, permissions
void RegisterHomeAppClasses(ClassRegistry& registry);    // application manager, package extension, intent receiver, log
void RegisterLaunchClasses(ClassRegistry& registry);     // the launch service, its app records and displays
void RegisterSystemClasses(ClassRegistry& registry);     // Build, Settings, system services, views
void RegisterSystemBridgeClasses(ClassRegistry& registry);  // network, MMS, notifications, gallery, displays, swivel, sounds
void RegisterProtectSessionClasses(ClassRegistry& registry);  // the protected-content session
void RegisterGraphicsClasses(ClassRegistry& registry);  // Bitmap and BitmapFactory
void RegisterDialogClasses(ClassRegistry& registry);  // alert and progress dialogs, Base64, the media store insert
void RegisterWebClasses(ClassRegistry& registry);  // the web display service, its displays and page control
void RegisterGalleryClasses(ClassRegistry& registry);  // the gallery helper package over the media store
void RegisterAudioTrackClasses(ClassRegistry& registry);  // the PCM audio track of the other users' sound
void RegisterVideoPlayerClasses(ClassRegistry& registry);  // the video player that draws into a surface
void RegisterWebViewContainerClasses(ClassRegistry& registry);
void RegisterApkInstallerClasses(ClassRegistry& registry);  // the home's package installer and its callback  // the home's web-view containers, surfaces, GL helper

// Scans the gallery into the media store and adds its provider.
void StartMediaStore(Phone& phone);
// Adds a picture file to the media store (once) and tells its observers; false for a file that is no image.
bool InsertGalleryPicture(Phone& phone, const std::filesystem::path& picture);

class IntentObject;
// A started share chooser, e-mail or store intent is shown as a sheet on the phone's screen.
void ShowIntentSheet(Phone& phone, IntentObject& intent);

}  // namespace phone
