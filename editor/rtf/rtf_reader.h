// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QByteArray>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace lumedra::rtf {

class RtfParser;

// Reads RTF, as Word, LibreOffice, WordPad, TextEdit, pandoc and our own writer produce it, into
// a QTextDocument. It keeps bold, italic, underline, strikethrough, superscript and subscript,
// font face, size and colour, paragraph alignment, indents (left, right, first line), space
// before and after, line spacing (\sl with \slmult), bullets and numbered lists, and all text
// (every code page named by the file, UTF-8 by \ansicpg65001 or a byte-order mark, \uN with its
// fallback, surrogate pairs, the Symbol font), and each run's language (\lang, \deflang).
// Pictures, objects, headers, footers, footnotes, fields' instructions and hidden text are
// skipped; tables are read as text, one tab after each cell and one paragraph per row.
//
// Any byte string gives a result in time and memory proportional to its length: groups nest up
// to kMaxDepth (deeper groups are skipped, without recursion), \bin counts are clamped to the
// bytes left, numbers saturate at 32 bits. Only input that is not RTF at all (it must begin with
// "{\rtf" after optional white space) is refused.
//
// Reading is linear in the input's size. A whole document can also be read a slice at a time,
// by an object of this class, for a caller that keeps its window live meanwhile.
//
// Units: RTF measures in twips; the document gets pixels at 96 dots per inch (15 twips a pixel)
// and font sizes in points.
class RtfReader {
public:
    static constexpr int kMaxDepth = 1000;

    // True when the bytes begin like an RTF file.
    static bool looksLikeRtf(QByteArrayView bytes);

    // Replaces the content of doc with the RTF document; returns false, leaving doc as it was,
    // when the bytes are not RTF.
    static bool read(QByteArrayView rtf, QTextDocument* doc);

    // What a fragment's paragraph formats do where it is inserted.
    enum class Paragraphs {
        // Every paragraph of the fragment brings its format: text up to the first \par joins
        // the paragraph at the cursor, which takes that \par's format; a last paragraph without
        // \par joins the text after the cursor, and its format applies there when the fragment
        // sets one. The editor's line spacing rewrites paragraphs so.
        FromFragment,
        // Pasting, as word processors do: text up to the first \par joins the paragraph at the
        // cursor, which keeps its own format (alignment, indents, bullet, spacing), so a
        // fragment within one paragraph inserts characters only; the paragraphs after the
        // first bring their own formats.
        KeepTarget,
    };

    // Replaces the cursor's selection with the RTF fragment's content and leaves the cursor
    // after it. Returns false, changing nothing, when the bytes are not RTF.
    static bool insert(QByteArrayView rtf, QTextCursor& cursor,
                       Paragraphs paragraphs = Paragraphs::FromFragment);

    // A reading of a whole document, as read() does it, a slice at a time: the document is
    // cleared, and holds the whole file once readSome() has returned true. Bytes that are not
    // RTF (check looksLikeRtf() first) read nothing and leave the document as it was.
    RtfReader(const QByteArray& rtf, QTextDocument* doc);
    ~RtfReader();
    RtfReader(const RtfReader&) = delete;
    RtfReader& operator=(const RtfReader&) = delete;

    // Reads on through about `bytes` more bytes of the input; true once all of it is read.
    bool readSome(qsizetype bytes);
    // How much of the input is read, from 0 to 1.
    double progress() const;

private:
    void end();

    QByteArray m_rtf;
    QTextDocument* m_doc;
    QTextCursor m_cursor;
    std::unique_ptr<RtfParser> m_parser;
    bool m_undo = true;
};

} // namespace lumedra::rtf
