// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QByteArray>

class QTextCursor;
class QTextDocument;

namespace lumedra::rtf {

// Writes a QTextDocument, or a part of it, as RTF that Word, LibreOffice, WordPad and our own
// reader read back with the same text and formats: "\rtf1\ansi\ansicpg1252\deff0", a font
// table, a colour table, a list table for bullets and numbered lists (with a \listtext marker
// for readers without lists), one \pard per paragraph with its alignment, indents, spaces
// before and after and line spacing (\slN\slmultM, written first after \pard), each run's
// language (\lang2070, European Portuguese, unless the run was read with another), and
// characters outside ASCII as \uN followed by a Windows-1252 fallback byte or "?".
//
// Units: the document's pixels at 96 dots per inch become twips (15 a pixel); font sizes in
// points become half-points.
class RtfWriter {
public:
    static QByteArray write(const QTextDocument& doc);

    // The characters from position start up to end. Each paragraph whose end lies inside the
    // range ends with \par; a last paragraph cut by the range gets its \pard and format, and no
    // \par.
    static QByteArray write(const QTextDocument& doc, int start, int end);

    // The cursor's selection (only the RTF header when nothing is selected).
    static QByteArray writeSelection(const QTextCursor& cursor);
};

} // namespace lumedra::rtf
