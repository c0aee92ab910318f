// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "editor/rtf/color_table.h"
#include "editor/rtf/control_word.h"
#include "editor/rtf/document_sink.h"
#include "editor/rtf/font_table.h"
#include "editor/rtf/format_maker.h"
#include "editor/rtf/list_table.h"
#include "editor/rtf/paragraph_numbering.h"
#include "editor/rtf/rtf_group.h"
#include "editor/rtf/rtf_scanner.h"
#include "editor/rtf/text_decoder.h"

#include <QByteArrayView>

#include <vector>

class QTextCursor;

namespace lumedra::rtf {

// One reading of RTF bytes into a document, at a cursor, in one go or in slices. It reads the
// tokens (RtfScanner), keeps the stack of groups, hands each control word to its handler (the
// table in control_word.cpp), decodes text in the code page of its font (TextDecoder), and sends
// each character where its group's destination says: the document (DocumentSink), a table of
// the header, a list's definition, or nowhere.
class RtfParser {
public:
    RtfParser(QTextCursor& cursor, bool wholeDocument, bool keepTarget = false);

    // Reads all of `input`.
    void run(QByteArrayView input);

    // A reading in slices: begin(), advance() until it returns true, finish().
    void begin(QByteArrayView input);
    // Reads tokens until `offset` bytes of the input are passed; true when there is nothing left
    // to read. A token (a text run, a skipped group) may end beyond the offset.
    bool advance(qsizetype offset);
    qsizetype bytesRead() const { return m_scanner.bytesRead(); }
    void finish();

    // ---- for the control words' handlers

    Dest dest() const { return m_stack.back().dest; }
    RtfGroup& group() { return m_stack.back(); }
    CharProps& chr() { return m_stack.back().chr; }
    // The paragraph format, for a word that sets it: in document text, the paragraph then has
    // a format from the file.
    ParaProps& formatParagraph();
    FontTable& fonts() { return m_fonts; }
    ColorTable& colors() { return m_colors; }
    ListTable& lists() { return m_lists; }
    ParagraphNumbering& numbering() { return m_numbering; }

    // The group begins a destination.
    void openDestination(Dest dest);
    void setDocumentCodePage(int number);
    void setDefaultFont(int id);
    void setDefaultLanguage(int language);
    // \fN in the font table.
    void beginFontEntry(int id);
    void skipBinary(long long count) { m_scanner.skipBinary(count); }
    // \uN: the character, then the group's \uc fallback characters are skipped.
    void unicode(int value);
    void putChar(char16_t ch);
    // \par: the paragraph of document text ends (elsewhere nothing happens).
    void endParagraph();

private:
    RtfGroup& g() { return m_stack.back(); }

    // groups
    void openGroup();
    void closeGroup();
    void finishGroup(const RtfGroup& closing);
    void skipCurrentGroup(int nestedOpen = 0);
    // A token other than a destination word after \* skips the group.
    bool starredSkip()
    {
        if (m_stack.empty() || !g().starred)
            return false;
        skipCurrentGroup();
        return true;
    }

    // tokens
    void control();
    void controlWord();
    void hexByte();
    void controlSymbol(char c);
    void word(const ControlWord* word, const ControlWord::Args& args);
    void text();

    // characters
    const CodePage& decoder();
    bool currentFontIsSymbol();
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
    void feedBytes(std::string_view bytes);
    const char* feedAscii(const char* s, const char* e);
    void pushByte(unsigned char byte, bool raw = false);
    void flushBytes();
    void deliver(char16_t ch);
    void commitFont();
    void commitColor();

    RtfScanner m_scanner;
    bool m_done = false;
    std::vector<RtfGroup> m_stack;
    ParaProps m_endPara; // the formats in effect when the document's group closed
    CharProps m_endChr;
    int m_skip = 0; // fallback characters still to skip after \uN

    FontTable m_fonts;
    ColorTable m_colors;
    ListTable m_lists;
    ParagraphNumbering m_numbering;
    TextDecoder m_decoder;
    FormatMaker m_formats{m_fonts, m_colors};
    DocumentSink m_sink;
};

} // namespace lumedra::rtf
