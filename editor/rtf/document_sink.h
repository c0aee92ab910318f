// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "editor/rtf/char_props.h"
#include "editor/rtf/para_props.h"

#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>

#include <unordered_map>

class QTextCursor;
class QTextDocument;
class QTextList;

namespace lumedra::rtf {

class FormatMaker;
class ListTable;

// Where the text of an RTF reading goes: the document at a cursor. Characters gather into runs
// of one format, written when the format changes; paragraphs end with their format, list items
// join their lists. What goes in is text: no control characters but the tab, no surrogate
// without its other half (U+FFFD instead), none of the marks the document keeps for its own
// objects.
//
// A whole document (the reader's) is read into an empty one; a fragment (a paste) is inserted
// at the cursor, its text up to the first \par joining the paragraph there: that paragraph
// takes the fragment's format, or, with `keepTarget`, keeps its own.
class DocumentSink {
public:
    DocumentSink(QTextCursor& cursor, bool wholeDocument, bool keepTarget, FormatMaker& formats,
                 const ListTable& lists);

    // A character of document text in the format `props`.
    void appendText(char16_t ch, const CharProps& props);
    // Printable ASCII of document text, as it stands in the file.
    void appendAscii(const char* s, qsizetype n, const CharProps& props)
    {
        if (n <= 0 || props.hidden)
            return;
        preparePending(props);
        if (m_high) {
            m_pending.append(QChar(0xFFFD));
            m_high = 0;
        }
        m_pending.append(QLatin1String(s, n));
        m_paraContent = true;
    }
    // Writes the text gathered, before a format it was read in may change.
    void flushText();

    // \listtext or \pntext: the list marker begins, kept aside until the paragraph's end shows
    // whether the document draws the paragraph's marker itself.
    void beginListText();
    void appendListText(char16_t ch, const CharProps& props);

    // A word of paragraph format in document text: the paragraph is formatted by the file.
    void paragraphWord() { m_paraWords = true; }
    // \par: the paragraph ends in `para`, its mark in `mark`.
    void endParagraph(const ParaProps& para, const CharProps& mark);
    // The input ends: the last paragraph gets the formats in effect.
    void finish(const ParaProps& para, const CharProps& mark);

private:
    // Text in another format than the text gathered: that is written first.
    void preparePending(const CharProps& props)
    {
        if (!m_pendingValid || !(props == m_pendingProps)) {
            flushText();
            m_pendingProps = props;
            m_pendingValid = true;
        }
    }
    void applyParagraph(const ParaProps& para);
    void resolveListText(const ParaProps& para);

    QTextDocument* m_doc;
    QTextCursor& m_cursor;
    FormatMaker& m_formats;
    const ListTable& m_lists;
    const bool m_whole;
    const bool m_keepTarget; // the first paragraph keeps the format of the one at the cursor

    // text
    char16_t m_high = 0; // a high surrogate waiting for its other half
    QString m_pending;
    CharProps m_pendingProps;
    bool m_pendingValid = false;
    QString m_listText;
    QTextCharFormat m_listTextFormat;
    int m_listTextPos = -1;

    // paragraphs
    QTextBlockFormat m_destBlockFormat;
    bool m_paraWords = false;   // a paragraph word since the last \par
    bool m_paraContent = false; // text since the last \par
    int m_paragraphs = 0;
    std::unordered_map<long long, QTextList*> m_textLists; // by \ls and level, or \pn style
};

} // namespace lumedra::rtf
