// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The command line, run as a reader runs it: the built program in a separate process.
#include "../common/file_size_limit.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
    QByteArray outBytes;
};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Everything a file or a pipe gives until its end (a pipe: until its writer closes it).
QByteArray readToEnd(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    QByteArray bytes;
    for (QByteArray chunk; !(chunk = file.read(65536)).isEmpty();)
        bytes += chunk;
    return bytes;
}

ino_t inode(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// The program, with no file larger than `fileSizeLimit` bytes when one is given.
Run program(const QStringList& args, rlim_t fileSizeLimit = RLIM_INFINITY)
{
    QProcess p;
    if (fileSizeLimit != RLIM_INFINITY) {
        p.setChildProcessModifier(
            [fileSizeLimit] { lumedra::testing::FileSizeLimit::applyInChild(fileSizeLimit); });
    }
    p.start(QStringLiteral(LUMEDRA_BINARY), args);
    if (!p.waitForFinished(60000))
        return {};
    const QByteArray out = p.readAllStandardOutput();
    return {p.exitCode(), QString::fromUtf8(out), QString::fromUtf8(p.readAllStandardError()), out};
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    QString file(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        // The program gives the system's reasons in European Portuguese where the system has
        // them (libc-l10n); so does this test when it words them, before it first does.
        qputenv("LANGUAGE", "pt_PT:pt");
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    }

    void helpAndVersion()
    {
        const Run help = program({QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.contains(QStringLiteral("render FIGURA -o FICHEIRO.png")));
        const Run version = program({QStringLiteral("--version")});
        QCOMPARE(version.exitCode, 0);
        QVERIFY(version.out.startsWith(QStringLiteral("lumedra ")));
    }

    void renderAConstruction()
    {
        const QString png = file(QStringLiteral("golden1.png"));
        const Run run = program(
            {QStringLiteral("render"), QStringLiteral("golden/1"), QStringLiteral("-o"), png});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        const QImage image(png);
        QCOMPARE(image.size(), QSize(636, 636));
        // P, marked at (2, 6) in light blue after the first gate.
        QCOMPARE(QColor(image.pixel(382, 127)), QColor(0, 0, 255));
        // The red bar laid over the canvas, dropped to y = 3 at the end.
        QCOMPARE(QColor(image.pixel(200, 222)), QColor(255, 0, 0));
    }

    void renderAtAGate()
    {
        const QString png = file(QStringLiteral("gate1.png"));
        const Run run =
            program({QStringLiteral("render"), QStringLiteral("golden/1"), QStringLiteral("--gate"),
                     QStringLiteral("1"), QStringLiteral("-o"), png});
        QCOMPARE(run.exitCode, 0);
        const QImage image(png);
        QCOMPARE(QColor(image.pixel(382, 124)), QColor(255, 255, 255)); // P not marked yet
        QCOMPARE(QColor(image.pixel(200, 134)), QColor(255, 0, 0));     // the red bar at 5.8
    }

    // At twice the size the figure is drawn again at that resolution: the same places, the
    // bar laid over the canvas too.
    void renderAtAScale()
    {
        const QString png = file(QStringLiteral("scale2.png"));
        const Run run =
            program({QStringLiteral("render"), QStringLiteral("golden/1"),
                     QStringLiteral("--scale"), QStringLiteral("2"), QStringLiteral("-o"), png});
        QCOMPARE(run.exitCode, 0);
        const QImage image(png);
        QCOMPARE(image.size(), QSize(1272, 1272));
        QCOMPARE(QColor(image.pixel(2 * 382 + 1, 2 * 127 + 1)), QColor(0, 0, 255));
        QCOMPARE(QColor(image.pixel(2 * 200 + 1, 2 * 222 + 1)), QColor(255, 0, 0));
    }

    void renderTheRabbits_data()
    {
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QColor>("juneLine");
        QTest::newRow("as loaded") << QStringLiteral("fibonacci/rabbits/1") << QColor(Qt::white);
        QTest::newRow("May") << QStringLiteral("fibonacci/rabbits/5") << QColor(Qt::white);
        QTest::newRow("June") << QStringLiteral("fibonacci/rabbits/6") << QColor(0, 0, 255);
    }
    void renderTheRabbits()
    {
        QFETCH(QString, figure);
        QFETCH(QColor, juneLine);
        const QString png = file(QStringLiteral("rabbits.png"));
        const Run run = program({QStringLiteral("render"), figure, QStringLiteral("-o"), png});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        const QImage image(png);
        QCOMPARE(image.size(), QSize(635, 635));
        // Abacílio and Anelberga's line from May to June, at (-20, -17).
        QCOMPARE(QColor(image.pixel(127, 517)), juneLine);
        // The column rule right of the counts is laid over the canvas.
        QCOMPARE(QColor(image.pixel(96, 150)), QColor(Qt::black));
    }

    void rtfCommands()
    {
        const QString in = file(QStringLiteral("nota.rtf"));
        QFile f(in);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1\\ansi\\ansicpg1252 O n\\'famero de {\\b ouro}\\par}");
        f.close();
        const Run text = program({QStringLiteral("rtf"), QStringLiteral("text"), in});
        QCOMPARE(text.exitCode, 0);
        QCOMPARE(text.out.trimmed(), QStringLiteral("O número de ouro"));

        const QString out = file(QStringLiteral("normal.rtf"));
        const Run normalize =
            program({QStringLiteral("rtf"), QStringLiteral("normalize"), in, out});
        QCOMPARE(normalize.exitCode, 0);
        const Run again = program({QStringLiteral("rtf"), QStringLiteral("text"), out});
        QCOMPARE(again.out.trimmed(), QStringLiteral("O número de ouro"));
    }

    void rtfCommandFaults()
    {
        // A file that is not RTF: a clear message, exit 1, and OUT left as it was.
        const QString notRtf = file(QStringLiteral("texto.txt"));
        QFile f(notRtf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("apenas texto\n");
        f.close();
        const QString out = file(QStringLiteral("keep.rtf"));
        QFile keep(out);
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.write("before");
        keep.close();
        const Run run = program({QStringLiteral("rtf"), QStringLiteral("normalize"), notRtf, out});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
        QVERIFY(keep.open(QIODevice::ReadOnly));
        QCOMPARE(keep.readAll(), QByteArray("before"));

        const Run missing = program(
            {QStringLiteral("rtf"), QStringLiteral("text"), file(QStringLiteral("nenhum.rtf"))});
        QCOMPARE(missing.exitCode, 2);
    }

    // A write that fails (here past a file-size limit, as on a full disk): exit 1 with the
    // system's reason, and the file that was there before left byte for byte as it was.
    void failedWrites_data()
    {
        QTest::addColumn<QStringList>("args"); // IN and OUT stand for the files
        QTest::addColumn<int>("limit");
        QTest::newRow("rtf normalize") << QStringList{"rtf", "normalize", "IN", "OUT"} << 64;
        QTest::newRow("render") << QStringList{"render", "golden/1", "-o", "OUT"} << 2000;
    }
    void failedWrites()
    {
        QFETCH(QStringList, args);
        QFETCH(int, limit);
        const QString in = file(QStringLiteral("entrada.rtf"));
        const QString out = file(QStringLiteral("anterior.out"));
        QFile f(in);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1\\ansi O n\\'famero de ouro e mais algum texto para passar o limite\\par}");
        f.close();
        const QByteArray before = QByteArray("o que lá estava antes").repeated(200);
        QFile keep(out);
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.write(before);
        keep.close();
        args.replaceInStrings(QStringLiteral("IN"), in)
            .replaceInStrings(QStringLiteral("OUT"), out);

        const Run run = program(args, rlim_t(limit));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
        QVERIFY2(run.err.contains(QStringLiteral(": o ficheiro é grande demais")),
                 qPrintable(run.err));
        QVERIFY(keep.open(QIODevice::ReadOnly));
        QCOMPARE(keep.readAll(), before);
    }

    // What the output is: a file (or none) is replaced whole; a pipe, a device or the standard
    // output ("-") is written into; anything else is refused, with its reason in Portuguese.
    void outputTargets_data()
    {
        QTest::addColumn<QStringList>("args"); // IN and OUT stand for the files
        QTest::addColumn<QString>("target");   // what stands at OUT
        QTest::addColumn<QString>("outcome");  // "replaced", "written into" or the reason refused

        const QStringList render{"render", "golden/1", "-o", "OUT"};
        const QStringList normalize{"rtf", "normalize", "IN", "OUT"};
        for (const auto& [command, args] :
             {std::pair{"render", render}, {"normalize", normalize}}) {
            const auto row = [&](const char* what) {
                return &QTest::newRow(qPrintable(QStringLiteral("%1 to %2").arg(command, what)));
            };
            *row("a file") << args << "file"
                           << "replaced";
            *row("a missing folder") << args << "missing folder"
                                     << "a pasta DIR/não-existe não existe";
            *row("a folder") << args << "folder"
                             << "é uma pasta, não um ficheiro";
            *row("a pipe with a reader") << args << "pipe"
                                         << "written into";
            *row("/dev/null") << args << "/dev/null"
                              << "written into";
            *row("-") << args << "-"
                      << "written into";
        }
    }
    void outputTargets()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, target);
        QFETCH(QString, outcome);
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("entrada.rtf"));
        writeFile(in, "{\\rtf1\\ansi O n\\'famero de ouro\\par}");
        QString out = dir.filePath(QStringLiteral("saída"));
        if (target == QLatin1String("file"))
            writeFile(out, "antes");
        else if (target == QLatin1String("missing folder"))
            out = dir.filePath(QStringLiteral("não-existe/saída"));
        else if (target == QLatin1String("folder"))
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("saída")));
        else if (target == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(out).constData(), 0600), 0);
        else if (target != QLatin1String("missing"))
            out = target; // /dev/null, -
        args.replaceInStrings(QStringLiteral("IN"), in);
        args.replaceInStrings(QRegularExpression(QStringLiteral("^OUT$")), out);
        const bool isPng = args.first() == QLatin1String("render");
        const QByteArray magic = isPng ? QByteArray("\x89PNG") : QByteArray("{\\rtf1");
        const ino_t before = inode(out);

        // A pipe's reader, as a shell's `cat` would be.
        QByteArray fromPipe;
        std::thread reader;
        if (target == QLatin1String("pipe"))
            reader = std::thread([&] { fromPipe = readToEnd(out); });
        // Were /dev/null ever replaced, through a new regular file, no byte of it could be
        // written: the superuser's device stays safe whatever this test meets.
        const Run run = program(args, out == QLatin1String("/dev/null") ? 0 : RLIM_INFINITY);
        if (reader.joinable()) {
            if (run.exitCode != 0) // the reader still waits for a writer: one that says nothing
                ::close(::open(QFile::encodeName(out).constData(), O_WRONLY | O_NONBLOCK));
            reader.join();
        }

        if (outcome == QLatin1String("replaced")) {
            QCOMPARE(run.exitCode, 0);
            QVERIFY(readToEnd(out).startsWith(magic));
            QVERIFY(inode(out) != before); // a new file took the old one's place
        } else if (outcome == QLatin1String("written into")) {
            QVERIFY2(run.exitCode == 0, qPrintable(run.err));
            if (target == QLatin1String("-"))
                QVERIFY(run.outBytes.startsWith(magic));
            else
                QCOMPARE(inode(out), before); // still the same pipe or device
            if (target == QLatin1String("pipe"))
                QVERIFY(fromPipe.startsWith(magic));
        } else {
            QCOMPARE(run.exitCode, 1);
            QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
            const QString reason = QString(outcome).replace(QLatin1String("DIR"), dir.path());
            QVERIFY2(run.err.trimmed().endsWith(QStringLiteral(": ") + reason),
                     qPrintable(run.err));
        }
        if (target != QLatin1String("-"))
            QVERIFY(run.outBytes.isEmpty());
    }

    // Messages that say what is wrong.
    void clearMessages_data()
    {
        QTest::addColumn<QStringList>("args"); // DIR stands for a folder
        QTest::addColumn<QString>("says");
        QTest::newRow("rtf text on a folder")
            << QStringList{"rtf", "text", "DIR"} << QStringLiteral("é uma pasta");
        QTest::newRow("rtf normalize from a folder")
            << QStringList{"rtf", "normalize", "DIR", "DIR/saída.rtf"}
            << QStringLiteral("é uma pasta");
        QTest::newRow("rtf text on a symbolic link in a loop")
            << QStringList{"rtf", "text", "DIR/laço"}
            << QStringLiteral("laço é uma ligação simbólica em ciclo");
        QTest::newRow("gate beyond its type")
            << QStringList{"render", "golden/4", "--gate", "99999999999", "-o", "DIR/x.png"}
            << QStringLiteral("fora do intervalo");
        // The stops counted as words count them: none, one, several.
        QTest::newRow("gate where there are no stops")
            << QStringList{"render", "golden/23", "--gate", "1", "-o", "DIR/x.png"}
            << QStringLiteral("a construção 23 não tem paragens");
        QTest::newRow("gate past the only stop")
            << QStringList{"render", "golden/26", "--gate", "2", "-o", "DIR/x.png"}
            << QStringLiteral("a construção 26 tem 1 paragem; não há paragem 2");
        QTest::newRow("gate past the stops")
            << QStringList{"render", "golden/25", "--gate", "99", "-o", "DIR/x.png"}
            << QStringLiteral(" paragens; não há paragem 99");
    }
    void clearMessages()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, says);
        args.replaceInStrings(QStringLiteral("DIR"), m_dir.path());
        const QByteArray loop = QFile::encodeName(m_dir.filePath(QStringLiteral("laço")));
        ::symlink(loop.constData(), loop.constData());
        const Run run = program(args);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
        QVERIFY2(run.err.contains(says), qPrintable(run.err));
    }

    void usageFaults_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("unknown figure") << QStringList{"render", "golden/x", "-o", "F"};
        QTest::newRow("no such construction") << QStringList{"render", "golden/39", "-o", "F"};
        QTest::newRow("missing -o") << QStringList{"render", "golden/1"};
        QTest::newRow("-o without a file") << QStringList{"render", "golden/1", "-o"};
        QTest::newRow("unknown option") << QStringList{"render", "golden/1", "-x", "-o", "F"};
        QTest::newRow("gate past the last")
            << QStringList{"render", "golden/4", "--gate", "2", "-o", "F"};
        QTest::newRow("gate not a number")
            << QStringList{"render", "golden/4", "--gate", "a", "-o", "F"};
        QTest::newRow("no such month") << QStringList{"render", "fibonacci/rabbits/7", "-o", "F"};
        QTest::newRow("no gates among the rabbits")
            << QStringList{"render", "fibonacci/rabbits/2", "--gate", "1", "-o", "F"};
        QTest::newRow("unknown command") << QStringList{"draw", "golden/1"};
        QTest::newRow("scale too large")
            << QStringList{"render", "golden/1", "--scale", "9", "-o", "F"};
        QTest::newRow("scale not a whole number")
            << QStringList{"render", "golden/1", "--scale", "1.5", "-o", "F"};
        QTest::newRow("-o twice") << QStringList{"render", "golden/1", "-o", "F", "-o", "F"};
        QTest::newRow("--gate twice")
            << QStringList{"render", "golden/1", "--gate", "1", "--gate", "2", "-o", "F"};
    }
    void usageFaults()
    {
        QFETCH(QStringList, args);
        const QString out = file(QStringLiteral("fault.png"));
        args.replaceInStrings(QRegularExpression(QStringLiteral("^F$")), out);
        const Run run = program(args);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
        QVERIFY(run.err.startsWith(QStringLiteral("lumedra: ")));
        QVERIFY(!QFile::exists(out));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
