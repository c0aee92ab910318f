// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "../common/file_size_limit.h"
#include "files/save_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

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

} // namespace

class TestSaveFile : public QObject {
    Q_OBJECT
private slots:
    void writes_data();
    void writes();
    void failedWriteKeepsTheOriginal_data();
    void failedWriteKeepsTheOriginal();
    void failedOpen_data();
    void failedOpen();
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
    // The system's reason, as the C library words it.
    QCOMPARE(reason, QString::fromLocal8Bit(std::strerror(EFBIG)));
}

void TestSaveFile::failedOpen_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a folder that does not exist") << QStringLiteral("não-existe/notas.rtf");
    QTest::newRow("a folder in the file's place") << QStringLiteral("pasta");
}

void TestSaveFile::failedOpen()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("pasta")));
    QString reason;
    QVERIFY(!saveFile(dir.filePath(name), QByteArray("x"), &reason));
    QVERIFY(!reason.isEmpty());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("pasta"))).isDir());
}

QTEST_GUILESS_MAIN(TestSaveFile)
#include "tst_save_file.moc"
