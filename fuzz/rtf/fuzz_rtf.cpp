// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// Any bytes: the reader must return in bounded time and memory; what it read must write as RTF
// that reads back to the same text; read a slice at a time it must give the same document; a
// fragment must insert into a paragraph at a cursor, pasted or with its own formats.
#include "editor/rtf/rtf_reader.h"
#include "editor/rtf/rtf_writer.h"

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "rtf";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv); // fonts and formats need one; it lives for the whole run
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using lumedra::rtf::RtfReader;
    using lumedra::rtf::RtfWriter;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    QTextDocument doc;
    if (RtfReader::read(bytes, &doc)) {
        const QByteArray written = RtfWriter::write(doc);
        QTextDocument back;
        if (!RtfReader::read(written, &back) || back.toPlainText() != doc.toPlainText()) {
            std::fprintf(stderr, "what was read does not read back the same\n");
            std::abort();
        }
        const int middle = doc.characterCount() / 2;
        (void)RtfWriter::write(doc, middle / 2, middle + middle / 2);

        QTextDocument sliced;
        RtfReader reading(QByteArray(bytes.data(), bytes.size()), &sliced);
        while (!reading.readSome(1 + qsizetype(size % 17))) {
        }
        if (RtfWriter::write(sliced) != written) {
            std::fprintf(stderr, "read a slice at a time, the document is not the same\n");
            std::abort();
        }
    }

    for (const auto paragraphs :
         {RtfReader::Paragraphs::FromFragment, RtfReader::Paragraphs::KeepTarget}) {
        QTextDocument target;
        QTextCursor cursor(&target);
        cursor.insertText(QStringLiteral("antes depois"));
        cursor.setPosition(6);
        RtfReader::insert(bytes, cursor, paragraphs);
    }
    return 0;
}
