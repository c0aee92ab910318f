// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "app/cli.h"

#include "app/version.h"
#include "faces/fonts.h"
#include "files/output_file.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace lumedra::app {

namespace {

// Printed as is by --help and -h. The figure ranges here are literals, kept apart from the counts
// that render checks, so a change in what a kind holds needs this text and the render messages
// changed together.
const char kUsage[] =
    "Utilização: lumedra [COMANDO]\n"
    "\n"
    "Sem comando, abre o programa na página de abertura.\n"
    "\n"
    "Comandos:\n"
    "  --help                                  mostra esta ajuda\n"
    "  --version                               mostra a versão\n"
    "  render FIGURA -o FICHEIRO.png [--gate K] [--scale S]\n"
    "                                          desenha uma figura sem janela e grava-a em PNG;\n"
    "                                          com --gate K, como estava na K-ésima paragem;\n"
    "                                          com --scale S (1-8), desenhada de novo a S vezes\n"
    "                                          o tamanho que tem no ecrã\n"
    "                                          FIGURA: golden/N (1-38), fibonacci/rabbits/M "
    "(1-6),\n"
    "                                          fibonacci/domino/N (1-5), fibonacci/illusion/N "
    "(1-6),\n"
    "                                          fibonacci/misc/N (1-8), fibonacci/word/N (1-6)\n"
    "  eval FÓRMULA [NOME=VALOR ...]           calcula uma fórmula do interpretador\n"
    "  rtf text FICHEIRO                       escreve o texto simples de um ficheiro RTF\n"
    "  rtf normalize ENTRADA SAÍDA             abre um RTF como o editor e grava-o como o editor\n"
    "\n"
    "Cada opção dá-se uma vez. O ficheiro de saída (FICHEIRO.png, SAÍDA) é substituído por\n"
    "inteiro ou fica como estava; um canal com nome (FIFO) ou um dispositivo (/dev/null,\n"
    "/dev/stdout) recebe os dados sem ser substituído, e \"-\" é a saída padrão; uma pasta, um\n"
    "socket ou um disco são recusados.\n";

// Converts argv[first] to argv[argc-1] from the local 8-bit encoding; a first at or past argc
// gives an empty list. For "lumedra eval t*2 t=3" with first 2, the list is ["t*2", "t=3"].
QStringList argumentsAfter(int argc, char** argv, int first)
{
    QStringList args;
    for (int i = first; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

// Headless commands print only their own results and errors: Qt's notes about the session
// (no runtime folder, a platform without window sizes) are not the reader's business.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Debug, info and warning messages are dropped; critical and fatal ones go to stderr without
    // the "lumedra: " prefix.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

void printError(const QString& message)
{
    std::fprintf(stderr, "lumedra: %s\n", message.toLocal8Bit().constData());
}

bool writeOutput(const QString& name, QByteArrayView bytes, QString* reason)
{
    files::OutputFile file;
    // Only "-" itself means standard output; any other name, "./-" included, goes through open
    // with StreamWait::Wait.
    const bool opened = name == QLatin1String("-") ? file.openStandardOutput()
                                                   : file.open(name, files::StreamWait::Wait);
    // The && chain stops at the first failed step, so nothing is written after a failed open and
    // nothing is committed after a failed write.
    if (opened && file.write(bytes) && file.commit())
        return true;
    *reason = file.reason();
    return false;
}

std::optional<int> runCommandLine(int argc, char** argv)
{
    // With no command, nullopt tells the caller to start the pages instead.
    if (argc < 2)
        return std::nullopt;
    const QString command = QString::fromLocal8Bit(argv[1]);
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (command == QLatin1String("--version")) {
        std::printf("lumedra %s\n", kVersion);
        return 0;
    }

    // Every command runs headless, whatever display there is.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform and the handler are both set before any application object below is built,
    // since the platform plugin is chosen when that object is constructed.
    qInstallMessageHandler(quietMessages);
    // Each command builds only the application it needs and keeps it for its own run: a core one
    // for eval, a GUI one with font substitutions for rtf, and widgets for render's pages.
    if (command == QLatin1String("eval")) {
        QCoreApplication app(argc, argv);
        return evalCommand(argumentsAfter(argc, argv, 2));
    }
    if (command == QLatin1String("rtf")) {
        QGuiApplication app(argc, argv);
        faces::installFontSubstitutions();
        return rtfCommand(argumentsAfter(argc, argv, 2));
    }
    if (command == QLatin1String("render")) {
        QApplication app(argc, argv);
        return renderCommand(argumentsAfter(argc, argv, 2));
    }
    // Any other first argument, including one starting with "-", is an unknown command and gets
    // status 2, the status the commands give usage faults.
    printError(QStringLiteral("comando desconhecido: %1 (lumedra --help mostra os comandos)")
                   .arg(command));
    return 2;
}

} // namespace lumedra::app
