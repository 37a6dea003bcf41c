// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/FontLibrary.h"

#include <cmath>
#include <fontconfig/fontconfig.h>
#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>

namespace qul {

namespace {

// Replacement() looks this code point up in the primary font to draw characters that no opened or
// found font covers.
constexpr char32_t kReplacementCharacter = 0xFFFD;

// Turns font units into thousandths of the em, rounded to the nearest integer. For example, an
// advance of 1229 units in a 2048-unit em gives 1229000 / 2048 ≈ 600.1, which becomes 600.
int Thousandths(long value, unsigned upem)
{
    return static_cast<int>(std::lround(static_cast<double>(value) * 1000.0 / upem));
}

// m_config is held as an untyped pointer; this casts it back to the fontconfig configuration for
// each fontconfig call.
FcConfig* Config(void* config)
{
    return static_cast<FcConfig*>(config);
}

} // namespace

// Owns one HarfBuzz face and its font object, opened from one face index of one file. `prepared`
// stays null until Subset() first runs for this font.
struct CFontLibrary::Font {
    hb_face_t* face = nullptr;
    hb_font_t* font = nullptr;
    hb_face_t* prepared = nullptr; // the face with the subsetter's tables worked out
    unsigned upem = 1000;
    bool usable = false; // a TrueType outline font, as a PDF embeds it

    // When the file cannot be read, face and font stay null and usable stays false, so Has()
    // returns false through the short-circuit without touching the font. The face keeps its own
    // reference to the blob, so dropping the local reference here is enough.
    Font(const std::string& file, int index)
    {
        hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
        if (!blob)
            return;
        face = hb_face_create(blob, static_cast<unsigned>(index));
        hb_blob_destroy(blob);
        // A font with CFF outlines has no glyf table, so it is kept in the list but never answers
        // Has().
        hb_blob_t* glyf = hb_face_reference_table(face, HB_TAG('g', 'l', 'y', 'f'));
        usable = hb_blob_get_length(glyf) > 0;
        hb_blob_destroy(glyf);
        font = hb_font_create(face);
        upem = hb_face_get_upem(face);
    }
    ~Font()
    {
        hb_font_destroy(font);
        hb_face_destroy(prepared);
        hb_face_destroy(face);
    }
    // True only for usable fonts whose character map gives the code point a glyph.
    bool Has(char32_t cp) const
    {
        hb_codepoint_t glyph = 0;
        return usable && hb_font_get_nominal_glyph(font, cp, &glyph);
    }
};

// The primary font is DejaVu Sans, else the first font fontconfig would put in its place
// that a PDF can embed.
CFontLibrary::CFontLibrary() : m_config(FcInitLoadConfigAndFonts())
{
    // FcFontSort returns fontconfig's substitutes ordered by closeness to the pattern. The first
    // one that opens, is TrueType and maps 'A' becomes primary. Fonts tried before it stay loaded,
    // and FontFor() still asks them for other characters.
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans"));
    FcConfigSubstitute(Config(m_config), pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* fonts = FcFontSort(Config(m_config), pattern, FcFalse, nullptr, &result);
    for (int i = 0; fonts && m_primary < 0 && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
            continue;
        // When the pattern has no FC_INDEX, index stays 0, the file's first face.
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        const int loaded = Load(reinterpret_cast<const char*>(file), index);
        if (m_fonts[loaded]->Has('A'))
            m_primary = loaded;
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcPatternDestroy(pattern);
}

CFontLibrary::~CFontLibrary()
{
    // The fonts are released before the fontconfig configuration is destroyed.
    m_fonts.clear();
    FcConfigDestroy(Config(m_config));
}

CFontLibrary& CFontLibrary::Shared()
{
    // A function-local static, so construction runs once even when the first calls come from
    // several threads at once.
    static CFontLibrary library;
    return library;
}

bool CFontLibrary::HasFonts() const
{
    return m_primary >= 0;
}

// Keyed by file and face index, so each face is opened once. A new font takes the index equal to
// the list size before the push. A file that failed to open keeps its entry and is not opened
// again.
int CFontLibrary::Load(const std::string& file, int index)
{
    const auto [it, added] = m_byFile.emplace(std::pair(file, index), int(m_fonts.size()));
    if (added)
        m_fonts.push_back(std::make_unique<Font>(file, index));
    return it->second;
}

// Fonts already open are asked first, so that a document keeps to as few fonts as it can.
int CFontLibrary::FontFor(char32_t cp)
{
    // The cache holds failures (-1) too, so a character no font has triggers only one fontconfig
    // search.
    const auto known = m_byChar.find(cp);
    if (known != m_byChar.end())
        return known->second;
    int found = -1;
    // The primary font is asked first, then every opened font in load order, and fontconfig only
    // after both fail.
    if (m_primary >= 0 && m_fonts[m_primary]->Has(cp))
        found = m_primary;
    for (size_t i = 0; found < 0 && i < m_fonts.size(); ++i)
        if (m_fonts[i]->Has(cp))
            found = int(i);
    if (found < 0)
        found = Find(cp);
    m_byChar.emplace(cp, found);
    return found;
}

int CFontLibrary::Find(char32_t cp)
{
    // Asks fontconfig for scalable sans-serif fonts whose character set holds cp, in order of
    // preference. Each candidate is checked by fontconfig's character set and then by HarfBuzz
    // through Has(), which also demands TrueType outlines. The result is -1 when none passes.
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, cp);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(Config(m_config), pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* fonts = FcFontSort(Config(m_config), pattern, FcFalse, nullptr, &result);
    int found = -1;
    for (int i = 0; fonts && found < 0 && i < fonts->nfont; ++i) {
        FcCharSet* has = nullptr;
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &has) != FcResultMatch ||
            !FcCharSetHasChar(has, cp) ||
            FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
            continue;
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        const int loaded = Load(reinterpret_cast<const char*>(file), index);
        if (m_fonts[loaded]->Has(cp))
            found = loaded;
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcCharSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return found;
}

// The primary font's U+FFFD, or its .notdef box when it has none.
void CFontLibrary::Replacement(ShapedGlyph& g)
{
    // Needs a primary font; Shape() returns before reaching this when m_primary is negative.
    // g.cluster is left as the caller set it.
    const Font& f = *m_fonts[m_primary];
    hb_codepoint_t glyph = 0;
    hb_font_get_nominal_glyph(f.font, kReplacementCharacter, &glyph);
    g.font = m_primary;
    g.glyph = glyph;
    g.advance = Thousandths(hb_font_get_glyph_h_advance(f.font, glyph), f.upem);
    g.replacement = true;
}

ShapedLine CFontLibrary::Shape(std::u32string_view text)
{
    // Cuts the text into runs of neighbouring characters served by the same font and shapes each
    // run on its own. For example, if the primary font has 'a' and 'é' but not '中', then "aé中"
    // yields the run [0,2) in the primary font and [2,3) in the font found for '中'.
    std::lock_guard lock(m_mutex);
    ShapedLine out{std::u32string(text), {}};
    if (m_primary < 0)
        return out;
    // char32_t and uint32_t have the same size, so out.text can be handed to HarfBuzz as UTF-32.
    const auto* codes = reinterpret_cast<const uint32_t*>(out.text.data());
    const int length = static_cast<int>(out.text.size());
    hb_buffer_t* buffer = hb_buffer_create();
    for (int start = 0; start < length;) {
        // FontFor() runs once per character per pass, and the m_byChar cache keeps the repeated
        // calls cheap.
        const int font = FontFor(text[start]);
        int end = start + 1;
        while (end < length && FontFor(text[end]) == font)
            ++end;
        if (font < 0) {
            // No font has these characters, so each gets its own replacement glyph, with the
            // cluster set to its own index.
            for (int i = start; i < end; ++i) {
                ShapedGlyph g;
                g.cluster = static_cast<uint32_t>(i);
                Replacement(g);
                out.glyphs.push_back(g);
            }
            start = end;
            continue;
        }
        const Font& f = *m_fonts[font];
        hb_buffer_clear_contents(buffer);
        // The whole text is passed, with the run as an offset and length. HarfBuzz then sees the
        // neighbouring characters as context, and cluster values are indices into the whole text,
        // so they match out.text.
        hb_buffer_add_utf32(buffer, codes, length, static_cast<unsigned>(start), end - start);
        hb_buffer_guess_segment_properties(buffer);
        // Glyphs stay in the order of the characters, right-to-left scripts included.
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_shape(f.font, buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
        for (unsigned i = 0; i < count; ++i) {
            ShapedGlyph g{font, info[i].codepoint, Thousandths(pos[i].x_advance, f.upem),
                          info[i].cluster, false};
            // Glyph 0 after shaping means the font had no glyph for that cluster. The primary
            // font's replacement takes its place under the same cluster.
            if (g.glyph == 0)
                Replacement(g);
            out.glyphs.push_back(g);
        }
        start = end;
    }
    hb_buffer_destroy(buffer);
    return out;
}

int CFontLibrary::GlyphWidth(int font, uint32_t glyph)
{
    std::lock_guard lock(m_mutex);
    // at() throws std::out_of_range for a font index the library never handed out.
    const Font& f = *m_fonts.at(font);
    return Thousandths(hb_font_get_glyph_h_advance(f.font, glyph), f.upem);
}

FontMetrics CFontLibrary::Metrics(int font)
{
    std::lock_guard lock(m_mutex);
    const Font& f = *m_fonts.at(font);
    FontMetrics m;
    // The buffer starts zeroed and HarfBuzz truncates to `size`, so the loop always meets a
    // terminator. Only letters, digits and '-' are kept; if none are left, font 3 becomes "Font3".
    char name[128] = {};
    unsigned size = sizeof name;
    hb_ot_name_get_utf8(f.face, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &size, name);
    for (const char* c = name; *c; ++c)
        if ((*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9') ||
            *c == '-')
            m.postScriptName += *c;
    if (m.postScriptName.empty())
        m.postScriptName = "Font" + std::to_string(font);
    hb_position_t value = 0;
    if (hb_ot_metrics_get_position(f.font, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER, &value))
        m.ascent = Thousandths(value, f.upem);
    if (hb_ot_metrics_get_position(f.font, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER, &value))
        m.descent = Thousandths(value, f.upem);
    // A metric the font lacks leaves ascent or descent at 0, and the cap height falls back to the
    // ascent.
    m.capHeight = hb_ot_metrics_get_position(f.font, HB_OT_METRICS_TAG_CAP_HEIGHT, &value)
                      ? Thousandths(value, f.upem)
                      : m.ascent;
    m.italicAngle =
        static_cast<int>(std::lround(hb_style_get_value(f.font, HB_STYLE_TAG_SLANT_ANGLE)));
    // The font's box from its head table: xMin, yMin, xMax, yMax at byte 36.
    hb_blob_t* head = hb_face_reference_table(f.face, HB_TAG('h', 'e', 'a', 'd'));
    unsigned length = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(hb_blob_get_data(head, &length));
    // The head table stores these as big-endian signed 16-bit values, so 44 bytes are needed to
    // reach the last one. For example, bytes 0xFE 0x0C read as -500, which in a 1000-unit em stays
    // -500.
    if (length >= 44)
        for (int i = 0; i < 4; ++i)
            m.bbox[i] = Thousandths(
                static_cast<int16_t>(bytes[36 + 2 * i] << 8 | bytes[37 + 2 * i]), f.upem);
    hb_blob_destroy(head);
    return m;
}

std::string CFontLibrary::Subset(int font, const std::vector<uint32_t>& glyphs,
                                 std::map<uint32_t, uint32_t>& newIds)
{
    std::lock_guard lock(m_mutex);
    Font& f = *m_fonts.at(font);
    // Worked out once per font: the large CJK fonts take most of a subset's time here.
    if (!f.prepared)
        f.prepared = hb_subset_preprocess(f.face);
    // On any failure the result is empty and newIds is left unchanged.
    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    if (!input)
        return {};
    hb_set_t* keep = hb_subset_input_glyph_set(input);
    for (uint32_t g : glyphs)
        hb_set_add(keep, g);
    hb_set_t* drop = hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
    for (hb_tag_t tag :
         {HB_TAG('G', 'S', 'U', 'B'), HB_TAG('G', 'P', 'O', 'S'), HB_TAG('G', 'D', 'E', 'F')})
        hb_set_add(drop, tag); // a PDF places the glyphs itself
    hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_NO_HINTING);
    std::string out;
    if (hb_subset_plan_t* plan = hb_subset_plan_create_or_fail(f.prepared, input)) {
        if (hb_face_t* subset = hb_subset_plan_execute_or_fail(plan)) {
            const hb_map_t* mapping = hb_subset_plan_old_to_new_glyph_mapping(plan);
            // Glyphs that the plan does not map get HarfBuzz's invalid-value marker as their new
            // id.
            for (uint32_t g : glyphs)
                newIds[g] = hb_map_get(mapping, g);
            // Referencing the blob of the subset face serialises it into one font file.
            hb_blob_t* blob = hb_face_reference_blob(subset);
            unsigned length = 0;
            const char* data = hb_blob_get_data(blob, &length);
            out.assign(data, length);
            hb_blob_destroy(blob);
            hb_face_destroy(subset);
        }
        hb_subset_plan_destroy(plan);
    }
    hb_subset_input_destroy(input);
    return out;
}

} // namespace qul
