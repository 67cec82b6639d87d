/*
 * Parses tagged text into styled characters, then lays them out as glyph rectangles in a box. The
 * parser keeps a stack for each kind of tag and gives every character an index into a list of
 * distinct styles. LayoutText measures the characters, breaks them into lines, cuts lines that do
 * not fit in height and places glyphs from the top down, with y up and the box's bottom left at
 * zero. A character with code 0 is a pos mark: it moves the pen and draws nothing, and each loop
 * over the characters must handle it.
 */
#include "engine/widgets/rich_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/font.h"

namespace engine::widgets {

// Turns a tag's length into units. Against a whole of 200 and an em of 20, 50 percent gives 100,
// 1.5 em gives 30 and a relative +4 gives 24; no length at all gives the whole.
float TagLength::Resolve(float whole, float em) const {
    switch (kind) {
        case Units:
            return value;
        case Percent:
            return whole * value / 100.0f;
        case Em:
            return em * value;
        case Relative:
            return em + value;
        case None:
            break;
    }
    return whole;
}

// Writes one to four bytes by the size of the code. U+00E9 becomes C3 A9: the top bits go into the
// lead byte, the low six into the one after it.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Does not fail on malformed input: a byte that starts no complete sequence becomes a character of
// its own value, and decoding goes on at the next byte.
std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        char32_t c = extra == 3 ? b & 0x07 : extra == 2 ? b & 0x0F : extra == 1 ? b & 0x1F : b;
        // A sequence cut off by the end of the text is read as a single byte, so the loop below
        // stays within the text. A lone C3 at the end gives U+00C3.
        if (i + extra >= s.size() + (extra ? 0 : 1)) extra = 0, c = b;
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char n = static_cast<unsigned char>(s[i + k]);
            if ((n & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (n & 0x3F);
        }
        if (!ok) extra = 0, c = b;
        out += c;
        i += extra + 1;
    }
    return out;
}

namespace {

bool ParseNumber(std::string_view s, float& out) {
    // Needed because strtof consumes nothing from an empty text, which the end test below would
    // accept.
    if (s.empty()) return false;
    // The view need not end in a zero byte, which strtof requires, hence the copy.
    std::string t(s);
    char* end = nullptr;
    out = std::strtof(t.c_str(), &end);
    // The whole text must be a number: 12x is refused.
    return end == t.c_str() + t.size();
}

// Reads a number with an optional %, em or px suffix, plain numbers being units. The output is
// written only on success.
bool ParseLength(std::string_view v, TagLength& out) {
    TagLength l;
    if (v.ends_with('%')) {
        l.kind = TagLength::Percent;
        v.remove_suffix(1);
    } else if (v.ends_with("em")) {
        l.kind = TagLength::Em;
        v.remove_suffix(2);
    } else if (v.ends_with("px")) {
        l.kind = TagLength::Units;
        v.remove_suffix(2);
    } else {
        l.kind = TagLength::Units;
    }
    if (!ParseNumber(v, l.value)) return false;
    out = l;
    return true;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseColor(std::string_view v, Color& out) {
    if (v.starts_with('#')) {
        v.remove_prefix(1);
        std::vector<int> d;
        for (char c : v) {
            if (Hex(c) < 0) return false;
            d.push_back(Hex(c));
        }
        // Two digits make one channel: 80 is 8 * 16 + 0 = 128, divided by 255.
        auto pair = [&](int i) { return float(d[i] * 16 + d[i + 1]) / 255.0f; };
        // A single digit is doubled, as 17 times a digit repeats it: #f80 gives 255, 136 and 0,
        // the same as #ff8800.
        auto single = [&](int i) { return float(d[i] * 17) / 255.0f; };
        if (d.size() == 6 || d.size() == 8) {
            out = {pair(0), pair(2), pair(4), d.size() == 8 ? pair(6) : 1.0f};
            return true;
        }
        if (d.size() == 3 || d.size() == 4) {
            out = {single(0), single(1), single(2), d.size() == 4 ? single(3) : 1.0f};
            return true;
        }
        return false;
    }
    struct Named {
        const char* name;
        Color c;
    };
    static const Named names[] = {{"black", {0, 0, 0}},
                                  {"white", {1, 1, 1}},
                                  {"red", {1, 0, 0}},
                                  {"green", {0, 1, 0}},
                                  {"blue", {0, 0, 1}},
                                  {"yellow", {1, 1, 0}},
                                  {"orange", {1, 0.5f, 0}},
                                  {"purple", {0.63f, 0.13f, 0.94f}},
                                  {"cyan", {0, 1, 1}},
                                  {"magenta", {1, 0, 1}},
                                  {"grey", {0.5f, 0.5f, 0.5f}},
                                  {"gray", {0.5f, 0.5f, 0.5f}},
                                  {"lightblue", {0.68f, 0.85f, 0.9f}}};
    // Names are matched exactly, so capitals are not recognised.
    for (auto& n : names)
        if (v == n.name) {
            out = n.c;
            return true;
        }
    return false;
}

// Strips one pair of quotes, and only when both ends carry the same kind.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Turns text into characters and styles. Each kind of tag has its own stack whose top is in force,
// so tags may close out of order: in <b><i></b> the bold ends and the italic goes on.
struct Parser {
    RichText out;
    std::vector<int> bold, italic;  // depth counters as stacks of 1s
    std::vector<Color> colors;
    std::vector<TagLength> sizes, voffsets, indents;
    std::vector<int> aligns;
    uint16_t current = 0;

    // Builds the style from the tops of the stacks and reuses an equal one if it exists. In
    // <b>a</b>b<b>c</b> the letters get styles 1, 0 and 1.
    void Restyle() {
        RichStyle s;
        s.bold = !bold.empty();
        s.italic = !italic.empty();
        if (!colors.empty()) s.colored = true, s.color = colors.back();
        if (!sizes.empty()) s.size = sizes.back();
        if (!voffsets.empty()) s.voffset = voffsets.back();
        if (!indents.empty()) s.indent = indents.back();
        if (!aligns.empty()) s.align = aligns.back();
        // Must compare every field set above, or characters would pick up a style that differs in
        // the missing one.
        auto same = [&](const RichStyle& o) {
            return o.bold == s.bold && o.italic == s.italic && o.colored == s.colored && o.color == s.color &&
                   o.size.kind == s.size.kind && o.size.value == s.size.value && o.voffset.kind == s.voffset.kind &&
                   o.voffset.value == s.voffset.value && o.indent.kind == s.indent.kind &&
                   o.indent.value == s.indent.value && o.align == s.align;
        };
        for (size_t i = 0; i < out.styles.size(); ++i)
            if (same(out.styles[i])) {
                current = uint16_t(i);
                return;
            }
        out.styles.push_back(s);
        current = uint16_t(out.styles.size() - 1);
    }

    template <class T>
    static bool Pop(std::vector<T>& v) {
        if (v.empty()) return true;  // a stray closing tag is still a tag: hidden
        v.pop_back();
        return true;
    }

    /// Applies one tag's contents; false when it is no tag of ours.
    bool Apply(std::string_view tag) {
        if (tag.empty()) return false;
        if (tag.front() == '/') {
            std::string_view name = tag.substr(1);
            if (name == "b") return Pop(bold);
            if (name == "i") return Pop(italic);
            // Both ways of opening a colour share one stack, so either closing form ends the
            // latest.
            if (name == "color" || name == "#") return Pop(colors);
            if (name == "size") return Pop(sizes);
            if (name == "voffset") return Pop(voffsets);
            if (name == "indent") return Pop(indents);
            if (name == "align") return Pop(aligns);
            // A pos tag moves the pen once and opens no range, so its closing form has nothing to
            // undo.
            if (name == "pos") return true;
            return false;
        }
        if (tag == "b") return bold.push_back(1), true;
        if (tag == "i") return italic.push_back(1), true;
        if (tag == "br") {
            // Takes the style in force before the tag, and goes into the plain text as a newline
            // too.
            out.chars.push_back({U'\n', current, {}});
            out.plain += '\n';
            return true;
        }
        if (tag.front() == '#') {
            Color c;
            if (!ParseColor(tag, c)) return false;
            colors.push_back(c);
            return true;
        }
        const size_t eq = tag.find('=');
        if (eq == std::string_view::npos) return false;
        const std::string_view name = tag.substr(0, eq);
        const std::string_view value = Unquote(tag.substr(eq + 1));
        if (name == "color") {
            Color c;
            if (!ParseColor(value, c)) return false;
            colors.push_back(c);
            return true;
        }
        if (name == "size" || name == "voffset" || name == "indent" || name == "pos") {
            TagLength l;
            std::string_view v = value;
            // A signed size is a change from the base size: with a base of 20, +4 gives 24 and -4
            // gives 16. A signed percentage or em keeps its own kind.
            const bool relative = name == "size" && (v.starts_with('+') || v.starts_with('-'));
            if (!ParseLength(v, l)) return false;
            if (relative && l.kind == TagLength::Units) l.kind = TagLength::Relative;
            if (name == "size") sizes.push_back(l);
            if (name == "voffset") voffsets.push_back(l);
            if (name == "indent") indents.push_back(l);
            // The mark goes into chars but not into plain, so positions in the two do not
            // correspond.
            if (name == "pos") out.chars.push_back({0, current, l});
            return true;
        }
        if (name == "align") {
            if (value == "left") return aligns.push_back(0), true;
            if (value == "center") return aligns.push_back(1), true;
            if (value == "right") return aligns.push_back(2), true;
            return false;
        }
        return false;
    }

    // Walks the text once, trying a tag at each opening bracket and taking one UTF-8 character
    // otherwise.
    void Run(std::string_view s, bool tags) {
        // Style 0 is the default one, which current points to before any tag is met.
        out.styles.push_back({});
        for (size_t i = 0; i < s.size();) {
            if (tags && s[i] == '<') {
                // A tag has to close within 63 characters and before another opening bracket. In
                // "a < b <b>c" the first bracket therefore stays text and the second begins a tag.
                // A tag that Apply refuses also stays visible, as the bracket falls through to the
                // text below.
                const size_t close = s.find('>', i + 1);
                const size_t nextOpen = s.find('<', i + 1);
                if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close) &&
                    close - i < 64) {
                    if (Apply(s.substr(i + 1, close - i - 1))) {
                        Restyle();
                        i = close + 1;
                        continue;
                    }
                }
            }
            // One UTF-8 character as text.
            size_t len = 1;
            const unsigned char b = static_cast<unsigned char>(s[i]);
            if (b >= 0xF0)
                len = 4;
            else if (b >= 0xE0)
                len = 3;
            else if (b >= 0xC0)
                len = 2;
            // A character cut off by the end of the text takes only the bytes that are left.
            len = std::min(len, s.size() - i);
            // Malformed bytes can decode to several characters, hence the loop.
            for (char32_t c : DecodeUtf8(s.substr(i, len))) out.chars.push_back({c, current, {}});
            out.plain.append(s.substr(i, len));
            i += len;
        }
    }
};

}  // namespace

RichText ParseRichText(std::string_view utf8, bool tags) {
    Parser p;
    p.Run(utf8, tags);
    return std::move(p.out);
}

std::string StripTags(std::string_view utf8) { return ParseRichText(utf8).plain; }

namespace {

// Glyphs are rastered at whole pixel sizes and scaled back to units. Size 15 at 1.5 pixels per
// unit is 22.5, rastered at 23, with a scale of 15 / 23.
struct Metric {
    float size = 0;   // units
    int px = 1;       // raster size
    float scale = 1;  // units per raster pixel
    float advance = 0;
    bool bold = false, italic = false;
};

// The width runs from the line's start to its last visible character, indent included and trailing
// spaces left out.
struct Line {
    int begin = 0, end = 0;  // chars [begin, end)
    float width = 0;
    float indent = 0;
    int align = -1;
    float height = 0, ascender = 0;
    bool ellipsis = false;
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

}  // namespace

// Works in stages that depend on each other: metrics for each character, line breaks from the
// advances, line heights, the cut to the box height, then placement. Lines refer to characters by
// index, so the text must not change in between.
TextLayout LayoutText(const RichText& text, render::Font& font, const TextSettings& s) {
    TextLayout result;
    const size_t n = text.chars.size();
    const float base = s.fontSize;
    // Kept above zero because it scales the raster size.
    const float ppu = std::max(s.pixelsPerUnit, 1e-3f);
    std::vector<Metric> m(n);
    for (size_t i = 0; i < n; ++i) {
        const RichChar& c = text.chars[i];
        const RichStyle& st = text.styles[c.style];
        Metric& k = m[i];
        k.size = st.size.kind == TagLength::None ? base : std::max(0.0f, st.size.Resolve(base, base));
        k.px = std::max(1, int(std::lround(k.size * ppu)));
        k.scale = k.size / float(k.px);
        k.bold = s.bold || st.bold;
        k.italic = st.italic;
        // Pos marks and newlines have a size but no advance.
        if (c.code == 0 || c.code == U'\n') continue;
        k.advance = font.GetGlyph(c.code, k.px, k.bold).advance * k.scale;
        if (i > 0 && m[i - 1].px == k.px && text.chars[i - 1].code > U'\n')
            k.advance += font.Kerning(text.chars[i - 1].code, c.code, k.px) * k.scale;
    }

    // Break into lines: at newlines, and when wrapping at the last space that keeps the line inside.
    std::vector<Line> lines;
    const float width = s.box.x;
    auto indentAt = [&](int i) {
        if (i >= int(n)) return 0.0f;
        const RichStyle& st = text.styles[text.chars[i].style];
        return st.indent.kind == TagLength::None ? 0.0f : st.indent.Resolve(width, m[i].size);
    };
    // Makes one line per turn. Empty text still gives one empty line, and so does the end of a
    // text that closes with a newline.
    int start = 0;
    while (true) {
        Line line;
        line.begin = start;
        line.indent = indentAt(start);
        // The pen counts spaces too, while right stops at the last visible character.
        float pen = line.indent, right = line.indent;
        int lastBreak = -1;
        int j = start;
        for (; j < int(n); ++j) {
            const RichChar& c = text.chars[j];
            if (c.code == U'\n') break;
            if (c.code == 0) {
                pen = c.pos.Resolve(width, m[j].size);
                continue;
            }
            if (IsSpace(c.code)) {
                // A space that opens the line is no place to break, as nothing would be left
                // before it.
                if (j > start) lastBreak = j;
                pen += m[j].advance;
                continue;
            }
            // With characters 10 wide and a box of 35, "aa bb" meets its first b at 30, and 40 is
            // too far. The line steps back to the space and ends with a width of 20; the next
            // starts at the b. The test on j lets each line take at least one character, so the
            // loop advances even in a box of no width.
            if (s.wrap && pen + m[j].advance > width + 1e-3f && j > start) {
                if (lastBreak > start) {
                    j = lastBreak;
                } else if (right > line.indent) {
                    // A word longer than the line breaks between characters.
                } else {
                    // Nothing visible has widened the line yet, for example after a pos mark, so
                    // the character is taken although it is too wide. Breaking before it would
                    // leave a line with nothing to see.
                    pen += m[j].advance;
                    right = pen;
                    ++j;
                }
                break;
            }
            pen += m[j].advance;
            right = pen;
        }
        line.end = j;
        // Width up to the last visible character, recomputed when wrapping stepped back to a space.
        {
            float p = line.indent, r = line.indent;
            for (int q = line.begin; q < line.end; ++q) {
                const RichChar& c = text.chars[q];
                if (c.code == 0) {
                    p = c.pos.Resolve(width, m[q].size);
                    continue;
                }
                p += m[q].advance;
                if (!IsSpace(c.code)) r = p;
            }
            line.width = r;
        }
        // The first character decides the alignment of the whole line; an align tag further in
        // acts from the next line on.
        if (line.begin < int(n)) line.align = text.styles[text.chars[line.begin].style].align;
        lines.push_back(line);
        if (j >= int(n)) break;
        // Steps over the newline; a wrapped line resumes at the break itself instead.
        start = j + 1;
        if (text.chars[j].code != U'\n') {
            start = j;
            while (start < int(n) && IsSpace(text.chars[start].code)) ++start;  // a wrapped line drops its spaces
            // Only spaces were left, so no empty line is added for them.
            if (start >= int(n)) break;
        }
    }

    // Heights: the tallest character of each line decides it.
    const int basePx = std::max(1, int(std::lround(base * ppu)));
    const float baseScale = base / float(basePx);
    for (Line& l : lines) {
        // The base font sets the minimum, so lines without characters or with small text keep the
        // normal height.
        l.height = font.LineHeight(basePx) * baseScale;
        l.ascender = font.Ascender(basePx) * baseScale;
        for (int q = l.begin; q < l.end; ++q) {
            if (m[q].size == base) continue;
            l.height = std::max(l.height, font.LineHeight(m[q].px) * m[q].scale);
            l.ascender = std::max(l.ascender, font.Ascender(m[q].px) * m[q].scale);
        }
    }

    // Spacing stretches every line but the last: three lines of 20 at a spacing of 1.5 take 30 +
    // 30 + 20 = 80.
    auto blockHeight = [&](size_t count) {
        float h = 0;
        for (size_t q = 0; q < count; ++q) h += q + 1 < count ? lines[q].height * s.lineSpacing : lines[q].height;
        return h;
    };
    float maxWidth = 0;
    for (auto& l : lines) maxWidth = std::max(maxWidth, l.width);
    const float fullHeight = blockHeight(lines.size());
    // Decided before lines are cut, so it tells whether the full text fits. With wrapping on, only
    // the height counts.
    result.fits = fullHeight <= s.box.y + 1e-3f && (s.wrap || maxWidth <= width + 1e-3f);

    if (s.overflow != TextOverflow::Overflow && fullHeight > s.box.y + 1e-3f) {
        // Drops lines from the end until the rest fit, which may leave none. Three lines of 20 at
        // a spacing of 1 in a box of 50 keep two.
        size_t keep = lines.size();
        while (keep > 0 && blockHeight(keep) > s.box.y + 1e-3f) --keep;
        if (keep < lines.size()) {
            lines.resize(keep);
            if (keep > 0 && s.overflow == TextOverflow::Ellipsis) lines.back().ellipsis = true;
        }
    }
    result.lines = int(lines.size());
    result.size = {0, blockHeight(lines.size())};
    for (auto& l : lines) result.size.x = std::max(result.size.x, l.width);

    // The anchor counts along rows from the top left: 4 is row 1, column 1, the middle centre.
    const int column = int(s.anchor) % 3;
    const int row = int(s.anchor) / 3;
    // Height of the block's top edge. A block of 40 in a box of 100 starts at 100, 70 or 40 for
    // top, middle and bottom.
    float top = row == 0 ? s.box.y : row == 1 ? (s.box.y + result.size.y) * 0.5f : result.size.y;

    // Adds one glyph with the size and style of character q; the code is separate so that the
    // ellipsis can borrow them. Glyphs without an area, such as blanks, are not added.
    auto place = [&](char32_t code, int q, float x, float baseline, float voff) -> float {
        const Metric& k = m[q];
        const render::Glyph& g = font.GetGlyph(code, k.px, k.bold);
        if (g.size.x > 0 && g.size.y > 0) {
            PlacedGlyph pg;
            pg.min = {x + g.bearing.x * k.scale, baseline + voff + (g.bearing.y - g.size.y) * k.scale};
            pg.max = pg.min + g.size * k.scale;
            pg.baseline = baseline + voff;
            pg.code = code;
            pg.pixelSize = k.px;
            pg.bold = k.bold;
            pg.italic = k.italic;
            const RichStyle& st = text.styles[text.chars[q].style];
            pg.colored = st.colored;
            pg.color = st.colored ? st.color : s.color;
            result.glyphs.push_back(pg);
        }
        return g.advance * k.scale;
    };

    float y = top;
    for (Line& l : lines) {
        const float baseline = y - l.ascender;
        // An align tag wins over the anchor's column.
        const int align = l.align >= 0 ? l.align : column;
        int end = l.end;
        float ellipsisWidth = 0;
        // The ellipsis takes the size and weight of the line's last character. In a box 100 wide,
        // a line of 90 with an ellipsis of 15 comes to 105, so a character of 10 is dropped and
        // the total is 95.
        if (l.ellipsis && end > l.begin) {
            const Metric& k = m[end - 1];
            ellipsisWidth = font.GetGlyph(U'\u2026', k.px, k.bold).advance * k.scale;
            // Drop characters until the ellipsis fits.
            while (end > l.begin && l.width + ellipsisWidth > width + 1e-3f) {
                --end;
                float p = l.indent, r = l.indent;
                for (int q = l.begin; q < end; ++q) {
                    if (text.chars[q].code == 0) {
                        p = text.chars[q].pos.Resolve(width, m[q].size);
                        continue;
                    }
                    p += m[q].advance;
                    if (!IsSpace(text.chars[q].code)) r = p;
                }
                l.width = r;
            }
        }
        const float lineWidth = l.width + ellipsisWidth;
        // An unwrapped line wider than the box gets a negative start unless aligned left: 120
        // centred in 100 begins at -10.
        float x = align == 0 ? 0 : align == 1 ? (width - lineWidth) * 0.5f : width - lineWidth;
        // Pos marks count from the aligned start of the line, not from the pen or the indent.
        const float origin = x;
        x += l.indent;
        for (int q = l.begin; q < end; ++q) {
            const RichChar& c = text.chars[q];
            if (c.code == 0) {
                x = origin + c.pos.Resolve(width, m[q].size);
                continue;
            }
            const RichStyle& st = text.styles[c.style];
            // A percentage is taken of the base font size, an em of the character's own size.
            const float voff = st.voffset.kind == TagLength::None ? 0 : st.voffset.Resolve(base, m[q].size);
            if (IsSpace(c.code)) {
                x += m[q].advance;
                continue;
            }
            place(c.code, q, x, baseline, voff);
            x += m[q].advance;
        }
        // If every character had to go, the ellipsis is left out too.
        if (l.ellipsis && end > l.begin) place(U'\u2026', end - 1, x, baseline, 0);
        y -= l.height * s.lineSpacing;
    }
    return result;
}

}  // namespace engine::widgets
