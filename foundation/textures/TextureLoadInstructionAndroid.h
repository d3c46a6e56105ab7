#pragma once

#include <optional>
#include <string>

#include "foundation/dispatch/AndroidRunnableInstruction.h"
#include "foundation/textures/ITextureLoadInstruction.h"
#include "foundation/textures/TextureSize.h"
#include "phone/JavaObject.h"

namespace dirudu {

// A sampled decode of an image file by the Android side's bitmap helper, on the phone's
// background executor; the texture (RGBA, no mipmaps) is made on the main thread. Starts at once.
class TextureLoadInstructionAndroid : public AndroidRunnableInstruction<phone::JavaObject>,
                                      public ITextureLoadInstruction {
public:
    static constexpr const char* BITMAP_HELPER_CLASS = "ai.zelvo.android.toolkitsproxy.BitmapHelper";

    // A URI starting with "file://" is handed to the decoder with every "file://" removed.
    TextureLoadInstructionAndroid(std::string uri, TextureSize referenceSize, std::string cachePoolName);
    ~TextureLoadInstructionAndroid() override;

    const std::string& Uri() const override { return m_Uri; }
    const std::string& CachePoolName() const override { return m_CachePoolName; }
    SharedTexture Texture() override { return m_Texture; }
    bool keepWaiting() override { return KeepWaiting(); }
    // The failure to run the work when there was one, else "NotFound" when the decoder gave
    // nothing, else none.
    std::optional<std::string> Error() override;

    const std::string& PathName() const { return m_PathName; }
    TextureSize ReferenceSize() const { return m_ReferenceSize; }

private:
    void OnPostExecuteCallback();

    std::string m_Uri;
    std::string m_CachePoolName;
    SharedTexture m_Texture;
    std::string m_Error;
    std::string m_PathName;
    TextureSize m_ReferenceSize;
};

}  // namespace dirudu
