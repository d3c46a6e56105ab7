/*
 * Turns a UTF-8 string and its settings into positioned glyphs, per-character cursors and line
 * records. Generate decodes the text, BuildItems gives each code point its style, face and
 * advance, BreakLines cuts the items into lines, and Generate then truncates, aligns and emits
 * them. Items, characters and lines all use code point indices of the source, so tag characters
 * stay in place as invisible items instead of being removed. The result lives in the generator's
 * members and is kept until a call with other text or settings replaces it. Both preferred-size
 * queries go through that same storage.
 */
#include "engine/ui/text/TextGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text/Font.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/Utf8.h"

namespace engine {

// Populate relies on this to decide whether its last layout can be reused, so a setting that
// affects layout has to be compared here or a change to it would return stale results. Floats are
// compared exactly; a NaN in one of them makes the settings unequal even to themselves and forces
// a new layout on each call.
bool TextGenerationSettings::operator==(const TextGenerationSettings& o) const
{
    return font == o.font && color == o.color && fontSize == o.fontSize && lineSpacing == o.lineSpacing &&
           richText == o.richText && fontStyle == o.fontStyle && textAnchor == o.textAnchor &&
           verticalOverflow == o.verticalOverflow && horizontalOverflow == o.horizontalOverflow &&
           generationExtents.x == o.generationExtents.x && generationExtents.y == o.generationExtents.y &&
           pivot.x == o.pivot.x && pivot.y == o.pivot.y;
}

namespace {

// Slack for the width and height comparisons, so that rounding in a sum of advances or line
// heights does not wrap or cut text that exactly fills its rectangle.
constexpr float kFitEpsilon = 0.001f;

// The no-break space U+00A0 is left out on purpose of breaking: it then counts as ink, offers no
// break opportunity and is not dropped from the measured end of a line.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
bool IsNewline(char32_t c) { return c == U'\n'; }
bool IsZeroWidthControl(char32_t c) { return c == U'\r' || c == 0x200B || c == 0xFEFF; }

// Scripts whose words run together and break between any two characters.
bool IsCJK(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Closing punctuation and small kana never start a line; opening brackets never end one.
bool NoLineStart(char32_t c)
{
    static const std::u32string set = U",.!?;:)]}%、。，．：；？！）］｝〉》」』】〕〗〙…‥ー々ゝゞぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ・";
    return set.find(c) != std::u32string::npos;
}

bool NoLineEnd(char32_t c)
{
    static const std::u32string set = U"([{（［｛〈《「『【〔〖〘";
    return set.find(c) != std::u32string::npos;
}

// Code points that shape one glyph per character without kerning in the supported fonts;
// anything else (combining marks, complex scripts) goes through HarfBuzz.
bool IsSimple(char32_t c)
{
    return c < 0x0300 || (c >= 0x0370 && c < 0x0483) || (c >= 0x048A && c < 0x0590) ||
           (c >= 0x1E00 && c < 0x2DE0) || (c >= 0x2E00 && c < 0x302A) || (c >= 0x3030 && c < 0x3099) ||
           (c >= 0x309B && c < 0xA000) || (c >= 0xAC00 && c < 0xD7B0) || (c >= 0xF900 && c < 0xFB00) ||
           (c >= 0xFE30 && c < 0xFE70) || (c >= 0xFF00 && c < 0xFFF0) || (c >= 0x1F000 && c < 0x1FB00) ||
           (c >= 0x20000 && c < 0x40000);
}

// Accepts '#' followed by 3, 4, 6 or 8 digits; without alpha digits the colour is opaque. The
// output is written only on success, which lets ParseTag try one colour format after another on
// the same variable.
bool ParseHexColor(std::u32string_view v, Color& out)
{
    if (v.empty() || v[0] != U'#' || (v.size() != 7 && v.size() != 9 && v.size() != 4 && v.size() != 5))
        return false;
    auto hex = [](char32_t ch) -> int {
        if (ch >= U'0' && ch <= U'9')
            return static_cast<int>(ch - U'0');
        if (ch >= U'a' && ch <= U'f')
            return static_cast<int>(ch - U'a') + 10;
        if (ch >= U'A' && ch <= U'F')
            return static_cast<int>(ch - U'A') + 10;
        return -1;
    };
    int channels[4] = {255, 255, 255, 255};
    // Sizes include the '#': "#f80" has size 4, giving 3 one-digit channels, while "#ff8800ff" has
    // size 9, giving 4 two-digit ones.
    const bool shortForm = v.size() <= 5;
    const size_t count = shortForm ? v.size() - 1 : (v.size() - 1) / 2;
    for (size_t k = 0; k < count; ++k) {
        int value = 0;
        if (shortForm) {
            int h = hex(v[1 + k]);
            if (h < 0)
                return false;
            // Multiplying by 17 repeats the digit: 8 becomes 136, the same as hex 88, and 15
            // becomes 255.
            value = h * 17;
        } else {
            int hi = hex(v[1 + 2 * k]);
            int lo = hex(v[2 + 2 * k]);
            if (hi < 0 || lo < 0)
                return false;
            value = hi * 16 + lo;
        }
        channels[k] = value;
    }
    out = Color(channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f);
    return true;
}

// The same digits without the '#' (six or eight), as the application's texts write them.
bool ParseBareHexColor(std::u32string_view v, Color& out)
{
    // The three and four digit forms are not accepted without '#', so "f80" goes on to the colour
    // names and fails there.
    if (v.size() != 6 && v.size() != 8)
        return false;
    std::u32string prefixed = U"#";
    prefixed += v;
    return ParseHexColor(prefixed, out);
}

bool ParseNamedColor(std::u32string_view v, Color& out)
{
    struct Named {
        const char32_t* name;
        const char32_t* hex;
    };
    static const Named names[] = {
        {U"aqua", U"#00ffff"},    {U"black", U"#000000"},  {U"blue", U"#0000ff"},      {U"brown", U"#a52a2a"},
        {U"cyan", U"#00ffff"},    {U"darkblue", U"#0000a0"}, {U"fuchsia", U"#ff00ff"}, {U"green", U"#008000"},
        {U"grey", U"#808080"},    {U"lightblue", U"#add8e6"}, {U"lime", U"#00ff00"},   {U"magenta", U"#ff00ff"},
        {U"maroon", U"#800000"},  {U"navy", U"#000080"},   {U"olive", U"#808000"},     {U"orange", U"#ffa500"},
        {U"purple", U"#800080"},  {U"red", U"#ff0000"},    {U"silver", U"#c0c0c0"},    {U"teal", U"#008080"},
        {U"white", U"#ffffff"},   {U"yellow", U"#ffff00"},
    };
    // The comparison is exact and case-sensitive: "red" matches, "Red" does not, and its tag then
    // stays visible as text.
    for (const auto& n : names)
        if (v == n.name)
            return ParseHexColor(n.hex, out);
    return false;
}

enum class TagKind { Bold, Italic, Size, Color, Material };

struct Tag {
    size_t start = 0; // first code point of the tag
    size_t end = 0;   // one past '>'
    TagKind kind = TagKind::Bold;
    bool closing = false;
    float size = 0.0f;
    Color color;
    bool matched = false;
    size_t partner = 0;
};

// Strips one pair of matching quotes. A value with a quote on one side only, or with two different
// ones, comes back unchanged and then fails as a size or colour.
std::u32string_view Unquote(std::u32string_view v)
{
    if (v.size() >= 2 && (v.front() == U'"' || v.front() == U'\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Recognises one tag body (between '<' and '>'); false for anything else, which then
// shows as plain text.
bool ParseTag(std::u32string_view body, Tag& tag)
{
    tag.closing = !body.empty() && body[0] == U'/';
    if (tag.closing) {
        body.remove_prefix(1);
        if (body == U"b")
            tag.kind = TagKind::Bold;
        else if (body == U"i")
            tag.kind = TagKind::Italic;
        else if (body == U"size")
            tag.kind = TagKind::Size;
        else if (body == U"color")
            tag.kind = TagKind::Color;
        else if (body == U"material")
            tag.kind = TagKind::Material;
        else
            return false;
        return true;
    }
    if (body == U"b") {
        tag.kind = TagKind::Bold;
        return true;
    }
    if (body == U"i") {
        tag.kind = TagKind::Italic;
        return true;
    }
    auto eq = body.find(U'=');
    if (eq == std::u32string_view::npos)
        return false;
    auto name = body.substr(0, eq);
    auto value = Unquote(body.substr(eq + 1));
    if (name == U"size") {
        // At most six digits keeps the value at 999999 or below, so the sum cannot overflow an
        // int. Signs, decimals and units fail the digit test, and zero is rejected after the loop.
        if (value.empty() || value.size() > 6)
            return false;
        int n = 0;
        for (char32_t c : value) {
            if (c < U'0' || c > U'9')
                return false;
            n = n * 10 + static_cast<int>(c - U'0');
        }
        if (n <= 0)
            return false;
        tag.kind = TagKind::Size;
        tag.size = static_cast<float>(n);
        return true;
    }
    if (name == U"color") {
        tag.kind = TagKind::Color;
        return ParseHexColor(value, tag.color) || ParseBareHexColor(value, tag.color) ||
               ParseNamedColor(value, tag.color);
    }
    if (name == U"material") {
        tag.kind = TagKind::Material;
        return true;
    }
    return false;
}

// Finds the well-nested tag pairs; an unclosed or crossed tag stays literal text.
std::vector<Tag> FindTags(const std::u32string& cps)
{
    // Works in two passes: the first collects everything that parses as a tag, the second pairs
    // openings with closings on a stack. Only paired tags are returned, still in text order, which
    // BuildItems needs because it walks them alongside the characters.
    std::vector<Tag> tags;
    for (size_t i = 0; i < cps.size(); ++i) {
        if (cps[i] != U'<')
            continue;
        size_t close = cps.find(U'>', i + 1);
        // With no '>' after this point, no later '<' can be closed either, so the search ends
        // here.
        if (close == std::u32string::npos)
            break;
        Tag tag;
        tag.start = i;
        tag.end = close + 1;
        // On failure the scan resumes at the next character, not after the '>'. In "a < <b>x</b>"
        // the first '<' yields the body " <b", which is rejected, and the real tag is still found
        // at the second '<'.
        if (ParseTag(std::u32string_view(cps).substr(i + 1, close - i - 1), tag)) {
            tags.push_back(tag);
            i = close;
        }
    }
    std::vector<size_t> stack;
    for (size_t t = 0; t < tags.size(); ++t) {
        if (!tags[t].closing) {
            stack.push_back(t);
            continue;
        }
        // A closing tag pairs only with the innermost open one. In "<b><i>x</b></i>" the </b>
        // meets an open i and stays unmatched, then </i> pairs with <i>; the result is italic text
        // with a literal <b> and </b>.
        if (!stack.empty() && tags[stack.back()].kind == tags[t].kind) {
            size_t open = stack.back();
            stack.pop_back();
            tags[open].matched = tags[t].matched = true;
            tags[open].partner = t;
            tags[t].partner = open;
        }
    }
    std::vector<Tag> matched;
    for (const auto& t : tags)
        if (t.matched)
            matched.push_back(t);
    return matched;
}

// Layout state of one source code point. The items vector has the same length and indices as the
// decoded text, so an item index can be used directly as a character index.
struct Item {
    char32_t cp = 0;
    bool visible = true; // false inside a tag
    float advance = 0.0f;
    float size = 0.0f;
    FontStyle style = FontStyle::Normal;
    Color color;
    FontFace* face = nullptr;
    uint32_t glyph = 0;
    int shapedFirst = -1; // glyphs of a shaped run that belong to this item
    int shapedCount = 0;
};

// A shaped glyph already scaled from font units to layout units, so it can be placed without going
// back to its face.
struct ShapedOut {
    uint32_t glyph;
    float advance;
    float offsetX;
    float offsetY;
};

// Half-open range of items. Each line starts where the previous one ended, and tag characters and
// newlines belong to a line too, so the ranges cover the text without gaps.
struct LineBuild {
    size_t start = 0;
    size_t end = 0;
    float width = 0.0f;
    float height = 0.0f;
    float ascent = 0.0f;
};

struct Layout {
    std::vector<Item> items;
    std::vector<ShapedOut> shaped;
    std::vector<LineBuild> lines;
};

// Builds the enum from its bit values: bold gives 1, italic gives 2, both give 3.
FontStyle Combine(bool bold, bool italic)
{
    return static_cast<FontStyle>((bold ? 1 : 0) | (italic ? 2 : 0));
}

// First resolves tags into per-item style, size and colour with a nominal advance, then replaces
// the advances of runs that need shaping. The second pass must come last, since it groups items by
// the face, size and style found in the first.
void BuildItems(const std::u32string& cps, const TextGenerationSettings& s, const Font& font, Layout& out)
{
    out.items.assign(cps.size(), Item{});
    const float baseSize = static_cast<float>(s.fontSize > 0 ? s.fontSize : font.fontSize());
    const bool baseBold = s.fontStyle == FontStyle::Bold || s.fontStyle == FontStyle::BoldAndItalic;
    const bool baseItalic = s.fontStyle == FontStyle::Italic || s.fontStyle == FontStyle::BoldAndItalic;

    std::vector<Tag> tags;
    if (s.richText)
        tags = FindTags(cps);

    int boldDepth = 0;
    int italicDepth = 0;
    // The bottom entries hold the settings' own values and are never popped, because the tags
    // handed over here are properly nested pairs. Depth counters suffice for bold and italic,
    // where nested tags of one kind add nothing.
    std::vector<float> sizes{baseSize};
    std::vector<Color> colors{s.color};
    size_t nextTag = 0;
    for (size_t i = 0; i < cps.size(); ++i) {
        // A loop instead of a single test, since tags may follow one another directly, as in
        // "<b><i>". Each round moves i past one tag, and the next may start right there.
        while (nextTag < tags.size() && tags[nextTag].start == i) {
            const Tag& t = tags[nextTag];
            switch (t.kind) {
            case TagKind::Bold: boldDepth += t.closing ? -1 : 1; break;
            case TagKind::Italic: italicDepth += t.closing ? -1 : 1; break;
            case TagKind::Size:
                if (t.closing)
                    sizes.pop_back();
                else
                    sizes.push_back(t.size);
                break;
            case TagKind::Color:
                if (t.closing)
                    colors.pop_back();
                else
                    colors.push_back(Color(t.color.r * s.color.r, t.color.g * s.color.g, t.color.b * s.color.b,
                                           t.color.a * s.color.a));
                break;
            // Material tags are recognised, so they are hidden from the text, but they change
            // nothing in the layout.
            case TagKind::Material: break;
            }
            for (size_t k = t.start; k < t.end; ++k) {
                out.items[k].cp = cps[k];
                out.items[k].visible = false;
            }
            i = t.end;
            ++nextTag;
        }
        // Text that ends in a tag leaves i one past the last item.
        if (i >= cps.size())
            break;
        Item& it = out.items[i];
        it.cp = cps[i];
        it.size = sizes.back();
        it.style = Combine(baseBold || boldDepth > 0, baseItalic || italicDepth > 0);
        it.color = colors.back();
        // These characters get no glyph and no advance, but they do get a face, so that a line
        // holding only a newline takes its height from the style and size in force there.
        if (IsNewline(it.cp) || IsZeroWidthControl(it.cp)) {
            it.face = font.PrimaryFace(it.style);
            continue;
        }
        char32_t measured = it.cp == U'\t' ? U' ' : it.cp;
        it.face = font.FaceFor(measured, it.style);
        const FontFace::Glyph& g = it.face->GetGlyph(measured);
        it.glyph = g.index;
        // Font units to layout units: an advance of 600 in a face with 1000 units per em at size
        // 20 gives 12.
        it.advance = static_cast<float>(g.advance) * it.size / static_cast<float>(it.face->UnitsPerEm());
    }

    // Shape runs that need more than one-glyph-per-character advances.
    std::vector<FontFace::ShapedGlyph> shaped;
    size_t i = 0;
    while (i < out.items.size()) {
        const Item& first = out.items[i];
        if (!first.visible || first.face == nullptr || IsNewline(first.cp) || IsZeroWidthControl(first.cp)) {
            ++i;
            continue;
        }
        // Extends the run while face, size and style stay the same. Tags end a run as well,
        // because their items are invisible, so even a colour change splits the shaping. A single
        // character that is not simple sends the whole run through Shape.
        size_t j = i;
        bool complex = false;
        while (j < out.items.size()) {
            const Item& it = out.items[j];
            if (!it.visible || IsNewline(it.cp) || IsZeroWidthControl(it.cp) || it.face != first.face ||
                it.size != first.size || it.style != first.style)
                break;
            complex = complex || !IsSimple(it.cp);
            ++j;
        }
        if (complex) {
            std::u32string run;
            for (size_t k = i; k < j; ++k)
                run.push_back(out.items[k].cp);
            first.face->Shape(run.data(), run.size(), shaped);
            const float scale = first.size / static_cast<float>(first.face->UnitsPerEm());
            for (size_t k = i; k < j; ++k) {
                out.items[k].advance = 0.0f;
                out.items[k].shapedFirst = -1;
                out.items[k].shapedCount = 0;
            }
            for (const auto& g : shaped) {
                // Clusters count from the start of the run, hence the added i. The clamp keeps an
                // index past the run on its last item. Storing a first index and a count works as
                // long as the glyphs of one character are adjacent in the shaper's output.
                Item& owner = out.items[i + std::min<size_t>(g.cluster, j - i - 1)];
                if (owner.shapedFirst < 0)
                    owner.shapedFirst = static_cast<int>(out.shaped.size());
                ++owner.shapedCount;
                // One character may own several glyphs, such as a base and its mark; its advance
                // is the sum of theirs, so line breaking and cursors see the shaped width.
                owner.advance += static_cast<float>(g.advance) * scale;
                out.shaped.push_back({g.index, static_cast<float>(g.advance) * scale,
                                      static_cast<float>(g.offsetX) * scale, static_cast<float>(g.offsetY) * scale});
            }
        }
        i = j;
    }
}

// Looks back past tag characters, so that a break opportunity does not depend on markup between
// two letters. Returns SIZE_MAX when nothing visible precedes i on the line.
size_t PrevVisible(const std::vector<Item>& items, size_t i, size_t lineStart)
{
    while (i > lineStart) {
        --i;
        if (items[i].visible)
            return i;
    }
    return SIZE_MAX;
}

// Forbids a break before a space, so a group of spaces stays at the end of the line and the next
// line starts with the following word. Between other characters a break needs CJK on at least one
// side and must respect the punctuation rules of both.
bool CanBreakBefore(const std::vector<Item>& items, size_t i, size_t lineStart)
{
    size_t p = PrevVisible(items, i, lineStart);
    if (p == SIZE_MAX)
        return false;
    char32_t prev = items[p].cp;
    char32_t cur = items[i].cp;
    if (IsSpace(cur))
        return false;
    if (IsSpace(prev))
        return true;
    if ((IsCJK(cur) || IsCJK(prev)) && !NoLineStart(cur) && !NoLineEnd(prev))
        return true;
    return false;
}

// Computes the width without trailing spaces and takes height and ascent from the largest face and
// size on the line. A single big character therefore raises its whole line.
void MeasureLine(const Layout& layout, LineBuild& line, const Font& font, float baseSize)
{
    float width = 0.0f;
    float trailing = 0.0f;
    bool any = false;
    for (size_t k = line.start; k < line.end; ++k) {
        const Item& it = layout.items[k];
        if (!it.visible)
            continue;
        if (IsSpace(it.cp) || IsNewline(it.cp)) {
            // Space advances are held back and join the width only when ink follows. With advances
            // of 10, "ab cd " measures 50, not 60.
            trailing += it.advance;
        } else {
            width += trailing + it.advance;
            trailing = 0.0f;
        }
        if (it.face != nullptr) {
            const float scale = it.size / static_cast<float>(it.face->UnitsPerEm());
            line.height = std::max(line.height, static_cast<float>(it.face->LineHeight()) * scale);
            line.ascent = std::max(line.ascent, static_cast<float>(it.face->Ascender()) * scale);
            any = true;
        }
    }
    // Reached when the line has no visible item, as after a final newline or in an empty text; the
    // base font then supplies a height so the cursor still has a line to stand on.
    if (!any) {
        FontFace* face = font.PrimaryFace(FontStyle::Normal);
        const float scale = baseSize / static_cast<float>(face->UnitsPerEm());
        line.height = static_cast<float>(face->LineHeight()) * scale;
        line.ascent = static_cast<float>(face->Ascender()) * scale;
    }
    line.width = width;
}

// Greedy breaking: items are added until one does not fit, then the line is cut at the last
// opportunity. At least one line results, even for empty text, and a final newline yields an empty
// line after it.
void BreakLines(Layout& layout, float maxWidth, bool wrap, const Font& font, float baseSize)
{
    auto& items = layout.items;
    layout.lines.clear();
    size_t lineStart = 0;
    float x = 0.0f;
    bool lineHasInk = false;
    size_t lastBreak = SIZE_MAX;
    auto finish = [&](size_t end) {
        LineBuild line;
        line.start = lineStart;
        line.end = end;
        MeasureLine(layout, line, font, baseSize);
        layout.lines.push_back(line);
        lineStart = end;
    };
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        if (!it.visible)
            continue;
        if (IsNewline(it.cp)) {
            // The newline stays on the line it ends, so the next line starts at the character
            // after it.
            finish(i + 1);
            x = 0.0f;
            lineHasInk = false;
            lastBreak = SIZE_MAX;
            continue;
        }
        if (wrap && i > lineStart && CanBreakBefore(items, i, lineStart))
            lastBreak = i;
        // With a width of 50 and advances of 10, "abc def" overflows at 'e' (50 + 10). The last
        // opportunity is 'd' at index 4, so the line becomes "abc " and 'd' is carried over.
        // Without an opportunity the cut falls right before the current character. Requiring ink
        // keeps a character wider than the rectangle from producing empty lines, and spaces may
        // hang past the edge.
        if (wrap && lineHasInk && !IsSpace(it.cp) && x + it.advance > maxWidth + kFitEpsilon) {
            size_t newStart = (lastBreak != SIZE_MAX && lastBreak > lineStart) ? lastBreak : i;
            finish(newStart);
            x = 0.0f;
            lineHasInk = false;
            // Items between the cut and the current one already belong to the new line, so their
            // advances are counted again from zero.
            for (size_t k = newStart; k < i; ++k) {
                if (!items[k].visible)
                    continue;
                x += items[k].advance;
                lineHasInk = lineHasInk || !IsSpace(items[k].cp);
            }
            lastBreak = SIZE_MAX;
        }
        x += it.advance;
        lineHasInk = lineHasInk || !IsSpace(it.cp);
    }
    // The last line, also the empty one after a final newline.
    if (lineStart < items.size() || layout.lines.empty() || IsNewline(items.back().cp))
        finish(items.size());
}

// Spacing applies between lines but not below the last: two lines of height 20 at spacing 1.5 take
// 30 + 20 = 50.
float BlockHeight(const std::vector<LineBuild>& lines, size_t count, float spacing)
{
    float h = 0.0f;
    for (size_t k = 0; k < count; ++k)
        h += k + 1 < count ? lines[k].height * spacing : lines[k].height;
    return h;
}

} // namespace

// Makes the next Populate lay out again even for equal input. This covers changes the comparison
// cannot see, such as a different default font when the settings name none.
void TextGenerator::Invalidate() { m_Valid = false; }

bool TextGenerator::Populate(const std::string& text, const TextGenerationSettings& settings)
{
    if (m_Valid && text == m_LastText && settings == m_LastSettings)
        return true;
    Generate(text, settings);
    m_LastText = text;
    m_LastSettings = settings;
    m_Valid = true;
    return true;
}

// Runs a full layout with changed settings into the shared members, so characters, lines and
// glyphs describe the unwrapped text afterwards. Call Populate with the real settings again before
// reading them. A zero width extent also switches wrapping off in Generate.
float TextGenerator::GetPreferredWidth(const std::string& text, const TextGenerationSettings& settings)
{
    TextGenerationSettings s = settings;
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.generationExtents = Vector2(0.0f, 0.0f);
    Populate(text, s);
    return m_PreferredWidth;
}

// Keeps the width and wrap mode but drops truncation. It replaces the stored layout whenever the
// adjusted settings differ from the last ones.
float TextGenerator::GetPreferredHeight(const std::string& text, const TextGenerationSettings& settings)
{
    TextGenerationSettings s = settings;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    Populate(text, s);
    return m_PreferredHeight;
}

void TextGenerator::Generate(const std::string& text, const TextGenerationSettings& s)
{
    m_Characters.clear();
    m_Lines.clear();
    m_Glyphs.clear();
    m_RectExtents = engine::Rect();
    m_PreferredWidth = 0.0f;
    m_PreferredHeight = 0.0f;

    const std::u32string cps = utf8::Decode(text);
    m_CharacterCount = static_cast<int>(cps.size());
    m_CharacterCountVisible = 0;
    Ref<Font> font = s.font ? s.font : Font::GetDefault();
    if (!font) {
        // Without a font there are no lines or glyphs, but the character list keeps its size of
        // one entry per code point plus one, so indexing by character still works.
        m_Characters.resize(cps.size() + 1);
        return;
    }
    const float baseSize = static_cast<float>(s.fontSize > 0 ? s.fontSize : font->fontSize());
    const float spacing = s.lineSpacing;
    const float width = s.generationExtents.x;
    const float height = s.generationExtents.y;
    // A width of zero or less means unlimited here, not a break after each character.
    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap && width > 0.0f;

    Layout layout;
    BuildItems(cps, s, *font, layout);
    BreakLines(layout, width, wrap, *font, baseSize);

    for (const auto& line : layout.lines)
        m_PreferredWidth = std::max(m_PreferredWidth, line.width);
    // Taken from all lines before truncation, so the preferred height can exceed the height of the
    // visible bounds.
    m_PreferredHeight = BlockHeight(layout.lines, layout.lines.size(), spacing);

    size_t visibleLines = layout.lines.size();
    // Only whole lines are shown: at height 45 with lines of 20 and spacing 1, two fit (40) and
    // the third (60) is cut. If the first line is too tall, nothing is shown.
    if (s.verticalOverflow == VerticalWrapMode::Truncate) {
        visibleLines = 0;
        while (visibleLines < layout.lines.size() &&
               BlockHeight(layout.lines, visibleLines + 1, spacing) <= height + kFitEpsilon)
            ++visibleLines;
    }
    m_CharacterCountVisible =
        visibleLines == layout.lines.size() ? m_CharacterCount : static_cast<int>(layout.lines[visibleLines].start);

    // The anchor value is read as row * 3 + column: 5 gives row 1 and column 2, which is middle
    // right.
    const int anchor = static_cast<int>(s.textAnchor);
    const int column = anchor % 3;
    const int row = anchor / 3;
    // The pivot is the origin and y points up. For a 200 by 100 rectangle with pivot (0.5, 0.5),
    // left is -100 and top is 50; a middle-aligned block of height 40 then starts at y = 20.
    const float left = -s.pivot.x * width;
    const float top = (1.0f - s.pivot.y) * height;
    const float block = BlockHeight(layout.lines, visibleLines, spacing);
    float y = top - (row == 0 ? 0.0f : row == 1 ? (height - block) * 0.5f : height - block);

    m_Characters.assign(cps.size() + 1, UICharInfo{});
    float minX = 0.0f, maxX = 0.0f;
    Vector2 end(left, y);
    for (size_t l = 0; l < visibleLines; ++l) {
        const LineBuild& line = layout.lines[l];
        UILineInfo info;
        info.startCharIdx = static_cast<int>(line.start);
        info.height = line.height;
        info.topY = y;
        info.leading = line.height * (spacing - 1.0f);
        m_Lines.push_back(info);

        // Aligns by the width without trailing spaces, so ink ends at the right edge and the
        // spaces extend beyond it.
        float x = left + (column == 0 ? 0.0f : column == 1 ? (width - line.width) * 0.5f : width - line.width);
        if (l == 0 || x < minX)
            minX = x;
        if (l == 0 || x + line.width > maxX)
            maxX = x + line.width;
        const float baseline = y - line.ascent;
        for (size_t k = line.start; k < line.end; ++k) {
            const Item& it = layout.items[k];
            // Set for invisible items as well: a tag character gets the pen position of its place
            // in the line and a width of zero.
            m_Characters[k].cursorPos = Vector2(x, baseline);
            m_Characters[k].charWidth = it.visible ? it.advance : 0.0f;
            if (!it.visible || IsSpace(it.cp) || IsNewline(it.cp) || IsZeroWidthControl(it.cp)) {
                if (it.visible)
                    x += it.advance;
                continue;
            }
            if (it.shapedFirst >= 0) {
                // Shaping offsets move only the drawn glyph; the pen follows the advances alone,
                // so a shifted mark does not displace what comes next.
                float pen = x;
                for (int g = 0; g < it.shapedCount; ++g) {
                    const ShapedOut& sg = layout.shaped[static_cast<size_t>(it.shapedFirst + g)];
                    m_Glyphs.push_back({it.face, sg.glyph, Vector2(pen + sg.offsetX, baseline + sg.offsetY), it.size,
                                        it.color, it.style, static_cast<int>(k)});
                    pen += sg.advance;
                }
            } else if (it.shapedCount == 0 && (it.advance > 0.0f || it.glyph != 0)) {
                m_Glyphs.push_back({it.face, it.glyph, Vector2(x, baseline), it.size, it.color, it.style,
                                    static_cast<int>(k)});
            }
            x += it.advance;
        }
        // After the last visible line this is the cursor behind the text, used for the extra final
        // entry and for characters that were cut.
        end = Vector2(x, baseline);
        y -= line.height * spacing;
    }
    // Characters cut by truncation sit at the end of the last visible line.
    for (size_t k = static_cast<size_t>(m_CharacterCountVisible); k <= cps.size(); ++k)
        m_Characters[k].cursorPos = end;
    if (visibleLines > 0)
        m_RectExtents = engine::Rect(minX, m_Lines.front().topY - block, maxX - minX, block);
}

} // namespace engine
