#pragma once

namespace dirudu {

// Every registration of a layer's service with the layers below it, in one place; each function
// registers one layer's.
class Registrations {
public:
    // What the framework reaches of the Android layer.
    static void RegisterAndroid();
    // The glasses SDK's parts that rank above its core: the input system the session drives and
    // the phone screen provider the virtual displayer binds.
    static void RegisterSdk();
    // The UI kit's services that the framework reaches from below (texts by key, sound effects)
    // and the sound managers, which run from the start. Needs the running host.
    static void RegisterUiKit();
    // The built-in applications' services for the framework and the home shell: the country
    // service, the video player of the opening video, the older splash screen, and the browser's
    // window contents and module by name.
    static void RegisterApps();
    // The view templates and the two scenes of the start-up. Needs the running host.
    static void RegisterStartup();
    // What the framework asks of the home (its windows, icons and message dialogs, the close
    // step), the inbox the home frame reaches, and the modules of apps/ the home loads by name.
    static void RegisterHome();

    // Takes back what a stopped host's services must not leave to the next host of the process:
    // the phone screen provider, the country service, the opening video's player, the loading
    // scene's hooks, the modules by name and the home's services.
    static void Unregister();
};

}  // namespace dirudu
