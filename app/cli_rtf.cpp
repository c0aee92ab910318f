// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "app/cli.h"

#include "app/startup.h"
#include "editor/rtf/rtf_reader.h"
#include "editor/rtf/rtf_writer.h"
#include "files/save_file.h"

#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

#include <cstdio>

namespace lumedra::app {

namespace {

// Reads an RTF file as the editor opens it. Returns 0, or the exit status with its message
// printed: 2 for a missing file or a folder, 1 for one that cannot be read or is not RTF.
int readRtf(const QString& name, QTextDocument* doc)
{
    QFile file(name);
    const QFileInfo info(name);
    if (info.isDir()) {
        printError(QStringLiteral("%1 é uma pasta, não um ficheiro").arg(name));
        return 2;
    }
    if (!info.exists()) {
        printError(QStringLiteral("o ficheiro não existe: %1").arg(name));
        return 2;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        printError(QStringLiteral("não foi possível ler %1: %2").arg(name, file.errorString()));
        return 1;
    }
    const QByteArray bytes = file.readAll();
    if (!rtf::RtfReader::read(bytes, doc)) {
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
    installQtTranslations();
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
        // OUT is replaced whole or not at all.
        QString reason;
        if (!files::saveFile(args.at(2), rtf::RtfWriter::write(doc), &reason)) {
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
