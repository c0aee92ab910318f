// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "editor/rtf/color_table.h"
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

struct WordInfo;

// One reading of RTF bytes into a document, at a cursor, in one go or in slices. It reads the
// tokens (RtfScanner), keeps the stack of groups, acts on each control word, decodes text in the
// code page of its font (TextDecoder), and sends each character where its group's destination says:
// the document (DocumentSink), a table of the header, a list's definition, or nowhere.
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

private:
    RtfGroup& g() { return m_stack.back(); }

    // what control words change
    void openDestination(Dest dest);
    void setDocumentCodePage(int number);
    void setDefaultFont(int id);
    void setDefaultLanguage(int language);
    void beginFontEntry(int id); // \fN in the font table
    void paragraphWord();        // a word of paragraph format
    // \uN: the character, then the group's \uc fallback characters are skipped.
    void unicode(int value);
    void putChar(char16_t ch);
    void endParagraph();

    // groups
    void openGroup();
    void closeGroup();
    void finishGroup(const RtfGroup& closing);
    void skipCurrentGroup(int nestedOpen = 0);
    bool starredSkip();

    // tokens
    void control();
    void controlWord();
    void hexByte();
    void controlSymbol(char c);
    void word(const WordInfo& info, bool has, int param, long long raw);
    void text();

    // characters
    const CodePage& decoder();
    bool currentFontIsSymbol();
    bool decoderKeepsAscii();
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
