// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "../common/file_size_limit.h"
#include "files/read_file.h"
#include "files/save_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using lumedra::files::readFile;
using lumedra::files::ReadFrom;
using lumedra::files::saveFile;
using lumedra::testing::FileSizeLimit;

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Everything in the folder, hidden or not.
QStringList names(const QTemporaryDir& dir)
{
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

ino_t inode(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

mode_t type(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

bool makeSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (fd < 0 || std::size_t(name.size()) >= sizeof(address.sun_path))
        return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd); // the socket file stays
    return bound;
}

// What stands at "alvo" in a fresh folder, by the name of a row: the path a save or a read is
// given. Pipes are left without a reader.
QString makeTarget(const QTemporaryDir& dir, const QString& kind)
{
    const QString target = dir.filePath(QStringLiteral("alvo"));
    const QByteArray name = QFile::encodeName(target);
    if (kind == QLatin1String("file") || kind == QLatin1String("read-only file") ||
        kind == QLatin1String("unreadable file")) {
        write(target, "antes");
        if (kind == QLatin1String("read-only file"))
            QFile::setPermissions(target, QFile::ReadOwner);
        if (kind == QLatin1String("unreadable file"))
            QFile::setPermissions(target, QFile::WriteOwner);
    } else if (kind == QLatin1String("missing folder")) {
        return dir.filePath(QStringLiteral("não-existe/alvo"));
    } else if (kind == QLatin1String("folder")) {
        QDir(dir.path()).mkdir(QStringLiteral("alvo"));
    } else if (kind == QLatin1String("pipe")) {
        ::mkfifo(name.constData(), 0600);
    } else if (kind == QLatin1String("socket")) {
        makeSocket(target);
    } else if (kind == QLatin1String("looping link")) {
        ::symlink("alvo", name.constData());
    } else if (kind == QLatin1String("link to a file")) {
        write(dir.filePath(QStringLiteral("verdadeiro")), "antes");
        ::symlink("verdadeiro", name.constData());
    } else if (kind == QLatin1String("dangling link")) {
        ::symlink("nenhum", name.constData());
    } else if (kind == QLatin1String("/dev/null")) {
        return QStringLiteral("/dev/null");
    }
    return target;
}

} // namespace

class TestSaveFile : public QObject {
    Q_OBJECT
private slots:
    void writes_data();
    void writes();
    void failedWriteKeepsTheOriginal_data();
    void failedWriteKeepsTheOriginal();
    void targets_data();
    void targets();
    void pipeWithAReader();
    void descriptorsFileIsWrittenAtItsEnd();
    void reads_data();
    void reads();
};

void TestSaveFile::writes_data()
{
    QTest::addColumn<QByteArray>("before"); // null: no file yet
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("a new file") << QByteArray() << QByteArray("{\\rtf1 novo}");
    QTest::newRow("over a longer file") << QByteArray(5000, 'x') << QByteArray("curto");
    QTest::newRow("an empty file") << QByteArray("antes") << QByteArray("");
    QTest::newRow("more than a buffer") << QByteArray("antes") << QByteArray(200'000, 'y');
}

void TestSaveFile::writes()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("comentários 1.rtf"));
    QFileDevice::Permissions permissions;
    if (!before.isNull()) {
        write(path, before);
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        permissions = QFile::permissions(path);
    }
    QString reason = QStringLiteral("unchanged");
    QVERIFY(saveFile(path, bytes, &reason));
    QCOMPARE(reason, QStringLiteral("unchanged"));
    QCOMPARE(contents(path), bytes);
    if (!before.isNull()) // the file keeps its permissions
        QCOMPARE(QFile::permissions(path), permissions);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestSaveFile::failedWriteKeepsTheOriginal_data()
{
    QTest::addColumn<int>("size");
    // Short files were lost through QSaveFile's last flush, long ones through a write.
    QTest::newRow("a short file") << 300;
    QTest::newRow("a long file") << 100'000;
}

void TestSaveFile::failedWriteKeepsTheOriginal()
{
    QFETCH(int, size);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notas.rtf"));
    const QByteArray original("{\\rtf1 as notas de ontem}");
    write(path, original);

    bool saved = true;
    QString reason;
    {
        const FileSizeLimit limit(64); // past 64 bytes every write fails
        saved = saveFile(path, QByteArray(size, 'n'), &reason);
    }
    QVERIFY(!saved);
    QCOMPARE(contents(path), original);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("notas.rtf")}); // nothing left behind
    QCOMPARE(reason, QStringLiteral("o ficheiro é grande demais"));
}

// What a save does with each kind of thing at its path: a file (or none) is replaced whole by a
// new one, a stream is written into and stays what it was, anything else is refused, with the
// reason in Portuguese, and left as it was. A window's save never waits: a pipe nobody reads is
// refused at once.
void TestSaveFile::targets_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("outcome"); // "replaced", "written into" or the reason refused

    QTest::newRow("a regular file") << "file"
                                    << "replaced";
    QTest::newRow("nothing yet") << "missing"
                                 << "replaced";
    QTest::newRow("a symbolic link to a file") << "link to a file"
                                               << "replaced";
    QTest::newRow("a symbolic link to nothing") << "dangling link"
                                                << "replaced";
    QTest::newRow("/dev/null") << "/dev/null"
                               << "written into";
    QTest::newRow("a missing folder") << "missing folder"
                                      << "a pasta DIR/não-existe não existe";
    QTest::newRow("a folder") << "folder"
                              << "é uma pasta, não um ficheiro";
    QTest::newRow("a pipe nobody reads") << "pipe"
                                         << "ninguém está a ler do canal";
    QTest::newRow("a socket") << "socket"
                              << "é um socket, não um ficheiro";
    QTest::newRow("a symbolic link in a loop") << "looping link"
                                               << "é uma ligação simbólica em ciclo";
    if (geteuid() != 0) // the superuser writes whatever the permissions say
        QTest::newRow("a read-only file") << "read-only file"
                                          << "permissão negada";
}

void TestSaveFile::targets()
{
    QFETCH(QString, kind);
    QFETCH(QString, outcome);
    QTemporaryDir dir;
    const QString path = makeTarget(dir, kind);
    const mode_t typeBefore = type(path);
    const ino_t inodeBefore = inode(path);
    const QStringList namesBefore = names(dir);
    const QByteArray bytes("{\\rtf1 notas novas}");

    QString reason;
    QElapsedTimer clock;
    clock.start();
    bool saved = false;
    {
        // Were /dev/null ever replaced, through a new regular file, no byte of it could be
        // written: the superuser's device stays safe whatever this test meets.
        const FileSizeLimit limit(path == QLatin1String("/dev/null") ? 0 : RLIM_INFINITY);
        saved = saveFile(path, bytes, &reason);
    }
    QVERIFY(clock.elapsed() < 5000); // nothing waited

    if (outcome == QLatin1String("replaced")) {
        QVERIFY2(saved, qPrintable(reason));
        QCOMPARE(contents(path), bytes);
        QCOMPARE(type(path), typeBefore == 0 ? mode_t(S_IFREG) : typeBefore); // a link stays one
        if (kind == QLatin1String("file"))
            QVERIFY(inode(path) != inodeBefore); // a new file took the old one's place
    } else if (outcome == QLatin1String("written into")) {
        QVERIFY2(saved, qPrintable(reason));
        QCOMPARE(type(path), typeBefore);
        QCOMPARE(inode(path), inodeBefore);
    } else {
        QVERIFY(!saved);
        QCOMPARE(reason, QString(outcome).replace(QLatin1String("DIR"), dir.path()));
        QCOMPARE(type(path), typeBefore);
        if (kind == QLatin1String("read-only file"))
            QCOMPARE(contents(path), QByteArray("antes"));
    }
    if (kind != QLatin1String("missing") && kind != QLatin1String("dangling link")) {
        QCOMPARE(names(dir), namesBefore); // nothing left behind
    }
}

void TestSaveFile::pipeWithAReader()
{
    // The bytes reach whoever reads the pipe, and the pipe stays a pipe.
    QTemporaryDir dir;
    const QString path = makeTarget(dir, QStringLiteral("pipe"));
    const int reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    const QByteArray bytes("{\\rtf1 pelo canal}"); // less than the pipe holds
    QString reason;
    QVERIFY2(saveFile(path, bytes, &reason), qPrintable(reason));
    QByteArray got(100, '\0');
    const ssize_t size = ::read(reader, got.data(), std::size_t(got.size()));
    ::close(reader);
    QCOMPARE(got.left(qsizetype(size)), bytes);
    QCOMPARE(type(path), mode_t(S_IFIFO));
}

void TestSaveFile::descriptorsFileIsWrittenAtItsEnd()
{
    // /dev/stdout of a command run as `... -o /dev/stdout >> registo` is the log's descriptor:
    // the bytes go after what the log holds, and the log is not replaced.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registo.txt"));
    write(path, "antes\n");
    const ino_t before = inode(path);
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND);
    QVERIFY(fd >= 0);
    QString reason;
    const bool saved = saveFile(QStringLiteral("/dev/fd/%1").arg(fd), "depois\n", &reason);
    ::close(fd);
    QVERIFY2(saved, qPrintable(reason));
    QCOMPARE(contents(path), QByteArray("antes\ndepois\n"));
    QCOMPARE(inode(path), before);
}

// A window reads regular files only and never waits; the command line also reads streams.
void TestSaveFile::reads_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("streamsToo");
    QTest::addColumn<QString>("outcome"); // the content read, or the reason refused

    QTest::newRow("a file") << "file" << false << "antes";
    QTest::newRow("through a link") << "link to a file" << false << "antes";
    QTest::newRow("nothing") << "missing" << false << "o ficheiro não existe";
    QTest::newRow("a folder") << "folder" << true << "é uma pasta, não um ficheiro";
    QTest::newRow("a pipe, in a window")
        << "pipe" << false << "é um canal com nome (FIFO), não um ficheiro";
    QTest::newRow("/dev/null, in a window")
        << "/dev/null" << false << "é um dispositivo, não um ficheiro";
    QTest::newRow("/dev/null, on the command line") << "/dev/null" << true << "";
    QTest::newRow("a link in a loop")
        << "looping link" << true << "é uma ligação simbólica em ciclo";
    QTest::newRow("a link to nothing")
        << "dangling link" << true << "é uma ligação simbólica para um ficheiro que não existe";
    if (geteuid() != 0)
        QTest::newRow("no permission") << "unreadable file" << false << "permissão negada";
}

void TestSaveFile::reads()
{
    QFETCH(QString, kind);
    QFETCH(bool, streamsToo);
    QFETCH(QString, outcome);
    QTemporaryDir dir;
    const QString path = makeTarget(dir, kind);
    QString reason;
    const std::optional<QByteArray> bytes =
        readFile(path, streamsToo ? ReadFrom::FilesAndStreams : ReadFrom::RegularFiles, &reason);
    if (bytes)
        QCOMPARE(QString::fromUtf8(*bytes), outcome);
    else
        QCOMPARE(reason, outcome);
}

QTEST_GUILESS_MAIN(TestSaveFile)
#include "tst_save_file.moc"
