#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

// A member's head picture on a raw image, counted as one use in the texture factory while it shows.
class HeadPicture {
public:
    // Shows the picture at the address: at once when the factory holds it, else once loaded, while the
    // owner still lives. The picture shown before gives its use back.
    void Show(const engine::Ref<engine::Component>& owner, const engine::Ref<engine::RawImage>& image, const std::string& url);
    void Release();
    // The address of the picture counted in the factory; empty when none.
    const std::string& Url() const { return m_Url; }

private:
    void Put(const engine::Ref<engine::RawImage>& image, const std::string& url);

    std::string m_Url;
};

}  // namespace dirudu
