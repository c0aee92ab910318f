// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include <QProcess>
#include <QTest>

// `lumedra eval FORMULA [NAME=VALUE ...]`, run as the program it is.
class TestEvalCommand : public QObject {
    Q_OBJECT

private slots:
    void run_data();
    void run();
};

// Each row gives the arguments that follow "eval", the exit code expected, and the text expected
// on the one stream that code selects.
void TestEvalCommand::run_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // stdout when exitCode is 0, stderr otherwise

    QTest::newRow("the spiral at t=2")
        << QStringList{"(3.41*exp(0.3*t))", "t=2"} << 0 << "6.2134251093316353\n";
    // "X=1.5" sets the formula's x, so names match whatever their letter case: 1.5 * -2 prints -3.
    QTest::newRow("variables set before the value is read")
        << QStringList{"x*y", "X=1.5", "y=-2"} << 0 << "-3\n";
    // A domain error still exits with 0 and prints a value; it is not an interpreter error.
    QTest::newRow("domain error shows 1000") << QStringList{"sqr(-1)"} << 0 << "1000\n";
    QTest::newRow("interpreter error")
        << QStringList{"foo(1)"} << 1 << "erro 1101: Função não definida: foo()\n";
    QTest::newRow("missing variable")
        << QStringList{"x"} << 1 << "erro 1102: Variável não definida: x\n";
    // Exit code 2 rows give only the prefix of the message, since run checks just its start and
    // that it is one line.
    QTest::newRow("no formula") << QStringList{} << 2 << "lumedra: ";
    QTest::newRow("variable without a value") << QStringList{"x", "x"} << 2 << "lumedra: ";
    QTest::newRow("value that is not a number") << QStringList{"x", "x=abc"} << 2 << "lumedra: ";
    QTest::newRow("name missing") << QStringList{"x", "=2"} << 2 << "lumedra: ";
}

void TestEvalCommand::run()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);

    QProcess process;
    process.start(QStringLiteral(LUMEDRA_BINARY), QStringList{"eval"} + arguments);
    QVERIFY(process.waitForFinished(30000));
    // A crash would also end the wait, so a normal exit is required before the exit code means
    // anything.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    if (exitCode == 0) {
        QCOMPARE(out, output);
        QVERIFY(err.isEmpty());
    } else if (exitCode == 1) {
        QCOMPARE(err, output);
        QVERIFY(out.isEmpty());
    } else {
        // stdout is not checked for usage errors, only that stderr holds exactly one newline.
        QVERIFY2(err.startsWith(output) && err.count(QLatin1Char('\n')) == 1, qPrintable(err));
    }
}

QTEST_GUILESS_MAIN(TestEvalCommand)
#include "tst_eval_command.moc"
