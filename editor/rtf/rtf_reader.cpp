// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "editor/rtf/rtf_reader.h"

#include "editor/rtf/code_page.h"
#include "editor/rtf/language.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lumedra::rtf {

namespace {

constexpr double kTwipsPerPixel = 15.0; // 96 dots per inch
constexpr int kMaxWordLength = 32;      // longer control words are not RTF
constexpr int kMaxTwips = 31680;        // 22 inches, the largest measure Word accepts
constexpr int kMaxHalfPoints = 3276;    // 1638 points, Word's largest size

// What the text of a group is: document text, a table of the header, or nothing.
enum class Dest : std::uint8_t {
    Text,   // document text
    Skip,   // a group that is skipped whole
    Ignore, // text ignored, groups inside still read (\listtable, \upr ...)
    FontTable,
    ColorTable,
    ListTable,
    List,
    ListLevel,
    LevelText,
    ListOverrideTable,
    ListOverride,
    PnDef,    // old-style list definition, \*\pn
    ListText, // \listtext and \pntext: the list marker as text, kept aside
};

enum class W : std::uint8_t {
    Unknown,
    // destinations
    FontTbl,
    ColorTbl,
    ListTable,
    List,
    ListLevel,
    LevelText,
    ListOverrideTable,
    ListOverride,
    Pn,
    ListText,
    Upr,
    TextDest,
    SkipDest,
    // document
    Ansi,
    Mac,
    Pc,
    Pca,
    AnsiCpg,
    Deff,
    DefLang,
    Uc,
    U,
    Bin,
    // font and colour tables
    F,
    FCharset,
    Cpg,
    Red,
    Green,
    Blue,
    // lists
    ListId,
    LevelNfc,
    Ls,
    Ilvl,
    PnLvlBlt,
    PnLvlBody,
    PnLvlCont,
    PnLvl,
    PnDec,
    PnLcLtr,
    PnUcLtr,
    PnLcRm,
    PnUcRm,
    // character format
    Plain,
    B,
    I,
    Ul,
    UlNone,
    Strike,
    V,
    Fs,
    Cf,
    Super,
    Sub,
    NoSuperSub,
    Up,
    Dn,
    Lang,
    // paragraph format
    Pard,
    Ql,
    Qc,
    Qr,
    Qj,
    Li,
    Ri,
    Fi,
    Sb,
    Sa,
    Sl,
    SlMult,
    // text
    Par,
    Char,
};

struct WordInfo {
    W kind = W::Unknown;
    char16_t ch = 0; // for W::Char
};

const std::unordered_map<std::string_view, WordInfo>& words()
{
    static const std::unordered_map<std::string_view, WordInfo> table = [] {
        std::unordered_map<std::string_view, WordInfo> t;
        const std::pair<const char*, W> plain[] = {
            {"fonttbl", W::FontTbl},
            {"colortbl", W::ColorTbl},
            {"listtable", W::ListTable},
            {"list", W::List},
            {"listlevel", W::ListLevel},
            {"leveltext", W::LevelText},
            {"listoverridetable", W::ListOverrideTable},
            {"listoverride", W::ListOverride},
            {"pn", W::Pn},
            {"pntext", W::ListText},
            {"listtext", W::ListText},
            {"upr", W::Upr},
            {"ud", W::TextDest},
            {"fldrslt", W::TextDest},
            {"ansi", W::Ansi},
            {"mac", W::Mac},
            {"pc", W::Pc},
            {"pca", W::Pca},
            {"ansicpg", W::AnsiCpg},
            {"deff", W::Deff},
            {"deflang", W::DefLang},
            {"uc", W::Uc},
            {"u", W::U},
            {"bin", W::Bin},
            {"f", W::F},
            {"fcharset", W::FCharset},
            {"cpg", W::Cpg},
            {"red", W::Red},
            {"green", W::Green},
            {"blue", W::Blue},
            {"listid", W::ListId},
            {"levelnfc", W::LevelNfc},
            {"levelnfcn", W::LevelNfc},
            {"ls", W::Ls},
            {"ilvl", W::Ilvl},
            {"pnlvlblt", W::PnLvlBlt},
            {"pnlvlbody", W::PnLvlBody},
            {"pnlvlcont", W::PnLvlCont},
            {"pnlvl", W::PnLvl},
            {"pndec", W::PnDec},
            {"pnlcltr", W::PnLcLtr},
            {"pnucltr", W::PnUcLtr},
            {"pnlcrm", W::PnLcRm},
            {"pnucrm", W::PnUcRm},
            {"plain", W::Plain},
            {"b", W::B},
            {"i", W::I},
            {"ulnone", W::UlNone},
            {"strike", W::Strike},
            {"striked", W::Strike},
            {"v", W::V},
            {"fs", W::Fs},
            {"cf", W::Cf},
            {"super", W::Super},
            {"sub", W::Sub},
            {"nosupersub", W::NoSuperSub},
            {"up", W::Up},
            {"dn", W::Dn},
            {"lang", W::Lang},
            {"pard", W::Pard},
            {"ql", W::Ql},
            {"qc", W::Qc},
            {"qr", W::Qr},
            {"qj", W::Qj},
            {"qd", W::Qj},
            {"li", W::Li},
            {"lin", W::Li},
            {"ri", W::Ri},
            {"rin", W::Ri},
            {"fi", W::Fi},
            {"sb", W::Sb},
            {"sa", W::Sa},
            {"sl", W::Sl},
            {"slmult", W::SlMult},
            {"par", W::Par},
            {"sect", W::Par},
            {"row", W::Par},
            {"nestrow", W::Par},
            {"page", W::Par},
            {"column", W::Par},
        };
        for (const auto& [name, kind] : plain)
            t[name] = {kind, 0};
        // Every kind of underline is an underline.
        for (const char* name : {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave",
                                 "ulldash", "ulth", "ulthd", "ulthdash", "ulthdashd", "ulthdashdd",
                                 "ulthldash", "ululdbwave", "ulw", "ulwave"})
            t[name] = {W::Ul, 0};
        const std::pair<const char*, char16_t> chars[] = {
            {"tab", u'\t'},        {"cell", u'\t'},       {"nestcell", u'\t'}, {"line", 0x2028},
            {"emdash", 0x2014},    {"endash", 0x2013},    {"emspace", 0x2003}, {"enspace", 0x2002},
            {"qmspace", 0x2005},   {"bullet", 0x2022},    {"lquote", 0x2018},  {"rquote", 0x2019},
            {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"zwj", 0x200D},     {"zwnj", 0x200C},
            {"ltrmark", 0x200E},   {"rtlmark", 0x200F},   {"zwbo", 0x200B},    {"zwnbo", 0x2060},
        };
        for (const auto& [name, ch] : chars)
            t[name] = {W::Char, ch};
        // Destinations whose content is not document text.
        for (const char* name : {"stylesheet",
                                 "info",
                                 "pict",
                                 "object",
                                 "header",
                                 "headerl",
                                 "headerr",
                                 "headerf",
                                 "footer",
                                 "footerl",
                                 "footerr",
                                 "footerf",
                                 "footnote",
                                 "annotation",
                                 "atnid",
                                 "atnauthor",
                                 "atntime",
                                 "atnref",
                                 "atnicn",
                                 "atrfstart",
                                 "atrfend",
                                 "bkmkstart",
                                 "bkmkend",
                                 "xe",
                                 "tc",
                                 "txe",
                                 "rxe",
                                 "template",
                                 "comment",
                                 "title",
                                 "subject",
                                 "author",
                                 "operator",
                                 "keywords",
                                 "doccomm",
                                 "company",
                                 "manager",
                                 "category",
                                 "hlinkbase",
                                 "ftnsep",
                                 "ftnsepc",
                                 "ftncn",
                                 "aftnsep",
                                 "aftnsepc",
                                 "aftncn",
                                 "objdata",
                                 "objclass",
                                 "objname",
                                 "objalias",
                                 "objsect",
                                 "objtime",
                                 "nonshppict",
                                 "shp",
                                 "shpinst",
                                 "shprslt",
                                 "shppict",
                                 "shptxt",
                                 "sp",
                                 "sn",
                                 "sv",
                                 "private",
                                 "themedata",
                                 "colorschememapping",
                                 "latentstyles",
                                 "datastore",
                                 "xmlnstbl",
                                 "rsidtbl",
                                 "generator",
                                 "listpicture",
                                 "revtbl",
                                 "userprops",
                                 "docvar",
                                 "pgdsctbl",
                                 "mmathPr",
                                 "filetbl",
                                 "fchars",
                                 "lchars",
                                 "pgptbl",
                                 "protusertbl",
                                 "wgrffmtfilter",
                                 "panose",
                                 "falt",
                                 "fname",
                                 "listname",
                                 "levelnumbers",
                                 "pntxta",
                                 "pntxtb",
                                 "background",
                                 "do",
                                 "nesttableprops",
                                 "nonesttables",
                                 "blipuid",
                                 "picprop",
                                 "fontemb",
                                 "fontfile",
                                 "defchp",
                                 "defpap",
                                 "passwordhash",
                                 "xmlopen",
                                 "xmlclose",
                                 "xmlattrname",
                                 "xmlattrvalue",
                                 "mhtmltag",
                                 "htmltag",
                                 "factoidname",
                                 "oleclsid",
                                 "formfield",
                                 "datafield",
                                 "ffname",
                                 "ffdeftext",
                                 "ffformat",
                                 "ffhelptext",
                                 "ffstattext",
                                 "ffentrymcr",
                                 "ffexitmcr",
                                 "ffl",
                                 "pnseclvl",
                                 "fldinst",
                                 "buptim",
                                 "creatim",
                                 "printim",
                                 "revtim",
                                 "hlinkbase",
                                 "docfmt",
                                 "ebcstart",
                                 "ebcend",
                                 "bkmkcolf",
                                 "bkmkcoll",
                                 "gridtbl",
                                 "pxe",
                                 "mmath",
                                 "oldcprops",
                                 "oldpprops",
                                 "oldsprops",
                                 "oldtprops",
                                 "tcn",
                                 "result"})
            t[name] = {W::SkipDest, 0};
        return t;
    }();
    return table;
}

bool isDestination(W kind)
{
    switch (kind) {
    case W::FontTbl:
    case W::ColorTbl:
    case W::ListTable:
    case W::List:
    case W::ListLevel:
    case W::LevelText:
    case W::ListOverrideTable:
    case W::ListOverride:
    case W::Pn:
    case W::ListText:
    case W::Upr:
    case W::TextDest:
    case W::SkipDest: return true;
    default: return false;
    }
}

inline bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
inline int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

struct CharProps {
    int font = -1;       // -1: the document's default font
    int halfPoints = 24; // 12 points
    int color = 0;       // index in the colour table; 0 is normally "automatic"
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    std::int8_t vertical = 0; // 0 normal, 1 superscript, 2 subscript
    int language = 0;         // \langN; 0: the document's \deflang
    bool operator==(const CharProps&) const = default;
};

struct ParaProps {
    std::int8_t align = 0; // 0 left, 1 centre, 2 right, 3 justify
    int left = 0;          // twips
    int right = 0;
    int first = 0;
    int before = 0;
    int after = 0;
    int lineSpacing = 0;       // \sl
    bool lineMultiple = false; // \slmult1
    int listOverride = 0;      // \ls
    int level = 0;             // \ilvl
    int pnStyle = 0;           // old-style list (\pn): a QTextListFormat::Style, 0 for none
};

struct Group {
    Dest dest = Dest::Text;
    bool opened = false;  // this group began its destination
    bool starred = false; // \* seen: skip the group unless a known destination follows
    int uc = 1;           // fallback characters after \uN
    CharProps chr;
    ParaProps para;
};

struct FontDef {
    QString name;
    int charset = -1;
    int codePage = 0;
};

struct ListDef {
    std::array<int, 9> styles{}; // per level, a QTextListFormat::Style, 0 for none
};

bool isSymbolFontName(const QString& name)
{
    return name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

// What goes into the document is text: no control characters but the tab, no surrogate without
// its other half (U+FFFD instead), no non-characters, none of the marks the document keeps for
// its own objects and frames, and a paragraph separator only as a paragraph's end (within text
// it becomes a line break).
void cleanText(QString& text)
{
    qsizetype out = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text.at(i);
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t') || u == 0x7F || u == 0xFFFC || u == 0xFDD0 || u == 0xFDD1 ||
            u == 0xFFFE || u == 0xFFFF)
            continue;
        if (u == 0x2029) {
            c = QChar(0x2028);
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            text[out++] = c;
            c = text.at(++i);
        } else if (c.isSurrogate()) {
            c = QChar(0xFFFD);
        }
        text[out++] = c;
    }
    text.truncate(out);
}

// Text in the Symbol face holds the characters that face shows, never the face's own codes
// (U+F020 to U+F0FF), however the bytes came: that is how the text reads in any face, and how
// it is written back.
void mapSymbolCodes(QString& text, const QTextCharFormat& format)
{
    const QStringList families = format.fontFamilies().toStringList();
    if (families.isEmpty() || !isSymbolFontName(families.first()))
        return;
    for (QChar& c : text) {
        if (c.unicode() >= 0xF020 && c.unicode() <= 0xF0FF)
            c = QChar(CodePage::symbolToUnicode(static_cast<unsigned char>(c.unicode() - 0xF000)));
    }
}

} // namespace

// One reading of RTF bytes into a document, at a cursor, in one go or in slices.
class RtfParser {
public:
    RtfParser(QTextCursor& cursor, bool wholeDocument, bool keepTarget = false)
        : m_doc(cursor.document()), m_cursor(cursor), m_whole(wholeDocument),
          m_keepTarget(keepTarget)
    {
        m_destBlockFormat = wholeDocument ? QTextBlockFormat() : cursor.blockFormat();
        m_stack.reserve(64);
    }

    void run(QByteArrayView input)
    {
        begin(input);
        advance(m_end);
        finish();
    }

    void begin(QByteArrayView input)
    {
        m_begin = m_p = input.data();
        m_end = m_p + input.size();
        // A UTF-8 byte-order mark says how the file's own bytes are written: 8-bit text read as
        // it stands is UTF-8 (\'hh still follows the code page named in the file).
        m_rawUtf8 = input.startsWith("\xEF\xBB\xBF");
        // The caller checked that "{\rtf" follows some white space or a byte-order mark.
        while (m_p < m_end && *m_p != '{')
            ++m_p;
    }

    // Reads tokens until `limit` is passed; true when there is nothing left to read. A token
    // (a text run, a skipped group) may end beyond the limit.
    bool advance(const char* limit)
    {
        while (!m_done && m_p < limit) {
            const char c = *m_p;
            if (c == '{') {
                ++m_p;
                openGroup();
            } else if (c == '}') {
                ++m_p;
                closeGroup();
            } else if (c == '\\') {
                ++m_p;
                control();
            } else {
                text();
            }
        }
        return m_done || m_p >= m_end;
    }

    qsizetype bytesRead() const { return m_p - m_begin; }

    void finish()
    {
        if (!m_stack.empty())
            flushBytes();
        flushText();
        const ParaProps para = currentPara();
        resolveListText(para);
        if (m_whole) {
            // Word and LibreOffice end the last paragraph with \par: the empty paragraph after
            // it is not the document's.
            if (m_paragraphs > 0 && !m_paraWords && !m_paraContent &&
                m_cursor.block().length() <= 1) {
                m_cursor.deletePreviousChar();
            } else {
                applyParagraph(para);
                if (m_cursor.block().length() <= 1)
                    m_cursor.setBlockCharFormat(charFormat(m_stack.empty() ? m_endChr : g().chr));
            }
        } else if (m_paraWords && !(m_keepTarget && m_paragraphs == 0)) {
            applyParagraph(para);
        }
    }

private:
    Group& g() { return m_stack.back(); }

    // ---- groups

    void openGroup()
    {
        m_skip = 0;
        flushBytes();
        if (!m_stack.empty() && g().starred) {
            skipCurrentGroup(1);
            return;
        }
        if (int(m_stack.size()) >= RtfReader::kMaxDepth) {
            scanToGroupEnd(1); // too deep: the group is skipped, nothing is pushed
            return;
        }
        Group group = m_stack.empty() ? Group{} : g();
        group.opened = false;
        group.starred = false;
        m_stack.push_back(group);
    }

    void closeGroup()
    {
        m_skip = 0;
        flushBytes();
        if (m_stack.empty()) {
            m_done = true;
            return;
        }
        const Group closing = g();
        if (m_stack.size() == 1) {
            m_endPara = closing.para;
            m_endChr = closing.chr;
        }
        m_stack.pop_back();
        finishGroup(closing);
        if (m_stack.empty())
            m_done = true; // the document's own group is closed: what follows is not read
    }

    // Moves past the end of the group whose `depth` opening braces have been read; false when
    // the input ends first.
    bool scanToGroupEnd(int depth)
    {
        while (m_p < m_end) {
            const char c = *m_p++;
            if (c == '{') {
                ++depth;
            } else if (c == '}') {
                if (--depth == 0)
                    return true;
            } else if (c == '\\' && m_p < m_end) {
                if (!isLetter(*m_p)) {
                    ++m_p; // an escaped character: \{ \} \\ cannot open or close a group
                    continue;
                }
                const char* s = m_p;
                while (m_p < m_end && isLetter(*m_p))
                    ++m_p;
                if (m_p - s == 3 && std::memcmp(s, "bin", 3) == 0) {
                    bool has = false;
                    const long long n = readNumber(has);
                    skipBinary(n);
                }
            }
        }
        return false;
    }

    // Skips the rest of the current group and closes it.
    void skipCurrentGroup(int nestedOpen = 0)
    {
        if (scanToGroupEnd(1 + nestedOpen))
            closeGroup();
    }

    void setDest(Dest dest)
    {
        flushBytes();
        g().dest = dest;
        g().opened = true;
        switch (dest) {
        case Dest::Skip: skipCurrentGroup(); break;
        case Dest::FontTable:
            m_fontId = -1;
            m_fontName.clear();
            break;
        case Dest::ColorTable:
            m_colorSet = false;
            m_red = m_green = m_blue = 0;
            break;
        case Dest::List:
            m_list = ListDef{};
            m_listId = 0;
            m_levelIndex = 0;
            break;
        case Dest::ListLevel:
            m_levelNfc = 0;
            m_levelText.clear();
            break;
        case Dest::ListOverride:
            m_overrideListId = 0;
            m_overrideLs = 0;
            break;
        case Dest::PnDef:
            m_pnBullet = m_pnBody = m_pnCont = false;
            m_pnNumber = QTextListFormat::ListDecimal;
            break;
        case Dest::ListText:
            flushText();
            if (m_listTextPos < 0) {
                m_listTextPos = m_cursor.position();
                m_listText.clear();
            }
            break;
        default: break;
        }
    }

    void finishGroup(const Group& closing)
    {
        if (closing.dest == Dest::FontTable && !m_fontName.isEmpty())
            commitFont(); // an entry without its ';'
        if (!closing.opened)
            return;
        switch (closing.dest) {
        case Dest::List: m_listDefs[m_listId] = m_list; break;
        case Dest::ListLevel:
            if (m_levelIndex < int(m_list.styles.size()))
                m_list.styles[m_levelIndex++] = levelStyle(m_levelNfc, m_levelText);
            break;
        case Dest::ListOverride:
            if (m_overrideLs > 0)
                m_overrides[m_overrideLs] = m_overrideListId;
            break;
        case Dest::PnDef:
            if (!m_stack.empty()) {
                int style = 0;
                if (m_pnBullet)
                    style = QTextListFormat::ListDisc;
                else if (m_pnBody)
                    style = m_pnNumber;
                g().para.pnStyle = m_pnCont ? 0 : style;
            }
            break;
        default: break;
        }
    }

    // ---- tokens

    long long readNumber(bool& has)
    {
        bool negative = false;
        if (m_p + 1 < m_end && *m_p == '-' && isDigit(m_p[1])) {
            negative = true;
            ++m_p;
        }
        long long value = 0;
        has = false;
        while (m_p < m_end && isDigit(*m_p)) {
            has = true;
            if (value < 10'000'000'000LL)
                value = value * 10 + (*m_p - '0');
            ++m_p;
        }
        if (m_p < m_end && *m_p == ' ')
            ++m_p; // the one space that ends a control word
        return negative ? -value : value;
    }

    void skipBinary(long long count)
    {
        if (count <= 0)
            return;
        const long long left = m_end - m_p;
        m_p += std::min(count, left);
    }

    void control()
    {
        if (m_p >= m_end)
            return;
        const char c = *m_p;
        if (isLetter(c)) {
            const char* s = m_p;
            while (m_p < m_end && isLetter(*m_p))
                ++m_p;
            const std::string_view name(s, std::size_t(m_p - s));
            bool has = false;
            const long long raw = readNumber(has);
            const int param = int(std::clamp<long long>(raw, INT_MIN, INT_MAX));
            WordInfo info;
            if (name.size() <= std::size_t(kMaxWordLength)) {
                const auto& table = words();
                const auto it = table.find(name);
                if (it != table.end())
                    info = it->second;
            }
            word(info, has, param, raw);
            return;
        }
        ++m_p;
        if (c == '\'') {
            int value = 0;
            int digits = 0;
            while (digits < 2 && m_p < m_end && hexValue(*m_p) >= 0) {
                value = value * 16 + hexValue(*m_p);
                ++m_p;
                ++digits;
            }
            if (digits < 2 || starredSkip())
                return; // a cut \'h is dropped
            if (m_skip > 0) {
                --m_skip; // one fallback character after \uN
                return;
            }
            pushByte(static_cast<unsigned char>(value));
            return;
        }
        if (c == '*') {
            if (!m_stack.empty())
                g().starred = true;
            return;
        }
        if (starredSkip())
            return;
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        switch (c) {
        case '\\':
        case '{':
        case '}': putChar(char16_t(c)); break;
        case '~': putChar(0x00A0); break;
        case '-': putChar(0x00AD); break;
        case '_': putChar(0x2011); break;
        case '\r':
        case '\n': endParagraph(); break;
        default: break; // \| \: and the like mean nothing here
        }
    }

    // A token other than a destination word after \* skips the group.
    bool starredSkip()
    {
        if (m_stack.empty() || !g().starred)
            return false;
        skipCurrentGroup();
        return true;
    }

    void text()
    {
        const char* s = m_p;
        while (m_p < m_end) {
            const char c = *m_p;
            if (c == '\\' || c == '{' || c == '}')
                break;
            ++m_p;
        }
        if (m_stack.empty())
            return;
        if (g().starred) {
            bool onlyBlank = true;
            for (const char* q = s; q < m_p; ++q)
                onlyBlank = onlyBlank && (*q == '\r' || *q == '\n' || *q == ' ');
            if (!onlyBlank) {
                skipCurrentGroup();
                return;
            }
        }
        feedBytes(s, m_p);
    }

    bool takesText(Dest dest) const
    {
        return dest == Dest::Text || dest == Dest::ListText || dest == Dest::LevelText ||
               dest == Dest::FontTable || dest == Dest::ColorTable;
    }

    void feedBytes(const char* s, const char* e)
    {
        const Dest dest = g().dest;
        if (!takesText(dest))
            return;
        while (s < e) {
            const auto b = static_cast<unsigned char>(*s);
            if (b == '\r' || b == '\n') {
                ++s; // line ends in the file are not text
                continue;
            }
            if (m_skip > 0) {
                --m_skip;
                ++s;
                continue;
            }
            if (b == '\t') {
                putChar(u'\t');
                ++s;
                continue;
            }
            if (b < 0x20 || b == 0x7F) {
                ++s; // control characters are not text
                continue;
            }
            if (dest == Dest::Text && b < 0x7F && decoderKeepsAscii()) {
                const char* r = s;
                while (r < e && static_cast<unsigned char>(*r) >= 0x20 &&
                       static_cast<unsigned char>(*r) < 0x7F)
                    ++r;
                flushBytes(); // UTF-8 text read before it
                appendAscii(s, r - s);
                s = r;
                continue;
            }
            pushByte(b, true);
            ++s;
        }
    }

    void word(const WordInfo& info, bool has, int param, long long raw)
    {
        if (m_stack.empty())
            return;
        if (info.kind == W::Bin) {
            skipBinary(has ? raw : 0);
            return;
        }
        if (g().starred) {
            g().starred = false;
            if (!isDestination(info.kind)) {
                skipCurrentGroup();
                return;
            }
        }
        if (info.kind != W::U && m_skip > 0) {
            --m_skip; // a control word stands for one fallback character after \uN
            return;
        }
        flushBytes();
        Group& grp = g();
        const bool on = !has || param != 0;
        switch (info.kind) {
        case W::Unknown: break;
        // destinations
        case W::FontTbl: setDest(Dest::FontTable); break;
        case W::ColorTbl: setDest(Dest::ColorTable); break;
        case W::ListTable: setDest(Dest::ListTable); break;
        case W::List:
            if (grp.dest == Dest::ListTable)
                setDest(Dest::List);
            break;
        case W::ListLevel:
            if (grp.dest == Dest::List)
                setDest(Dest::ListLevel);
            break;
        case W::LevelText:
            if (grp.dest == Dest::ListLevel)
                setDest(Dest::LevelText);
            break;
        case W::ListOverrideTable: setDest(Dest::ListOverrideTable); break;
        case W::ListOverride:
            if (grp.dest == Dest::ListOverrideTable)
                setDest(Dest::ListOverride);
            break;
        case W::Pn: setDest(Dest::PnDef); break;
        case W::ListText: setDest(Dest::ListText); break;
        case W::Upr: setDest(Dest::Ignore); break;
        case W::TextDest:
            if (grp.dest == Dest::Ignore || grp.dest == Dest::Text)
                setDest(Dest::Text);
            break;
        case W::SkipDest: setDest(Dest::Skip); break;
        // document
        case W::Ansi: setDocumentCodePage(1252); break;
        case W::Mac: setDocumentCodePage(10000); break;
        case W::Pc: setDocumentCodePage(437); break;
        case W::Pca: setDocumentCodePage(850); break;
        case W::AnsiCpg:
            if (param > 0)
                setDocumentCodePage(param);
            break;
        case W::Deff:
            m_defaultFont = param;
            m_fmtValid = false;
            break;
        case W::DefLang:
            m_defaultLanguage = std::max(param, 0);
            m_fmtValid = false;
            break;
        case W::Uc: grp.uc = std::clamp(param, 0, 64); break;
        case W::U:
            if (has)
                unicode(param);
            break;
        case W::Bin: break;
        // tables
        case W::F:
            if (grp.dest == Dest::FontTable) {
                if (!m_fontName.isEmpty())
                    commitFont();
                m_fontId = param;
                m_fontCharset = -1;
                m_fontCodePage = 0;
                m_fontDecoderValid = false;
            } else {
                grp.chr.font = param;
            }
            break;
        case W::FCharset:
            m_fontCharset = param;
            m_fontDecoderValid = false;
            break;
        case W::Cpg:
            m_fontCodePage = param;
            m_fontDecoderValid = false;
            break;
        case W::Red:
            m_red = std::clamp(param, 0, 255);
            m_colorSet = true;
            break;
        case W::Green:
            m_green = std::clamp(param, 0, 255);
            m_colorSet = true;
            break;
        case W::Blue:
            m_blue = std::clamp(param, 0, 255);
            m_colorSet = true;
            break;
        // lists
        case W::ListId:
            if (grp.dest == Dest::List)
                m_listId = param;
            else if (grp.dest == Dest::ListOverride)
                m_overrideListId = param;
            break;
        case W::LevelNfc:
            if (grp.dest == Dest::ListLevel)
                m_levelNfc = param;
            break;
        case W::Ls:
            if (grp.dest == Dest::ListOverride) {
                m_overrideLs = param;
            } else {
                grp.para.listOverride = param;
                paragraphWord();
            }
            break;
        case W::Ilvl:
            grp.para.level = std::clamp(param, 0, 8);
            paragraphWord();
            break;
        case W::PnLvlBlt: m_pnBullet = true; break;
        case W::PnLvlBody: m_pnBody = true; break;
        case W::PnLvlCont: m_pnCont = true; break;
        case W::PnLvl: m_pnBody = true; break;
        case W::PnDec: m_pnNumber = QTextListFormat::ListDecimal; break;
        case W::PnLcLtr: m_pnNumber = QTextListFormat::ListLowerAlpha; break;
        case W::PnUcLtr: m_pnNumber = QTextListFormat::ListUpperAlpha; break;
        case W::PnLcRm: m_pnNumber = QTextListFormat::ListLowerRoman; break;
        case W::PnUcRm: m_pnNumber = QTextListFormat::ListUpperRoman; break;
        // character format
        case W::Plain: grp.chr = CharProps{}; break;
        case W::B: grp.chr.bold = on; break;
        case W::I: grp.chr.italic = on; break;
        case W::Ul: grp.chr.underline = on; break;
        case W::UlNone: grp.chr.underline = false; break;
        case W::Strike: grp.chr.strike = on; break;
        case W::V: grp.chr.hidden = on; break;
        case W::Fs:
            grp.chr.halfPoints = (has && param > 0) ? std::min(param, kMaxHalfPoints) : 24;
            break;
        case W::Cf: grp.chr.color = std::max(param, 0); break;
        case W::Super: grp.chr.vertical = 1; break;
        case W::Sub: grp.chr.vertical = 2; break;
        case W::NoSuperSub: grp.chr.vertical = 0; break;
        // raised and lowered text (LibreOffice writes superscripts so)
        case W::Up: grp.chr.vertical = (!has || param > 0) ? 1 : 0; break;
        case W::Dn: grp.chr.vertical = (!has || param > 0) ? 2 : 0; break;
        case W::Lang: grp.chr.language = std::max(param, 0); break;
        // paragraph format
        case W::Pard:
            grp.para = ParaProps{};
            paragraphWord();
            break;
        case W::Ql:
            grp.para.align = 0;
            paragraphWord();
            break;
        case W::Qc:
            grp.para.align = 1;
            paragraphWord();
            break;
        case W::Qr:
            grp.para.align = 2;
            paragraphWord();
            break;
        case W::Qj:
            grp.para.align = 3;
            paragraphWord();
            break;
        case W::Li:
            grp.para.left = twips(param);
            paragraphWord();
            break;
        case W::Ri:
            grp.para.right = twips(param);
            paragraphWord();
            break;
        case W::Fi:
            grp.para.first = twips(param);
            paragraphWord();
            break;
        case W::Sb:
            grp.para.before = std::max(0, twips(param));
            paragraphWord();
            break;
        case W::Sa:
            grp.para.after = std::max(0, twips(param));
            paragraphWord();
            break;
        case W::Sl:
            grp.para.lineSpacing = has ? twips(param) : 0;
            paragraphWord();
            break;
        case W::SlMult:
            grp.para.lineMultiple = on;
            paragraphWord();
            break;
        // text
        case W::Par:
            if (grp.dest == Dest::Text)
                endParagraph();
            break;
        case W::Char: putChar(info.ch); break;
        }
    }

    static int twips(int value) { return std::clamp(value, -kMaxTwips, kMaxTwips); }

    void paragraphWord()
    {
        if (g().dest == Dest::Text)
            m_paraWords = true;
    }

    void setDocumentCodePage(int number)
    {
        m_docCodePage = number;
        m_decoders.clear();
        m_decoderCurrent = nullptr;
        m_fontDecoderValid = false;
    }

    void unicode(int param)
    {
        int value = param < 0 ? param + 65536 : param;
        auto ch = static_cast<char16_t>(value & 0xFFFF);
        if (ch >= 0xF020 && ch <= 0xF0FF && currentFontIsSymbol())
            ch = CodePage::symbolToUnicode(static_cast<unsigned char>(ch - 0xF000));
        putChar(ch);
        m_skip = g().uc;
    }

    // ---- characters

    const CodePage& decoder()
    {
        if (g().dest == Dest::FontTable) {
            // A font's name is written in its own character set (a symbol font's in ANSI).
            if (!m_fontDecoderValid) {
                int number = m_docCodePage;
                if (m_fontCodePage > 0)
                    number = m_fontCodePage;
                else if (m_fontCharset >= 0 && m_fontCharset != 2)
                    number = CodePage::fromCharset(m_fontCharset, m_docCodePage);
                m_fontDecoder = CodePage(number);
                m_fontDecoderValid = true;
            }
            return m_fontDecoder;
        }
        const int id = g().chr.font < 0 ? m_defaultFont : g().chr.font;
        if (id == m_decoderFont && m_decoderCurrent)
            return *m_decoderCurrent;
        auto it = m_decoders.find(id);
        if (it == m_decoders.end())
            it = m_decoders.emplace(id, CodePage(codePageOfFont(id))).first;
        m_decoderFont = id;
        m_decoderCurrent = &it->second;
        return it->second;
    }

    // The face of a font number; an unknown number stands for the default font, as in Word.
    const FontDef* fontDef(int id) const
    {
        auto it = m_fonts.find(id);
        if (it == m_fonts.end())
            it = m_fonts.find(m_defaultFont);
        return it == m_fonts.end() ? nullptr : &it->second;
    }

    int codePageOfFont(int id) const
    {
        const FontDef* def = fontDef(id);
        if (!def)
            return m_docCodePage;
        const FontDef& font = *def;
        if (isSymbolFontName(font.name))
            return CodePage::kSymbol;
        if (font.codePage > 0)
            return font.codePage;
        if (font.charset == 2)
            return CodePage::kPrivateUse;
        if (font.charset >= 0)
            return CodePage::fromCharset(font.charset, m_docCodePage);
        return m_docCodePage;
    }

    bool currentFontIsSymbol()
    {
        return g().dest != Dest::FontTable && decoder().number() == CodePage::kSymbol;
    }

    // True when ASCII bytes are the characters they stand for: in single-byte pages but the
    // symbol fonts', and in UTF-8, where no other character has an ASCII byte.
    bool decoderKeepsAscii()
    {
        const CodePage& cp = decoder();
        if (cp.number() == CodePage::kUtf8)
            return true;
        return cp.isSingleByte() && cp.number() != CodePage::kSymbol &&
               cp.number() != CodePage::kPrivateUse;
    }

    // One byte of text; `raw` for a byte that stood in the file as it is (not as \'hh).
    void pushByte(unsigned char byte, bool raw = false)
    {
        if (m_stack.empty() || !takesText(g().dest))
            return;
        const CodePage& cp = raw && m_rawUtf8 && byte >= 0x80 ? m_utf8 : decoder();
        if (cp.isSingleByte()) {
            putChar(cp.toUnicode(byte));
            return;
        }
        // Multi-byte pages decode whole runs, since a character spans two bytes.
        if (!m_bytes.isEmpty() && m_bytesCodePage.number() != cp.number())
            flushBytes();
        m_bytes.append(char(byte));
        m_bytesCodePage = cp;
    }

    void flushBytes()
    {
        if (m_bytes.isEmpty())
            return;
        const QString text = m_bytesCodePage.decode(m_bytes);
        m_bytes.clear();
        for (QChar ch : text)
            deliver(ch.unicode());
    }

    void putChar(char16_t ch)
    {
        if (m_stack.empty())
            return;
        flushBytes();
        deliver(ch);
    }

    // One decoded character, to the current destination.
    void deliver(char16_t ch)
    {
        switch (g().dest) {
        case Dest::Text:
            if (!g().chr.hidden)
                appendText(ch);
            break;
        case Dest::ListText:
            if (m_listText.isEmpty())
                m_listTextFormat = charFormat(g().chr);
            if (ch >= 0x20 || ch == u'\t')
                m_listText.append(QChar(ch));
            break;
        case Dest::LevelText: m_levelText.append(QChar(ch)); break;
        case Dest::FontTable:
            if (ch == u';')
                commitFont();
            else if (ch >= 0x20)
                m_fontName.append(QChar(ch));
            break;
        case Dest::ColorTable:
            if (ch == u';')
                commitColor();
            break;
        default: break;
        }
    }

    void preparePending()
    {
        const CharProps& props = g().chr;
        if (!m_pendingValid || !(props == m_pendingProps)) {
            flushText();
            m_pendingProps = props;
            m_pendingValid = true;
        }
    }

    void appendText(char16_t ch)
    {
        if ((ch < 0x20 && ch != u'\t') || ch == 0x7F)
            return; // no control characters in the text
        if (ch == 0x2029)
            ch = 0x2028; // a paragraph separator inside text is a line break
        if (ch == 0xFFFC || ch == 0xFDD0 || ch == 0xFDD1 || ch == 0xFFFE || ch == 0xFFFF)
            return; // the document's own marks for objects and frames, and non-characters
        preparePending();
        if (QChar::isHighSurrogate(ch)) {
            if (m_high)
                m_pending.append(QChar(0xFFFD));
            m_high = ch;
            m_paraContent = true;
            return;
        }
        if (QChar::isLowSurrogate(ch)) {
            if (m_high) {
                m_pending.append(QChar(m_high));
                m_pending.append(QChar(ch));
                m_high = 0;
            } else {
                m_pending.append(QChar(0xFFFD));
            }
            m_paraContent = true;
            return;
        }
        if (m_high) {
            m_pending.append(QChar(0xFFFD));
            m_high = 0;
        }
        m_pending.append(QChar(ch));
        m_paraContent = true;
    }

    void appendAscii(const char* s, qsizetype n)
    {
        if (n <= 0 || g().chr.hidden)
            return;
        preparePending();
        if (m_high) {
            m_pending.append(QChar(0xFFFD));
            m_high = 0;
        }
        m_pending.append(QLatin1String(s, n));
        m_paraContent = true;
    }

    void flushText()
    {
        if (m_high) {
            m_pending.append(QChar(0xFFFD));
            m_high = 0;
        }
        if (m_pending.isEmpty())
            return;
        const QTextCharFormat& format = charFormat(m_pendingProps);
        cleanText(m_pending);
        mapSymbolCodes(m_pending, format);
        m_cursor.insertText(m_pending, format);
        m_pending.clear();
    }

    // ---- tables

    void commitFont()
    {
        // Text read so far keeps the face it was decoded for, should the table change it.
        flushText();
        if (m_fontId >= 0) {
            FontDef font;
            font.name = m_fontName.trimmed();
            font.charset = m_fontCharset;
            font.codePage = m_fontCodePage;
            m_fonts[m_fontId] = font;
            m_decoders.clear();
            m_decoderCurrent = nullptr;
            m_fmtValid = false;
        }
        m_fontName.clear();
    }

    void commitColor()
    {
        m_colors.push_back(m_colorSet ? QColor(m_red, m_green, m_blue) : QColor());
        m_colorSet = false;
        m_red = m_green = m_blue = 0;
        m_fmtValid = false;
    }

    static int levelStyle(int nfc, const QString& levelText)
    {
        switch (nfc) {
        case 23: {
            // The level text is a length, then the bullet.
            for (qsizetype i = 1; i < levelText.size(); ++i) {
                const char16_t ch = levelText.at(i).unicode();
                if (ch < 0x20)
                    continue;
                if (ch == u'o' || ch == 0x25E6 || ch == 0x25CB || ch == 0xF06F)
                    return QTextListFormat::ListCircle;
                if (ch == 0x25AA || ch == 0x25A0 || ch == 0xF0A7 || ch == 0xF06E)
                    return QTextListFormat::ListSquare;
                break;
            }
            return QTextListFormat::ListDisc;
        }
        case 255: return 0;
        case 1: return QTextListFormat::ListUpperRoman;
        case 2: return QTextListFormat::ListLowerRoman;
        case 3: return QTextListFormat::ListUpperAlpha;
        case 4: return QTextListFormat::ListLowerAlpha;
        default: return QTextListFormat::ListDecimal;
        }
    }

    // The list style of a paragraph, 0 when it is not a list item we understand.
    int listStyle(const ParaProps& para) const
    {
        if (para.listOverride > 0) {
            const auto o = m_overrides.find(para.listOverride);
            if (o == m_overrides.end())
                return 0;
            const auto l = m_listDefs.find(o->second);
            if (l == m_listDefs.end())
                return 0;
            const int style = l->second.styles[std::size_t(para.level)];
            return style ? style : l->second.styles[0];
        }
        return para.pnStyle;
    }

    // ---- formats

    const QTextCharFormat& charFormat(const CharProps& p)
    {
        if (m_fmtValid && p == m_fmtProps)
            return m_fmt;
        QTextCharFormat f;
        const FontDef* font = fontDef(p.font < 0 ? m_defaultFont : p.font);
        if (font && !font->name.isEmpty())
            f.setFontFamilies(QStringList{font->name});
        f.setFontPointSize(p.halfPoints / 2.0);
        f.setFontWeight(p.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(p.italic);
        f.setFontUnderline(p.underline);
        f.setFontStrikeOut(p.strike);
        if (p.vertical == 1)
            f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (p.vertical == 2)
            f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        if (p.color >= 0 && p.color < int(m_colors.size()) &&
            m_colors[std::size_t(p.color)].isValid())
            f.setForeground(m_colors[std::size_t(p.color)]);
        if (const int language = p.language > 0 ? p.language : m_defaultLanguage)
            f.setProperty(kLanguageProperty, language);
        m_fmt = f;
        m_fmtProps = p;
        m_fmtValid = true;
        return m_fmt;
    }

    QTextBlockFormat blockFormat(const ParaProps& p, int style) const
    {
        QTextBlockFormat f;
        static constexpr Qt::Alignment kAlign[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
                                                   Qt::AlignJustify};
        f.setAlignment(kAlign[p.align]);
        double left = std::max(0, p.left) / kTwipsPerPixel;
        double first = p.first / kTwipsPerPixel;
        if (style) {
            left = std::max(0.0, left - (p.level + 1) * m_doc->indentWidth());
            first = 0;
        }
        f.setLeftMargin(left);
        f.setRightMargin(std::max(0, p.right) / kTwipsPerPixel);
        f.setTextIndent(std::max(first, -left));
        f.setTopMargin(p.before / kTwipsPerPixel);
        f.setBottomMargin(p.after / kTwipsPerPixel);
        if (p.lineSpacing != 0) {
            if (p.lineMultiple)
                f.setLineHeight(std::abs(p.lineSpacing) * 100.0 / 240.0,
                                QTextBlockFormat::ProportionalHeight);
            else if (p.lineSpacing > 0)
                f.setLineHeight(p.lineSpacing / kTwipsPerPixel, QTextBlockFormat::MinimumHeight);
            else
                f.setLineHeight(-p.lineSpacing / kTwipsPerPixel, QTextBlockFormat::FixedHeight);
        }
        return f;
    }

    // ---- paragraphs

    const ParaProps& currentPara() const
    {
        return m_stack.empty() ? m_endPara : m_stack.back().para;
    }

    void applyParagraph(const ParaProps& para)
    {
        const int style = listStyle(para);
        m_cursor.setBlockFormat(blockFormat(para, style));
        if (!style)
            return;
        const long long key = para.listOverride > 0
                                  ? (static_cast<long long>(para.listOverride) << 4) + para.level
                                  : -100 - style;
        const auto it = m_lists.find(key);
        if (it != m_lists.end() && it->second) {
            it->second->add(m_cursor.block());
            return;
        }
        QTextListFormat format;
        format.setStyle(static_cast<QTextListFormat::Style>(style));
        format.setIndent(para.level + 1);
        m_lists[key] = m_cursor.createList(format);
    }

    // The list marker kept aside from \listtext or \pntext becomes text only when the paragraph
    // is not a list item that we show with its own marker.
    void resolveListText(const ParaProps& para)
    {
        if (!m_listText.isEmpty() && !listStyle(para) && m_listTextPos >= 0 &&
            m_listTextPos <= m_cursor.position()) {
            QTextCursor at(m_doc);
            at.setPosition(m_listTextPos);
            cleanText(m_listText);
            mapSymbolCodes(m_listText, m_listTextFormat);
            at.insertText(m_listText, m_listTextFormat);
            m_paraContent = true;
        }
        m_listText.clear();
        m_listTextPos = -1;
    }

    void endParagraph()
    {
        if (m_stack.empty())
            return;
        flushBytes();
        flushText();
        const ParaProps para = g().para;
        resolveListText(para);
        const QTextCharFormat& mark = charFormat(g().chr);
        // Pasted text up to the first \par joins the paragraph at the cursor, as it is.
        if (!(m_keepTarget && m_paragraphs == 0)) {
            applyParagraph(para);
            if (m_cursor.block().length() <= 1)
                m_cursor.setBlockCharFormat(mark); // an empty paragraph is as high as its mark
        }
        m_cursor.insertBlock(m_destBlockFormat, mark);
        m_paraWords = false;
        m_paraContent = false;
        ++m_paragraphs;
    }

    QTextDocument* m_doc;
    QTextCursor& m_cursor;
    const bool m_whole;
    const bool m_keepTarget; // the first paragraph keeps the format of the one at the cursor

    const char* m_begin = nullptr;
    const char* m_p = nullptr;
    const char* m_end = nullptr;
    bool m_done = false;
    std::vector<Group> m_stack;
    ParaProps m_endPara; // the formats in effect when the document's group closed
    CharProps m_endChr;

    // document
    int m_docCodePage = CodePage::kWindows1252;
    bool m_rawUtf8 = false; // the file begins with a UTF-8 byte-order mark
    const CodePage m_utf8{CodePage::kUtf8};
    int m_defaultFont = 0;
    int m_defaultLanguage = 0;
    std::unordered_map<int, FontDef> m_fonts;
    std::vector<QColor> m_colors;
    std::unordered_map<int, CodePage> m_decoders;
    int m_decoderFont = INT_MIN;
    const CodePage* m_decoderCurrent = nullptr;

    // the font table entry being read
    int m_fontId = -1;
    int m_fontCharset = -1;
    int m_fontCodePage = 0;
    QString m_fontName;
    CodePage m_fontDecoder;
    bool m_fontDecoderValid = false;

    // the colour table entry being read
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorSet = false;

    // lists
    std::unordered_map<int, ListDef> m_listDefs; // by \listid
    std::unordered_map<int, int> m_overrides;    // \ls to \listid
    ListDef m_list;
    int m_listId = 0;
    int m_levelIndex = 0;
    int m_levelNfc = 0;
    QString m_levelText;
    int m_overrideListId = 0;
    int m_overrideLs = 0;
    bool m_pnBullet = false, m_pnBody = false, m_pnCont = false;
    int m_pnNumber = QTextListFormat::ListDecimal;
    std::unordered_map<long long, QTextList*> m_lists;

    // text
    int m_skip = 0; // fallback characters still to skip after \uN
    char16_t m_high = 0;
    QString m_pending;
    CharProps m_pendingProps;
    bool m_pendingValid = false;
    QByteArray m_bytes;
    CodePage m_bytesCodePage;
    QString m_listText;
    QTextCharFormat m_listTextFormat;
    int m_listTextPos = -1;

    // paragraphs
    QTextBlockFormat m_destBlockFormat;
    bool m_paraWords = false;   // a paragraph word since the last \par
    bool m_paraContent = false; // text since the last \par
    int m_paragraphs = 0;

    // the last character format made
    CharProps m_fmtProps;
    QTextCharFormat m_fmt;
    bool m_fmtValid = false;
};

bool RtfReader::looksLikeRtf(QByteArrayView bytes)
{
    qsizetype i = 0;
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xEF &&
        static_cast<unsigned char>(bytes[1]) == 0xBB &&
        static_cast<unsigned char>(bytes[2]) == 0xBF)
        i = 3;
    while (i < bytes.size() &&
           (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    return bytes.sliced(i).startsWith("{\\rtf");
}

bool RtfReader::read(QByteArrayView rtf, QTextDocument* doc)
{
    if (!doc || !looksLikeRtf(rtf))
        return false;
    RtfReader reading(QByteArray::fromRawData(rtf.data(), rtf.size()), doc);
    reading.readSome(rtf.size());
    return true;
}

RtfReader::RtfReader(const QByteArray& rtf, QTextDocument* doc) : m_rtf(rtf), m_doc(doc)
{
    if (!doc || !looksLikeRtf(m_rtf))
        return;
    m_undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    doc->clear();
    m_cursor = QTextCursor(doc);
    // One edit block around the whole reading: without it every run of text lays out its whole
    // paragraph again, and a paragraph of many format changes costs the square of their number.
    m_cursor.beginEditBlock();
    m_parser = std::make_unique<RtfParser>(m_cursor, true);
    m_parser->begin(m_rtf);
}

RtfReader::~RtfReader()
{
    if (m_parser)
        end(); // a reading given up: the document holds what was read
}

bool RtfReader::readSome(qsizetype bytes)
{
    if (!m_parser)
        return true;
    const qsizetype left = m_rtf.size() - m_parser->bytesRead();
    if (!m_parser->advance(m_rtf.constData() + m_parser->bytesRead() + std::min(bytes, left)))
        return false;
    m_parser->finish();
    end();
    return true;
}

double RtfReader::progress() const
{
    if (!m_parser || m_rtf.isEmpty())
        return 1;
    return double(m_parser->bytesRead()) / double(m_rtf.size());
}

void RtfReader::end()
{
    m_parser.reset();
    m_cursor.endEditBlock();
    m_doc->setUndoRedoEnabled(m_undo);
    m_doc->setModified(false);
}

bool RtfReader::insert(QByteArrayView rtf, QTextCursor& cursor, Paragraphs paragraphs)
{
    if (cursor.isNull() || !looksLikeRtf(rtf))
        return false;
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    RtfParser(cursor, false, paragraphs == Paragraphs::KeepTarget).run(rtf);
    cursor.endEditBlock();
    return true;
}

} // namespace lumedra::rtf
