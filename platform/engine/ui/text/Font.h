#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/text/FontStyle.h"

namespace engine {

class FontFace;

// A font family found by name in the font list of the assets (fonts/fonts.json), with its style
// variants. Characters a family lacks are taken from its fallback names, then from the list's
// global fallbacks (Latin, then CJK).
class Font : public Object {
public:
    // The family of a name or alias ("DejaVuSans", "Arial", ...), shared by everything that
    // loads it while the host runs; empty when the name is unknown or none of its files opens.
    static Ref<Font> Load(const std::string& name);
    // The list's default family, used by texts without a font.
    static Ref<Font> GetDefault();
    static std::vector<std::string> GetInstalledFontNames();

    Font(std::string name, const std::shared_ptr<FontFace> faces[4]);
    ~Font() override;

    // Further families searched before the global fallbacks.
    const std::vector<std::string>& fontNames() const { return m_FontNames; }
    void SetFontNames(std::vector<std::string> names) { m_FontNames = std::move(names); }
    // Nominal size used by a text whose size is 0.
    int fontSize() const { return 14; }

    bool HasCharacter(char32_t c) const;
    // The face that draws c in the given style: the family's own (the regular face when the
    // style has no file of its own), else the first fallback that has it, else the family's
    // regular face (which draws its missing-glyph box).
    FontFace* FaceFor(char32_t c, FontStyle style) const;
    FontFace* PrimaryFace(FontStyle style) const;

private:
    std::vector<std::string> m_FontNames;
    std::shared_ptr<FontFace> m_Faces[4]; // indexed by FontStyle
};

} // namespace engine
