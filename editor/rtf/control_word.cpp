// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// Every control word the RTF reader acts on, and what it does, by theme: the document, the
// destinations (what the text of a group is), the header's font and colour tables, lists,
// character format, paragraph format, text. Words not named here are ignored.
#include "editor/rtf/control_word.h"

#include "editor/rtf/rtf_parser.h"

#include <QTextListFormat>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace lumedra::rtf {

namespace {

using Args = ControlWord::Args;
using Kind = ControlWord::Kind;

constexpr std::size_t kMaxLength = 32; // longer control words are not RTF
constexpr int kMaxTwips = 31680;       // 22 inches, the largest measure Word accepts
constexpr int kMaxHalfPoints = 3276;   // 1638 points, Word's largest size

int twips(int value)
{
    return std::clamp(value, -kMaxTwips, kMaxTwips);
}

// ---- handlers that several words share

void codePage(RtfParser& p, const Args& a)
{
    p.setDocumentCodePage(a.arg);
}

// A field's result, or \ud's Unicode text: document text, where the group around it is document
// text or \upr's 8-bit form of the same text, which is ignored.
void textDestination(RtfParser& p, const Args&)
{
    if (p.dest() == Dest::Ignore || p.dest() == Dest::Text)
        p.openDestination(Dest::Text);
}

void listText(RtfParser& p, const Args&)
{
    p.openDestination(Dest::ListText);
}

void skipDestination(RtfParser& p, const Args&)
{
    p.openDestination(Dest::Skip);
}

void underline(RtfParser& p, const Args& a)
{
    p.chr().underline = a.on();
}

void strike(RtfParser& p, const Args& a)
{
    p.chr().strike = a.on();
}

void levelNumbers(RtfParser& p, const Args& a)
{
    if (p.dest() == Dest::ListLevel)
        p.lists().setLevelNfc(a.value);
}

void numbers(RtfParser& p, const Args& a)
{
    p.numbering().setNumbers(static_cast<QTextListFormat::Style>(a.arg));
}

void alignment(RtfParser& p, const Args& a)
{
    p.formatParagraph().align = std::int8_t(a.arg);
}

void leftIndent(RtfParser& p, const Args& a)
{
    p.formatParagraph().left = twips(a.value);
}

void rightIndent(RtfParser& p, const Args& a)
{
    p.formatParagraph().right = twips(a.value);
}

// \slN: lines at least N twips high, exactly -N high when N is negative, or with \slmult1 N/240
// lines high; without N (or with \sl0) single spacing.
void lineSpacing(RtfParser& p, const Args& a)
{
    p.formatParagraph().lineSpacing = a.has ? twips(a.value) : 0;
}

// \par, and what ends a paragraph as it does in text read as such: a section, a page, a
// column, a table's row.
void paragraphEnd(RtfParser& p, const Args&)
{
    p.endParagraph();
}

void character(RtfParser& p, const Args& a)
{
    p.putChar(char16_t(a.arg));
}

// A word of the tables below: its name, its handler and the handler's argument.
struct Named {
    std::string_view name;
    ControlWord::Handler handler;
    int arg = 0;
    Kind kind = Kind::Plain;
};

// Words that begin a destination: the text of their group goes to a table of the header, to a
// list's definition, aside, or nowhere.
const Named kDestinations[] = {
    {"fonttbl", [](RtfParser& p, const Args&) { p.openDestination(Dest::FontTable); }},
    {"colortbl", [](RtfParser& p, const Args&) { p.openDestination(Dest::ColorTable); }},
    {"listtable", [](RtfParser& p, const Args&) { p.openDestination(Dest::ListTable); }},
    {"list",
     [](RtfParser& p, const Args&) {
         if (p.dest() == Dest::ListTable)
             p.openDestination(Dest::List);
     }},
    {"listlevel",
     [](RtfParser& p, const Args&) {
         if (p.dest() == Dest::List)
             p.openDestination(Dest::ListLevel);
     }},
    {"leveltext",
     [](RtfParser& p, const Args&) {
         if (p.dest() == Dest::ListLevel)
             p.openDestination(Dest::LevelText);
     }},
    {"listoverridetable",
     [](RtfParser& p, const Args&) { p.openDestination(Dest::ListOverrideTable); }},
    {"listoverride",
     [](RtfParser& p, const Args&) {
         if (p.dest() == Dest::ListOverrideTable)
             p.openDestination(Dest::ListOverride);
     }},
    {"pn", [](RtfParser& p, const Args&) { p.openDestination(Dest::PnDef); }},
    {"pntext", listText},
    {"listtext", listText},
    // Unicode text beside its 8-bit form: the 8-bit form is ignored, \ud's text read.
    {"upr", [](RtfParser& p, const Args&) { p.openDestination(Dest::Ignore); }},
    {"ud", textDestination},
    // A field shows its result; its instruction (\fldinst, below) is skipped.
    {"fldrslt", textDestination},
};

// Destinations whose content is not document text: their groups are skipped whole.

// The document's information, styles, themes and the header's other tables.
const std::string_view kInformation[] = {
    "stylesheet", "info",      "title",     "subject",      "author",        "operator",
    "keywords",   "doccomm",   "company",   "manager",      "category",      "hlinkbase",
    "comment",    "buptim",    "creatim",   "printim",      "revtim",        "docfmt",
    "template",   "generator", "themedata", "latentstyles", "datastore",     "xmlnstbl",
    "rsidtbl",    "revtbl",    "userprops", "docvar",       "pgdsctbl",      "filetbl",
    "fchars",     "lchars",    "pgptbl",    "protusertbl",  "wgrffmtfilter", "passwordhash",
    "mmathPr",    "defchp",    "defpap",    "listpicture",  "private",       "colorschememapping",
};

// What the font and list tables say that the document has no use for.
const std::string_view kFontAndListDetails[] = {
    "panose",   "falt",         "fname",  "fontemb", "fontfile",
    "listname", "levelnumbers", "pntxta", "pntxtb",  "pnseclvl",
};

// Pictures, objects, shapes and equations.
const std::string_view kPictures[] = {
    "pict",   "object",   "objdata",    "objclass", "objname", "objalias",   "objsect", "objtime",
    "result", "oleclsid", "nonshppict", "shp",      "shpinst", "shprslt",    "shppict", "shptxt",
    "sp",     "sn",       "sv",         "blipuid",  "picprop", "background", "do",      "mmath",
};

// Headers, footers, footnotes and comments (annotations).
const std::string_view kNotes[] = {
    "header",   "headerl",   "headerr", "headerf", "footer",  "footerl",   "footerr", "footerf",
    "footnote", "ftnsep",    "ftnsepc", "ftncn",   "aftnsep", "aftnsepc",  "aftncn",  "annotation",
    "atnid",    "atnauthor", "atntime", "atnref",  "atnicn",  "atrfstart", "atrfend",
};

// Bookmarks, index and contents entries, fields' instructions (their results are read, \fldrslt
// above), form fields.
const std::string_view kMarks[] = {
    "bkmkstart",  "bkmkend",   "bkmkcolf",  "bkmkcoll",    "xe",         "tc",
    "tcn",        "txe",       "rxe",       "pxe",         "fldinst",    "formfield",
    "datafield",  "ffname",    "ffdeftext", "ffformat",    "ffhelptext", "ffstattext",
    "ffentrymcr", "ffexitmcr", "ffl",       "factoidname",
};

// Tables' and revisions' extras, XML and HTML kept by other programs.
const std::string_view kOther[] = {
    "nesttableprops", "nonesttables", "gridtbl", "oldcprops", "oldpprops",
    "oldsprops",      "oldtprops",    "xmlopen", "xmlclose",  "xmlattrname",
    "xmlattrvalue",   "mhtmltag",     "htmltag", "ebcstart",  "ebcend",
};

// Every kind of underline is an underline.
const std::string_view kUnderlines[] = {
    "ul",         "uld",       "uldash",     "uldashd", "uldashdd", "uldb",
    "ulhwave",    "ulldash",   "ulth",       "ulthd",   "ulthdash", "ulthdashd",
    "ulthdashdd", "ulthldash", "ululdbwave", "ulw",     "ulwave",
};

// Words that stand for a character.
const Named kSymbols[] = {
    // tables are read as text: a tab after each cell, a paragraph for each row (\row, below)
    {"tab", character, u'\t'},        {"cell", character, u'\t'},
    {"nestcell", character, u'\t'},   {"line", character, 0x2028},
    {"emdash", character, 0x2014},    {"endash", character, 0x2013},
    {"emspace", character, 0x2003},   {"enspace", character, 0x2002},
    {"qmspace", character, 0x2005},   {"bullet", character, 0x2022},
    {"lquote", character, 0x2018},    {"rquote", character, 0x2019},
    {"ldblquote", character, 0x201C}, {"rdblquote", character, 0x201D},
    {"zwj", character, 0x200D},       {"zwnj", character, 0x200C},
    {"ltrmark", character, 0x200E},   {"rtlmark", character, 0x200F},
    {"zwbo", character, 0x200B},      {"zwnbo", character, 0x2060},
};

// The other words, by theme.
const Named kWords[] = {
    // ---- the document
    {"ansi", codePage, 1252},
    {"mac", codePage, 10000},
    {"pc", codePage, 437},
    {"pca", codePage, 850},
    {"ansicpg",
     [](RtfParser& p, const Args& a) {
         if (a.value > 0)
             p.setDocumentCodePage(a.value);
     }},
    {"deff", [](RtfParser& p, const Args& a) { p.setDefaultFont(a.value); }},
    {"deflang", [](RtfParser& p, const Args& a) { p.setDefaultLanguage(std::max(a.value, 0)); }},
    // how many fallback characters follow \uN
    {"uc", [](RtfParser& p, const Args& a) { p.group().uc = std::clamp(a.value, 0, 64); }},
    {"u",
     [](RtfParser& p, const Args& a) {
         if (a.has)
             p.unicode(a.value);
     },
     0, Kind::Unicode},
    {"bin", [](RtfParser& p, const Args& a) { p.skipBinary(a.has ? a.raw : 0); }, 0, Kind::Binary},

    // ---- the font and colour tables (\f is also the font of text)
    {"f",
     [](RtfParser& p, const Args& a) {
         if (p.dest() == Dest::FontTable)
             p.beginFontEntry(a.value);
         else
             p.chr().font = a.value;
     }},
    {"fcharset", [](RtfParser& p, const Args& a) { p.fonts().setCharset(a.value); }},
    {"cpg", [](RtfParser& p, const Args& a) { p.fonts().setCodePage(a.value); }},
    {"red", [](RtfParser& p, const Args& a) { p.colors().setRed(a.value); }},
    {"green", [](RtfParser& p, const Args& a) { p.colors().setGreen(a.value); }},
    {"blue", [](RtfParser& p, const Args& a) { p.colors().setBlue(a.value); }},

    // ---- lists: the list table, and a paragraph's list (\ls, \ilvl)
    {"listid",
     [](RtfParser& p, const Args& a) {
         if (p.dest() == Dest::List)
             p.lists().setListId(a.value);
         else if (p.dest() == Dest::ListOverride)
             p.lists().setOverrideListId(a.value);
     }},
    {"levelnfc", levelNumbers},
    {"levelnfcn", levelNumbers},
    {"ls",
     [](RtfParser& p, const Args& a) {
         if (p.dest() == Dest::ListOverride)
             p.lists().setOverrideNumber(a.value);
         else
             p.formatParagraph().listOverride = a.value;
     }},
    {"ilvl",
     [](RtfParser& p, const Args& a) { p.formatParagraph().level = std::clamp(a.value, 0, 8); }},
    // old-style lists, {\*\pn ...}
    {"pnlvlblt", [](RtfParser& p, const Args&) { p.numbering().setBullet(); }},
    {"pnlvlbody", [](RtfParser& p, const Args&) { p.numbering().setNumbered(); }},
    {"pnlvlcont", [](RtfParser& p, const Args&) { p.numbering().setContinued(); }},
    {"pnlvl", [](RtfParser& p, const Args&) { p.numbering().setNumbered(); }},
    {"pndec", numbers, QTextListFormat::ListDecimal},
    {"pnlcltr", numbers, QTextListFormat::ListLowerAlpha},
    {"pnucltr", numbers, QTextListFormat::ListUpperAlpha},
    {"pnlcrm", numbers, QTextListFormat::ListLowerRoman},
    {"pnucrm", numbers, QTextListFormat::ListUpperRoman},

    // ---- character format (underlines in kUnderlines)
    {"plain", [](RtfParser& p, const Args&) { p.chr() = CharProps{}; }},
    {"b", [](RtfParser& p, const Args& a) { p.chr().bold = a.on(); }},
    {"i", [](RtfParser& p, const Args& a) { p.chr().italic = a.on(); }},
    {"ulnone", [](RtfParser& p, const Args&) { p.chr().underline = false; }},
    {"strike", strike},
    {"striked", strike},
    {"v", [](RtfParser& p, const Args& a) { p.chr().hidden = a.on(); }},
    // the size in half points; none, 0 or less is the default 12 points
    {"fs",
     [](RtfParser& p, const Args& a) {
         p.chr().halfPoints = (a.has && a.value > 0) ? std::min(a.value, kMaxHalfPoints) : 24;
     }},
    {"cf", [](RtfParser& p, const Args& a) { p.chr().color = std::max(a.value, 0); }},
    {"super", [](RtfParser& p, const Args&) { p.chr().vertical = 1; }},
    {"sub", [](RtfParser& p, const Args&) { p.chr().vertical = 2; }},
    {"nosupersub", [](RtfParser& p, const Args&) { p.chr().vertical = 0; }},
    // raised and lowered text (LibreOffice writes superscripts so)
    {"up", [](RtfParser& p, const Args& a) { p.chr().vertical = (!a.has || a.value > 0) ? 1 : 0; }},
    {"dn", [](RtfParser& p, const Args& a) { p.chr().vertical = (!a.has || a.value > 0) ? 2 : 0; }},
    {"lang", [](RtfParser& p, const Args& a) { p.chr().language = std::max(a.value, 0); }},

    // ---- paragraph format, in twips
    {"pard", [](RtfParser& p, const Args&) { p.formatParagraph() = ParaProps{}; }},
    {"ql", alignment, 0},
    {"qc", alignment, 1},
    {"qr", alignment, 2},
    {"qj", alignment, 3},
    {"qd", alignment, 3},
    {"li", leftIndent},
    {"lin", leftIndent},
    {"ri", rightIndent},
    {"rin", rightIndent},
    {"fi", [](RtfParser& p, const Args& a) { p.formatParagraph().first = twips(a.value); }},
    {"sb",
     [](RtfParser& p, const Args& a) { p.formatParagraph().before = std::max(0, twips(a.value)); }},
    {"sa",
     [](RtfParser& p, const Args& a) { p.formatParagraph().after = std::max(0, twips(a.value)); }},
    {"sl", lineSpacing},
    {"slmult", [](RtfParser& p, const Args& a) { p.formatParagraph().lineMultiple = a.on(); }},

    // ---- text (and the characters in kSymbols)
    {"par", paragraphEnd},
    {"sect", paragraphEnd},
    {"row", paragraphEnd},
    {"nestrow", paragraphEnd},
    {"page", paragraphEnd},
    {"column", paragraphEnd},
};

// The words by name, open-addressed in a power-of-two array four times as large: a lookup hashes
// the name once (FNV-1a) and mostly compares one slot. A document has a control word every few
// bytes, so this is what reading them costs.
struct Slot {
    std::string_view name; // empty for a free slot
    ControlWord word;
};
constexpr std::size_t kSlots = 1024; // a power of two
using Slots = std::array<Slot, kSlots>;

std::size_t slotOf(std::string_view name)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash & (kSlots - 1);
}

void add(Slots& table, const Named& word, Kind kind)
{
    std::size_t i = slotOf(word.name);
    while (!table[i].name.empty()) {
        if (table[i].name == word.name)
            return; // named twice: the first stands
        i = (i + 1) & (kSlots - 1);
    }
    table[i] = {word.name, ControlWord{word.handler, kind, word.arg}};
}

Slots makeSlots()
{
    Slots table{};
    for (const Named& word : kWords)
        add(table, word, word.kind);
    for (const Named& word : kDestinations)
        add(table, word, Kind::Destination);
    using Names = std::span<const std::string_view>;
    for (const Names skipped : {Names(kInformation), Names(kFontAndListDetails), Names(kPictures),
                                Names(kNotes), Names(kMarks), Names(kOther)}) {
        for (const std::string_view name : skipped)
            add(table, {name, skipDestination}, Kind::Destination);
    }
    for (const std::string_view name : kUnderlines)
        add(table, {name, underline}, Kind::Plain);
    for (const Named& word : kSymbols)
        add(table, word, Kind::Plain);
    return table;
}

} // namespace

const ControlWord* ControlWord::find(std::string_view name)
{
    if (name.size() > kMaxLength)
        return nullptr;
    static const Slots table = makeSlots();
    for (std::size_t i = slotOf(name); !table[i].name.empty(); i = (i + 1) & (kSlots - 1)) {
        if (table[i].name == name)
            return &table[i].word;
    }
    return nullptr;
}

} // namespace lumedra::rtf
