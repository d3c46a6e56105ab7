/*
 * Enters the developer tools' templates in one call, so that they can later be made by key.
 */
#include "devtools/debug/DebugToolTemplates.h"

#include "devtools/debug/DebugSettingPageView.h"
#include "devtools/debug/GlassesInfoView.h"
#include "devtools/debug/GlassesStatusPreview.h"
#include "devtools/debug/Slam3dofTest.h"
#include "devtools/debug/TestsAroundZVSDK.h"
#include "devtools/debug/UnlockView.h"
#include "home/shell/statusbar/DeveloperTestHooks.h"

namespace dirudu {

void DebugToolTemplates::Register() {
    UnlockView::RegisterTemplate();
    DebugSettingPageView::RegisterTemplate();
    GlassesInfoView::RegisterTemplate();
    GlassesStatusPreview::RegisterTemplate();
    Slam3dofTest::RegisterTemplate();
    // Passes the address of Init without calling it; the hooks start when the status bar's entry
    // runs them.
    DeveloperTestHooks::Register(&TestsAroundZVSDK::Init);
}

}  // namespace dirudu
