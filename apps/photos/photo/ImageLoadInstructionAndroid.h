#pragma once

#include <memory>
#include <optional>
#include <string>

#include "apps/photos/photo/ImageLoadInstruction.h"
#include "foundation/dispatch/AndroidRunnableInstruction.h"
#include "phone/JavaObject.h"

namespace dirudu::photo {

// A picture decoded by the phone's gallery on AsyncTask's thread pool (a photo's bitmap, a
// video's thumbnail frame), made into an RGBA texture with mipmaps, bilinear and clamped, on the main
// thread. A picture the phone cannot give ends the load with "NotFound" and no texture.
class ImageLoadInstructionAndroid : public ImageLoadInstruction {
public:
    ImageLoadInstructionAndroid(bool isImage, std::string uri, int width, int height, std::string cacheName);
    ~ImageLoadInstructionAndroid() override;

    void Start() override;
    bool keepWaiting() override;
    // The failure to run the decode when there was one, else "NotFound" or a refused bitmap, else none.
    std::optional<std::string> Error() const;

    bool IsImage() const { return m_IsImage; }
    int RequestedWidth() const { return m_Width; }
    int RequestedHeight() const { return m_Height; }

private:
    void OnPostExecuteCallback();

    std::string m_Error;
    std::unique_ptr<AndroidRunnableInstruction<phone::JavaObject>> m_Request;
    int m_Width;
    int m_Height;
    bool m_IsImage;
};

}  // namespace dirudu::photo
