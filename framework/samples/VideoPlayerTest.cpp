#include "framework/samples/VideoPlayerTest.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppWindows.h"

namespace dirudu {

void VideoPlayerTest::Start() {
    const AppInfo info(APPType::MRWidget, "Video Player", kPackageName, {}, "@Unknown", 0, 0, "");
    AppWindows::Open(info, engine::Vector3(0.0f, 0.0f, 3.25f), engine::Quaternion::identity, true);
}

}  // namespace dirudu
