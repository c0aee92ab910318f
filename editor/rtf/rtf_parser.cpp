// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "editor/rtf/rtf_parser.h"

#include "editor/rtf/rtf_reader.h"

#include <QTextCursor>

#include <algorithm>
#include <climits>

namespace lumedra::rtf {

namespace {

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
    const ControlWord* known = ControlWord::find(name);
    ControlWord::Args args;
    args.arg = known ? known->arg : 0;
    args.has = has;
    args.value = int(std::clamp<long long>(raw, INT_MIN, INT_MAX));
    args.raw = raw;
    word(known, args);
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
    case '\n': endParagraph(); break; // a backslash before a line end is \par
    default: break;                   // \| \: and the like mean nothing here
    }
}

// A control word, `known` when it is in the table: what every word does before its own work.
void RtfParser::word(const ControlWord* known, const ControlWord::Args& args)
{
    if (m_stack.empty())
        return;
    const ControlWord::Kind kind = known ? known->kind : ControlWord::Kind::Plain;
    if (kind == ControlWord::Kind::Binary) {
        known->handler(*this, args);
        return;
    }
    if (g().starred) {
        g().starred = false;
        if (kind != ControlWord::Kind::Destination) {
            skipCurrentGroup();
            return;
        }
    }
    if (kind != ControlWord::Kind::Unicode && m_skip > 0) {
        --m_skip; // a control word stands for one fallback character after \uN
        return;
    }
    flushBytes();
    if (known)
        known->handler(*this, args);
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

ParaProps& RtfParser::formatParagraph()
{
    if (g().dest == Dest::Text)
        m_sink.paragraphWord();
    return g().para;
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

// \par ends a paragraph of document text; in a table of the header or a list's marker it means
// nothing.
void RtfParser::endParagraph()
{
    if (m_stack.empty() || g().dest != Dest::Text)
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
