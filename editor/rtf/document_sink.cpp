// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "editor/rtf/document_sink.h"

#include "editor/rtf/code_page.h"
#include "editor/rtf/font_table.h"
#include "editor/rtf/format_maker.h"
#include "editor/rtf/list_table.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace lumedra::rtf {

namespace {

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
    if (families.isEmpty() || !FontTable::isSymbolFontName(families.first()))
        return;
    for (QChar& c : text) {
        if (c.unicode() >= 0xF020 && c.unicode() <= 0xF0FF)
            c = QChar(CodePage::symbolToUnicode(static_cast<unsigned char>(c.unicode() - 0xF000)));
    }
}

} // namespace

DocumentSink::DocumentSink(QTextCursor& cursor, bool wholeDocument, bool keepTarget,
                           FormatMaker& formats, const ListTable& lists)
    : m_doc(cursor.document()), m_cursor(cursor), m_formats(formats), m_lists(lists),
      m_whole(wholeDocument), m_keepTarget(keepTarget)
{
    m_destBlockFormat = wholeDocument ? QTextBlockFormat() : cursor.blockFormat();
}

void DocumentSink::appendText(char16_t ch, const CharProps& props)
{
    if (props.hidden)
        return;
    if ((ch < 0x20 && ch != u'\t') || ch == 0x7F)
        return; // no control characters in the text
    if (ch == 0x2029)
        ch = 0x2028; // a paragraph separator inside text is a line break
    if (ch == 0xFFFC || ch == 0xFDD0 || ch == 0xFDD1 || ch == 0xFFFE || ch == 0xFFFF)
        return; // the document's own marks for objects and frames, and non-characters
    preparePending(props);
    m_paraContent = true;
    if (QChar::isHighSurrogate(ch)) {
        if (m_high)
            m_pending.append(QChar(0xFFFD));
        m_high = ch;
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
        return;
    }
    if (m_high) {
        m_pending.append(QChar(0xFFFD));
        m_high = 0;
    }
    m_pending.append(QChar(ch));
}

void DocumentSink::flushText()
{
    if (m_high) {
        m_pending.append(QChar(0xFFFD));
        m_high = 0;
    }
    if (m_pending.isEmpty())
        return;
    const QTextCharFormat& format = m_formats.charFormat(m_pendingProps);
    cleanText(m_pending);
    mapSymbolCodes(m_pending, format);
    m_cursor.insertText(m_pending, format);
    m_pending.clear();
}

void DocumentSink::beginListText()
{
    flushText();
    if (m_listTextPos < 0) {
        m_listTextPos = m_cursor.position();
        m_listText.clear();
    }
}

void DocumentSink::appendListText(char16_t ch, const CharProps& props)
{
    if (m_listText.isEmpty())
        m_listTextFormat = m_formats.charFormat(props);
    if (ch >= 0x20 || ch == u'\t')
        m_listText.append(QChar(ch));
}

void DocumentSink::applyParagraph(const ParaProps& para)
{
    const int style = m_lists.style(para);
    m_cursor.setBlockFormat(FormatMaker::blockFormat(para, style, m_doc->indentWidth()));
    if (!style)
        return;
    const long long key = para.listOverride > 0
                              ? (static_cast<long long>(para.listOverride) << 4) + para.level
                              : -100 - style;
    const auto it = m_textLists.find(key);
    if (it != m_textLists.end() && it->second) {
        it->second->add(m_cursor.block());
        return;
    }
    QTextListFormat format;
    format.setStyle(static_cast<QTextListFormat::Style>(style));
    format.setIndent(para.level + 1);
    m_textLists[key] = m_cursor.createList(format);
}

// The list marker kept aside from \listtext or \pntext becomes text only when the paragraph is
// not a list item that we show with its own marker.
void DocumentSink::resolveListText(const ParaProps& para)
{
    if (!m_listText.isEmpty() && !m_lists.style(para) && m_listTextPos >= 0 &&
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

void DocumentSink::endParagraph(const ParaProps& para, const CharProps& markProps)
{
    flushText();
    resolveListText(para);
    const QTextCharFormat& mark = m_formats.charFormat(markProps);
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

void DocumentSink::finish(const ParaProps& para, const CharProps& mark)
{
    flushText();
    resolveListText(para);
    if (m_whole) {
        // Word and LibreOffice end the last paragraph with \par: the empty paragraph after it
        // is not the document's.
        if (m_paragraphs > 0 && !m_paraWords && !m_paraContent && m_cursor.block().length() <= 1) {
            m_cursor.deletePreviousChar();
        } else {
            applyParagraph(para);
            if (m_cursor.block().length() <= 1)
                m_cursor.setBlockCharFormat(m_formats.charFormat(mark));
        }
    } else if (m_paraWords && !(m_keepTarget && m_paragraphs == 0)) {
        applyParagraph(para);
    }
}

} // namespace lumedra::rtf
