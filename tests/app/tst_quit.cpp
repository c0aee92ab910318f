// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// Ending the program as a reader ends it, on the real program: the test starts itself again as
// a child process that runs the program's own start (runProgram: the real navigator, the real
// way out, the real event loop, the real dialogs) while a driver works its windows as a reader
// would — menu entries, buttons, the save question — and expects the child to end by itself
// with status 0 within a few seconds. Nothing in the child is a fake.
#include "app/startup.h"

#include "../common/controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>

namespace {

using lumedra::testing::menuEntry;

QWidget* topLevel(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible())
            return w;
    }
    return nullptr;
}

// Plays the reader's steps, one every 150 ms, each retried until what it acts on is there
// (a page that opens on the next turn of the loop, a question that is about to show):
//   menu WINDOW ENTRY      choose a menu entry of a page (a top-level entry or one in a menu)
//   click WINDOW CHILD     press a button of a page
//   type WINDOW CHILD TEXT type into a text area
//   answer TEXT            press a button of the message box on view
//   save PATH              give the save dialog on view a file name and accept it
//   close WINDOW           the window manager's close request
//   wait MS                let the program run
//   say TEXT               print TEXT on standard output (the test reads it)
class Driver : public QObject {
public:
    explicit Driver(QStringList steps) : m_steps(std::move(steps))
    {
        m_timer.setInterval(150);
        connect(&m_timer, &QTimer::timeout, this, &Driver::next);
        m_timer.start();
    }

private:
    void next()
    {
        if (m_steps.isEmpty()) {
            m_timer.stop();
            return;
        }
        if (m_waitUntil.isValid() && !m_waitUntil.hasExpired(m_waitMs))
            return;
        m_waitUntil.invalidate();
        if (play(m_steps.first())) {
            m_steps.removeFirst();
            m_tries = 0;
        } else if (++m_tries > 40) {
            std::fprintf(stdout, "step failed: %s\n", qPrintable(m_steps.first()));
            std::fflush(stdout);
            m_steps.clear();
        }
    }

    bool play(const QString& step)
    {
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        const QString a = step.section(QLatin1Char(' '), 1, 1);
        const QString rest = step.section(QLatin1Char(' '), 2);
        const QString all = step.section(QLatin1Char(' '), 1);
        if (verb == QLatin1String("wait")) {
            m_waitMs = a.toInt();
            m_waitUntil.start();
            return true;
        }
        if (verb == QLatin1String("say")) {
            std::fprintf(stdout, "%s\n", qPrintable(all));
            std::fflush(stdout);
            return true;
        }
        if (verb == QLatin1String("answer") || verb == QLatin1String("save")) {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal); box && verb == "answer") {
                for (QAbstractButton* b : box->buttons()) {
                    if (b->text() == all) {
                        b->click();
                        return true;
                    }
                }
            }
            if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && verb == "save") {
                // The reader types the name into the dialog's file name field and accepts.
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (!name)
                    return false;
                name->setText(all);
                QMetaObject::invokeMethod(dialog, "accept"); // its "Guardar" button
                return true;
            }
            return false;
        }
        QWidget* window = topLevel(a);
        if (!window)
            return false;
        if (verb == QLatin1String("menu")) {
            QAction* entry = menuEntry(window, rest);
            if (!entry)
                return false;
            entry->trigger();
            return true;
        }
        if (verb == QLatin1String("close")) {
            window->close();
            return true;
        }
        const QString child = rest.section(QLatin1Char(' '), 0, 0);
        if (verb == QLatin1String("click")) {
            auto* button = window->findChild<QAbstractButton*>(child);
            if (!button || !button->isEnabled())
                return false;
            button->click();
            return true;
        }
        if (verb == QLatin1String("type")) {
            auto* text = window->findChild<QTextEdit*>(child);
            if (!text)
                return false;
            text->insertPlainText(rest.section(QLatin1Char(' '), 1));
            return true;
        }
        return false;
    }

    QStringList m_steps;
    QTimer m_timer;
    QElapsedTimer m_waitUntil;
    int m_waitMs = 0;
    int m_tries = 0;
};

} // namespace

class TestQuit : public QObject {
    Q_OBJECT

    // Runs the program with the driver's steps in a fresh working folder, its settings in a
    // fresh folder inside it (never the reader's: a saved speed would change its pace); returns
    // its exit status, or -1 when it is still running once its time (8 s, and 0.4 s a step) is
    // up.
    static int runChild(const QStringList& steps, const QString& folder, QByteArray* out)
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           QDir(folder).filePath(QStringLiteral("settings")));
        child.setProcessEnvironment(environment);
        child.setWorkingDirectory(folder);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(), QStringList{"--child"} + steps);
        if (!child.waitForStarted(5000))
            return -2;
        const int budget = 8000 + 400 * int(steps.size());
        const bool ended = child.waitForFinished(budget);
        *out = child.readAllStandardOutput();
        if (!ended) {
            child.kill();
            child.waitForFinished(2000);
            *out += child.readAllStandardOutput();
            return -1;
        }
        return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -3;
    }

private slots:
    void endsFromEveryPageAndState_data()
    {
        QTest::addColumn<QStringList>("steps");
        const QString quit = QStringLiteral("Abandonar o programa");
        QTest::newRow("title page") << QStringList{"menu Form2 " + quit};
        QTest::newRow("title page, close button") << QStringList{"close Form2"};
        QTest::newRow("golden page, idle")
            << QStringList{"menu Form2 Número de ouro", "menu Form1 " + quit};
        QTest::newRow("golden page, at a gate")
            << QStringList{"menu Form2 Número de ouro", "click Form1 Command9_2", "wait 300",
                           "menu Form1 " + quit};
        QTest::newRow("golden page, mid-swing") << QStringList{"menu Form2 Número de ouro",
                                                               "click Form1 Command9_18",
                                                               "click Form1 Continuar",
                                                               "click Form1 Continuar",
                                                               "wait 600",
                                                               "menu Form1 " + quit};
        QTest::newRow("golden page, close button, then the title page")
            << QStringList{"menu Form2 Número de ouro", "close Form1", "menu Form2 " + quit};
        QTest::newRow("fibonacci page, mid-animation")
            << QStringList{"menu Form2 Sucessão de Fibonacci", "click Form3 Botão_1", "wait 200",
                           "menu Form3 " + quit};
        QTest::newRow("editor") << QStringList{"menu Form2 Comentários", "menu Form4 " + quit};
        QTest::newRow("editor with the find dialog")
            << QStringList{"menu Form2 Comentários", "click Form4 Procurar", "menu Form4 " + quit};
        QTest::newRow("instructions") << QStringList{"menu Form2 Instruções", "menu Form2 " + quit};
    }
    void endsFromEveryPageAndState()
    {
        QFETCH(QStringList, steps);
        QTemporaryDir folder;
        QByteArray out;
        const int status = runChild(steps, folder.path(), &out);
        QVERIFY2(
            status == 0,
            qPrintable(QStringLiteral("status %1; %2").arg(status).arg(QString::fromUtf8(out))));
    }

    // With unsaved notes the program asks once; "Guardar" saves and ends, "Não guardar" ends,
    // "Cancelar" stays (the child then says so and ends without saving).
    void unsavedNotesAreAskedAboutOnce_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("stays");
        QTest::newRow("Guardar") << "Guardar" << true << false;
        QTest::newRow("Não guardar") << "Não guardar" << false << false;
        QTest::newRow("Cancelar") << "Cancelar" << false << true;
    }
    void unsavedNotesAreAskedAboutOnce()
    {
        QFETCH(QString, answer);
        QFETCH(bool, saved);
        QFETCH(bool, stays);
        QTemporaryDir folder;
        const QString notes = folder.filePath(QStringLiteral("notas.rtf"));
        const QString quit = QStringLiteral("menu Form4 Abandonar o programa");
        QStringList steps{"menu Form2 Comentários", "type Form4 Texto Uma nota de aula.", quit,
                          "answer " + answer};
        if (saved)
            steps << "save " + notes;
        if (stays) // still there, still asking on the next way out
            steps << "wait 500"
                  << "say stayed" << quit << "answer Não guardar";
        QByteArray out;
        const int status = runChild(steps, folder.path(), &out);
        QVERIFY2(
            status == 0,
            qPrintable(QStringLiteral("status %1; %2").arg(status).arg(QString::fromUtf8(out))));
        QCOMPARE(out.contains("step failed"), false);
        QCOMPARE(out.contains("stayed"), stays);
        QCOMPARE(QFile::exists(notes), saved);
        if (saved) {
            QFile file(notes);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.readAll().contains("Uma nota de aula."));
        }
    }
};

int main(int argc, char** argv)
{
    if (argc >= 2 && qstrcmp(argv[1], "--child") == 0) {
        QStringList steps;
        for (int i = 2; i < argc; ++i)
            steps << QString::fromLocal8Bit(argv[i]);
        QApplication app(argc, argv);
        Driver driver(steps);
        return lumedra::app::runProgram(app);
    }
    QApplication app(argc, argv);
    TestQuit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_quit.moc"
