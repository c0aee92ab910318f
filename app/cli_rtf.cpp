// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "app/cli.h"

#include "app/startup.h"
#include "editor/rtf/rtf_reader.h"
#include "editor/rtf/rtf_writer.h"
#include "files/file_kind.h"
#include "files/read_file.h"

#include <QTextDocument>

#include <cstdio>
#include <optional>

namespace lumedra::app {

namespace {

// Reads an RTF file as the editor opens it; a pipe or a device too, as Unix tools read them.
// Returns 0, or the exit status with its message printed: 2 for a name that leads to no file (a
// missing file, a folder, a symbolic link in a loop or to nothing), 1 for one that cannot be read
// or is not RTF.
int readRtf(const QString& name, QTextDocument* doc)
{
    using files::FileKind;
    const FileKind kind = files::fileKind(name);
    if (kind == FileKind::Missing) {
        printError(QStringLiteral("o ficheiro não existe: %1").arg(name));
        return 2;
    }
    if (kind == FileKind::Folder || kind == FileKind::LoopingLink ||
        kind == FileKind::DanglingLink) {
        printError(QStringLiteral("%1 %2").arg(name, files::describe(kind)));
        return 2;
    }
    QString reason;
    const std::optional<QByteArray> bytes =
        files::readFile(name, files::ReadFrom::FilesAndStreams, &reason);
    if (!bytes) {
        printError(QStringLiteral("não foi possível ler %1: %2").arg(name, reason));
        return 1;
    }
    if (!rtf::RtfReader::read(*bytes, doc)) {
        printError(QStringLiteral("%1 não é um ficheiro RTF").arg(name));
        return 1;
    }
    return 0;
}

} // namespace

int rtfCommand(const QStringList& args)
{
    // The reasons of a failed read or write in European Portuguese, as the program gives them.
    setUpMessages();
    const QString command = args.value(0);
    if (command == QLatin1String("text") && args.size() == 2) {
        QTextDocument doc;
        if (const int status = readRtf(args.at(1), &doc))
            return status;
        const QByteArray text = doc.toPlainText().toUtf8() + '\n';
        std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
        return 0;
    }
    if (command == QLatin1String("normalize") && args.size() == 3) {
        QTextDocument doc;
        if (const int status = readRtf(args.at(1), &doc))
            return status;
        // OUT is replaced whole or not at all; a pipe or a device is written into, "-" is the
        // standard output.
        QString reason;
        if (!writeOutput(args.at(2), rtf::RtfWriter::write(doc), &reason)) {
            printError(QStringLiteral("não foi possível escrever %1: %2").arg(args.at(2), reason));
            return 1;
        }
        return 0;
    }
    printError(QStringLiteral(
        "utilização: lumedra rtf text FICHEIRO | lumedra rtf normalize ENTRADA SAÍDA"));
    return 2;
}

} // namespace lumedra::app
