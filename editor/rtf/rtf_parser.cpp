// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "editor/rtf/rtf_parser.h"

#include "editor/rtf/rtf_reader.h"

#include <QTextCursor>
#include <QTextListFormat>

#include <algorithm>
#include <climits>
#include <string_view>
#include <unordered_map>

namespace lumedra::rtf {

namespace {

constexpr int kMaxWordLength = 32;   // longer control words are not RTF
constexpr int kMaxTwips = 31680;     // 22 inches, the largest measure Word accepts
constexpr int kMaxHalfPoints = 3276; // 1638 points, Word's largest size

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

} // namespace

struct WordInfo {
    W kind = W::Unknown;
    char16_t ch = 0; // for W::Char
};

namespace {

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

int twips(int value)
{
    return std::clamp(value, -kMaxTwips, kMaxTwips);
}

// Destinations whose characters are read: document text, the list marker kept aside, a list
// level's text, the names of fonts and the ';' of the colour table.
bool takesText(Dest dest)
{
    return dest == Dest::Text || dest == Dest::ListText || dest == Dest::LevelText ||
           dest == Dest::FontTable || dest == Dest::ColorTable;
}

bool isAscii(unsigned char b)
{
    return b >= 0x20 && b < 0x7F;
}

} // namespace

RtfParser::RtfParser(QTextCursor& cursor, bool wholeDocument, bool keepTarget)
    : m_sink(cursor, wholeDocument, keepTarget, m_formats, m_lists)
{
    m_stack.reserve(64);
}

void RtfParser::run(QByteArrayView input)
{
    begin(input);
    advance(input.size());
    finish();
}

void RtfParser::begin(QByteArrayView input)
{
    // A UTF-8 byte-order mark says how the file's own bytes are written: 8-bit text read as it
    // stands is UTF-8 (\'hh still follows the code page named in the file).
    m_decoder.setRawUtf8(input.startsWith("\xEF\xBB\xBF"));
    m_scanner.begin(input);
}

bool RtfParser::advance(qsizetype offset)
{
    while (!m_done && m_scanner.before(offset)) {
        const char c = m_scanner.peek();
        if (c == '{') {
            m_scanner.skip();
            openGroup();
        } else if (c == '}') {
            m_scanner.skip();
            closeGroup();
        } else if (c == '\\') {
            m_scanner.skip();
            control();
        } else {
            text();
        }
    }
    return m_done || m_scanner.atEnd();
}

void RtfParser::finish()
{
    if (!m_stack.empty())
        flushBytes();
    if (m_stack.empty())
        m_sink.finish(m_endPara, m_endChr);
    else
        m_sink.finish(g().para, g().chr);
}

// ---- groups

void RtfParser::openGroup()
{
    m_skip = 0;
    flushBytes();
    if (!m_stack.empty() && g().starred) {
        skipCurrentGroup(1);
        return;
    }
    if (int(m_stack.size()) >= RtfReader::kMaxDepth) {
        m_scanner.skipGroup(1); // too deep: the group is skipped, nothing is pushed
        return;
    }
    RtfGroup group = m_stack.empty() ? RtfGroup{} : g();
    group.opened = false;
    group.starred = false;
    m_stack.push_back(group);
}

void RtfParser::closeGroup()
{
    m_skip = 0;
    flushBytes();
    if (m_stack.empty()) {
        m_done = true;
        return;
    }
    const RtfGroup closing = g();
    if (m_stack.size() == 1) {
        m_endPara = closing.para;
        m_endChr = closing.chr;
    }
    m_stack.pop_back();
    finishGroup(closing);
    if (m_stack.empty())
        m_done = true; // the document's own group is closed: what follows is not read
}

// What a destination read comes to when its group closes.
void RtfParser::finishGroup(const RtfGroup& closing)
{
    if (closing.dest == Dest::FontTable && m_fonts.hasName())
        commitFont(); // an entry without its ';'
    if (!closing.opened)
        return;
    switch (closing.dest) {
    case Dest::List: m_lists.endList(); break;
    case Dest::ListLevel: m_lists.endLevel(); break;
    case Dest::ListOverride: m_lists.endOverride(); break;
    case Dest::PnDef:
        if (!m_stack.empty())
            g().para.pnStyle = m_numbering.style();
        break;
    default: break;
    }
}

// Skips the rest of the current group and closes it.
void RtfParser::skipCurrentGroup(int nestedOpen)
{
    if (m_scanner.skipGroup(1 + nestedOpen))
        closeGroup();
}

// A token other than a destination word after \* skips the group.
bool RtfParser::starredSkip()
{
    if (m_stack.empty() || !g().starred)
        return false;
    skipCurrentGroup();
    return true;
}

void RtfParser::openDestination(Dest dest)
{
    flushBytes();
    g().dest = dest;
    g().opened = true;
    switch (dest) {
    case Dest::Skip: skipCurrentGroup(); break;
    case Dest::FontTable: m_fonts.beginTable(); break;
    case Dest::ColorTable: m_colors.beginTable(); break;
    case Dest::List: m_lists.beginList(); break;
    case Dest::ListLevel: m_lists.beginLevel(); break;
    case Dest::ListOverride: m_lists.beginOverride(); break;
    case Dest::PnDef: m_numbering.begin(); break;
    case Dest::ListText: m_sink.beginListText(); break;
    default: break;
    }
}

// ---- tokens

void RtfParser::control()
{
    if (m_scanner.atEnd())
        return;
    const char c = m_scanner.peek();
    if (RtfScanner::isLetter(c)) {
        controlWord();
        return;
    }
    m_scanner.skip();
    if (c == '\'') {
        hexByte();
    } else if (c == '*') {
        if (!m_stack.empty())
            g().starred = true;
    } else {
        controlSymbol(c);
    }
}

void RtfParser::controlWord()
{
    const std::string_view name = m_scanner.readName();
    bool has = false;
    const long long raw = m_scanner.readNumber(has);
    const int param = int(std::clamp<long long>(raw, INT_MIN, INT_MAX));
    WordInfo info;
    if (name.size() <= std::size_t(kMaxWordLength)) {
        const auto& table = words();
        const auto it = table.find(name);
        if (it != table.end())
            info = it->second;
    }
    word(info, has, param, raw);
}

// \'hh: a byte of text in the code page of its font.
void RtfParser::hexByte()
{
    const int value = m_scanner.readHexByte();
    if (value < 0 || starredSkip())
        return; // a cut \'h is dropped
    if (m_skip > 0) {
        --m_skip; // one fallback character after \uN
        return;
    }
    pushByte(static_cast<unsigned char>(value));
}

void RtfParser::controlSymbol(char c)
{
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

void RtfParser::word(const WordInfo& info, bool has, int param, long long raw)
{
    if (m_stack.empty())
        return;
    if (info.kind == W::Bin) {
        m_scanner.skipBinary(has ? raw : 0);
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
    RtfGroup& grp = g();
    const bool on = !has || param != 0;
    switch (info.kind) {
    case W::Unknown: break;
    // destinations
    case W::FontTbl: openDestination(Dest::FontTable); break;
    case W::ColorTbl: openDestination(Dest::ColorTable); break;
    case W::ListTable: openDestination(Dest::ListTable); break;
    case W::List:
        if (grp.dest == Dest::ListTable)
            openDestination(Dest::List);
        break;
    case W::ListLevel:
        if (grp.dest == Dest::List)
            openDestination(Dest::ListLevel);
        break;
    case W::LevelText:
        if (grp.dest == Dest::ListLevel)
            openDestination(Dest::LevelText);
        break;
    case W::ListOverrideTable: openDestination(Dest::ListOverrideTable); break;
    case W::ListOverride:
        if (grp.dest == Dest::ListOverrideTable)
            openDestination(Dest::ListOverride);
        break;
    case W::Pn: openDestination(Dest::PnDef); break;
    case W::ListText: openDestination(Dest::ListText); break;
    case W::Upr: openDestination(Dest::Ignore); break;
    case W::TextDest:
        if (grp.dest == Dest::Ignore || grp.dest == Dest::Text)
            openDestination(Dest::Text);
        break;
    case W::SkipDest: openDestination(Dest::Skip); break;
    // document
    case W::Ansi: setDocumentCodePage(1252); break;
    case W::Mac: setDocumentCodePage(10000); break;
    case W::Pc: setDocumentCodePage(437); break;
    case W::Pca: setDocumentCodePage(850); break;
    case W::AnsiCpg:
        if (param > 0)
            setDocumentCodePage(param);
        break;
    case W::Deff: setDefaultFont(param); break;
    case W::DefLang: setDefaultLanguage(std::max(param, 0)); break;
    case W::Uc: grp.uc = std::clamp(param, 0, 64); break;
    case W::U:
        if (has)
            unicode(param);
        break;
    case W::Bin: break;
    // tables
    case W::F:
        if (grp.dest == Dest::FontTable)
            beginFontEntry(param);
        else
            grp.chr.font = param;
        break;
    case W::FCharset: m_fonts.setCharset(param); break;
    case W::Cpg: m_fonts.setCodePage(param); break;
    case W::Red: m_colors.setRed(param); break;
    case W::Green: m_colors.setGreen(param); break;
    case W::Blue: m_colors.setBlue(param); break;
    // lists
    case W::ListId:
        if (grp.dest == Dest::List)
            m_lists.setListId(param);
        else if (grp.dest == Dest::ListOverride)
            m_lists.setOverrideListId(param);
        break;
    case W::LevelNfc:
        if (grp.dest == Dest::ListLevel)
            m_lists.setLevelNfc(param);
        break;
    case W::Ls:
        if (grp.dest == Dest::ListOverride) {
            m_lists.setOverrideNumber(param);
        } else {
            grp.para.listOverride = param;
            paragraphWord();
        }
        break;
    case W::Ilvl:
        grp.para.level = std::clamp(param, 0, 8);
        paragraphWord();
        break;
    case W::PnLvlBlt: m_numbering.setBullet(); break;
    case W::PnLvlBody: m_numbering.setNumbered(); break;
    case W::PnLvlCont: m_numbering.setContinued(); break;
    case W::PnLvl: m_numbering.setNumbered(); break;
    case W::PnDec: m_numbering.setNumbers(QTextListFormat::ListDecimal); break;
    case W::PnLcLtr: m_numbering.setNumbers(QTextListFormat::ListLowerAlpha); break;
    case W::PnUcLtr: m_numbering.setNumbers(QTextListFormat::ListUpperAlpha); break;
    case W::PnLcRm: m_numbering.setNumbers(QTextListFormat::ListLowerRoman); break;
    case W::PnUcRm: m_numbering.setNumbers(QTextListFormat::ListUpperRoman); break;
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

void RtfParser::text()
{
    const std::string_view run = m_scanner.readText();
    if (m_stack.empty())
        return;
    if (g().starred) {
        const bool onlyBlank = std::all_of(
            run.begin(), run.end(), [](char c) { return c == '\r' || c == '\n' || c == ' '; });
        if (!onlyBlank) {
            skipCurrentGroup();
            return;
        }
    }
    feedBytes(run);
}

// ---- what the handlers change

void RtfParser::paragraphWord()
{
    if (g().dest == Dest::Text)
        m_sink.paragraphWord();
}

void RtfParser::setDocumentCodePage(int number)
{
    m_decoder.setDocumentCodePage(number);
    m_fonts.forgetNameCodePage();
}

void RtfParser::setDefaultFont(int id)
{
    m_fonts.setDefaultFont(id);
    m_formats.invalidate();
}

void RtfParser::setDefaultLanguage(int language)
{
    m_formats.setDefaultLanguage(language);
}

void RtfParser::beginFontEntry(int id)
{
    if (m_fonts.hasName())
        commitFont();
    m_fonts.beginEntry(id);
}

void RtfParser::unicode(int value)
{
    const int code = value < 0 ? value + 65536 : value;
    auto ch = static_cast<char16_t>(code & 0xFFFF);
    if (ch >= 0xF020 && ch <= 0xF0FF && currentFontIsSymbol())
        ch = CodePage::symbolToUnicode(static_cast<unsigned char>(ch - 0xF000));
    putChar(ch);
    m_skip = g().uc;
}

void RtfParser::putChar(char16_t ch)
{
    if (m_stack.empty())
        return;
    flushBytes();
    deliver(ch);
}

void RtfParser::endParagraph()
{
    if (m_stack.empty())
        return;
    flushBytes();
    m_sink.endParagraph(g().para, g().chr);
}

// ---- characters

const CodePage& RtfParser::decoder()
{
    if (g().dest == Dest::FontTable)
        return m_fonts.nameCodePage(m_decoder.documentCodePage());
    return m_decoder.forFont(m_fonts.resolve(g().chr.font), m_fonts);
}

bool RtfParser::currentFontIsSymbol()
{
    return g().dest != Dest::FontTable && decoder().number() == CodePage::kSymbol;
}

// True when ASCII bytes are the characters they stand for: in single-byte pages but the symbol
// fonts', and in UTF-8, where no other character has an ASCII byte.
bool RtfParser::decoderKeepsAscii()
{
    const CodePage& cp = decoder();
    if (cp.number() == CodePage::kUtf8)
        return true;
    return cp.isSingleByte() && cp.number() != CodePage::kSymbol &&
           cp.number() != CodePage::kPrivateUse;
}

// A run of text as it stands in the file.
void RtfParser::feedBytes(std::string_view bytes)
{
    const Dest dest = g().dest;
    if (!takesText(dest))
        return;
    const char* s = bytes.data();
    const char* const e = s + bytes.size();
    while (s < e) {
        const auto b = static_cast<unsigned char>(*s);
        if (b == '\r' || b == '\n') {
            ++s; // line ends in the file are not text
        } else if (m_skip > 0) {
            --m_skip;
            ++s;
        } else if (b == '\t') {
            putChar(u'\t');
            ++s;
        } else if (b < 0x20 || b == 0x7F) {
            ++s; // control characters are not text
        } else if (dest == Dest::Text && b < 0x7F && decoderKeepsAscii()) {
            s = feedAscii(s, e);
        } else {
            pushByte(b, true);
            ++s;
        }
    }
}

// Printable ASCII from `s` on, up to `e` at most, into document text in a page where ASCII bytes
// are their characters; returns where it stopped.
const char* RtfParser::feedAscii(const char* s, const char* e)
{
    const char* r = s;
    while (r < e && isAscii(static_cast<unsigned char>(*r)))
        ++r;
    flushBytes(); // UTF-8 text read before it
    m_sink.appendAscii(s, r - s, g().chr);
    return r;
}

// One byte of text; `raw` for a byte that stood in the file as it is (not as \'hh).
void RtfParser::pushByte(unsigned char byte, bool raw)
{
    if (m_stack.empty() || !takesText(g().dest))
        return;
    const CodePage& cp = raw && m_decoder.rawUtf8() && byte >= 0x80 ? m_decoder.utf8() : decoder();
    if (cp.isSingleByte()) {
        putChar(cp.toUnicode(byte));
        return;
    }
    // Multi-byte pages decode whole runs, since a character spans two bytes.
    if (m_decoder.holdsOtherPage(cp))
        flushBytes();
    m_decoder.addByte(byte, cp);
}

void RtfParser::flushBytes()
{
    if (!m_decoder.hasBytes())
        return;
    for (const QChar ch : m_decoder.takeText())
        deliver(ch.unicode());
}

// One decoded character, to the current destination.
void RtfParser::deliver(char16_t ch)
{
    switch (g().dest) {
    case Dest::Text: m_sink.appendText(ch, g().chr); break;
    case Dest::ListText: m_sink.appendListText(ch, g().chr); break;
    case Dest::LevelText: m_lists.appendLevelText(QChar(ch)); break;
    case Dest::FontTable:
        if (ch == u';')
            commitFont();
        else if (ch >= 0x20)
            m_fonts.appendToName(QChar(ch));
        break;
    case Dest::ColorTable:
        if (ch == u';')
            commitColor();
        break;
    default: break;
    }
}

void RtfParser::commitFont()
{
    // Text read so far keeps the face it was decoded for, should the table change it.
    m_sink.flushText();
    if (m_fonts.commit()) {
        m_decoder.forgetFonts();
        m_formats.invalidate();
    }
}

void RtfParser::commitColor()
{
    m_colors.commit();
    m_formats.invalidate();
}

} // namespace lumedra::rtf
