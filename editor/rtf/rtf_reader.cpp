// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "editor/rtf/rtf_reader.h"

#include "editor/rtf/rtf_parser.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace lumedra::rtf {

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
    if (!m_parser->advance(m_parser->bytesRead() + std::min(bytes, left)))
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
