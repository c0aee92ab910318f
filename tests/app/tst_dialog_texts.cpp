// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// Every dialog the program opens, in the language and locale the program starts with: each
// visible text of each dialog, checked against a list of English words.
#include "app/startup.h"
#include "editor/dialogs.h"
#include "editor/form6.h"
#include "editor/rich_text_area.h"
#include "golden/form1.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <clocale>
#include <cstdio>
#include <functional>

#include <langinfo.h>

using lumedra::editor::Dialogs;

namespace {

// Words that only English would show; matched whole, letter case as written.
const QRegularExpression kEnglish(QStringLiteral(
    "\\b(Cancel|Open|Save|Close|Apply|Help|Yes|Discard|Look|File|Files|Folder|Directory|Name|"
    "Size|Type|Date|Modified|Computer|Back|Forward|Parent|View|Detail|Create|New|Bold|Italic|"
    "Regular|Oblique|Font|Style|Effects|Sample|Strikeout|Underline|Writing|Select|Color|Colors|"
    "Custom|Basic|Hue|Sat|Val|Red|Green|Blue|Alpha|Pick|Screen|Print|Printer|Properties|"
    "Options|Copies|Page|Pages|Paper|Orientation|Portrait|Landscape|Margins|Millimeters|Inches|"
    "Points|Layout|Output|Settings|Location|Preview|Reverse|Collate|Even|Odd|All|Current|"
    "Selection|Width|Height|Left|Right|Top|Bottom|margin|Letter|Job|Advanced|Feb|Apr|"
    "May|Aug|Sep|Oct|Dec|Mon|Tue|Wed|Thu|Fri|Sun)\\b"));

void addModelTexts(const QAbstractItemView* view, QStringList& texts)
{
    const QAbstractItemModel* model = view->model();
    if (!model)
        return;
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < model->rowCount(root); ++row) {
        for (int column = 0; column < model->columnCount(root); ++column)
            texts << model->index(row, column, root).data().toString();
    }
}

// Every text a reader sees in a window: its title, labels, buttons, group titles, tabs, the
// entries of combo boxes, lists and tables, the headers of tables, and tool tips. The names of
// fonts and files are names, not words of the program.
QStringList visibleTexts(QWidget* window)
{
    QStringList texts{window->windowTitle()};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        texts << w->toolTip();
        if (const auto* label = qobject_cast<QLabel*>(w)) {
            texts << label->text();
        } else if (const auto* button = qobject_cast<QAbstractButton*>(w)) {
            texts << button->text();
        } else if (const auto* group = qobject_cast<QGroupBox*>(w)) {
            texts << group->title();
        } else if (const auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        } else if (const auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        } else if (const auto* edit = qobject_cast<QLineEdit*>(w)) {
            texts << edit->placeholderText();
        } else if (const auto* header = qobject_cast<QHeaderView*>(w)) {
            for (int i = 0; header->model() && i < header->count(); ++i) {
                if (!header->isSectionHidden(i))
                    texts << header->model()->headerData(i, header->orientation()).toString();
            }
        } else if (const auto* view = qobject_cast<QAbstractItemView*>(w)) {
            if (view->objectName() != QLatin1String("tipos")) // the font dialog's faces
                addModelTexts(view, texts);
        }
    }
    texts.removeAll(QString());
    for (QString& text : texts)
        text.remove(QLatin1Char('&'));
    return texts;
}

QStringList englishIn(const QStringList& texts)
{
    QStringList english;
    for (const QString& text : texts) {
        if (kEnglish.match(text).hasMatch())
            english << text;
    }
    return english;
}

// The visible texts of a window with each page of each of its tab widgets shown in turn.
QStringList textsOfEveryTab(QWidget* window)
{
    QStringList texts = visibleTexts(window);
    for (auto* tabs : window->findChildren<QTabWidget*>()) {
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            texts << visibleTexts(window);
        }
        tabs->setCurrentIndex(current);
    }
    texts.removeDuplicates();
    return texts;
}

// Runs `open`, which shows a modal dialog and returns once it is closed; while the dialog is
// up, `inspect` gets it, and then it is closed.
bool whileShown(const std::function<void()>& open, const std::function<void(QWidget*)>& inspect)
{
    QWidget* before = QApplication::activeModalWidget();
    bool seen = false;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (seen || !modal || modal == before)
            return;
        seen = true;
        timer.stop();
        inspect(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    timer.start();
    open();
    return seen;
}

} // namespace

class TestDialogTexts : public QObject {
    Q_OBJECT
    QTemporaryDir m_folder;
    Dialogs m_dialogs;
    QStringList m_texts;

    void collect(QWidget* dialog) { m_texts = visibleTexts(dialog); }

private slots:
    void initTestCase();
    void init() { m_texts.clear(); }
    void locale();
    void fileDialogs_data();
    void fileDialogs();
    void fontDialog();
    void colourDialog();
    void printDialog();
    void messages();
    void findDialog();
    void figureDialogs();
};

void TestDialogTexts::initTestCase()
{
    QFile file(m_folder.filePath(QStringLiteral("notas.rtf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\\rtf1 notas}");
}

void TestDialogTexts::locale()
{
    // Qt's system locale, which its dialogs use for dates and sizes, is European Portuguese;
    // the C library keeps a UTF-8 character set, the one file names are written in; and the
    // environment is the reader's again, for the programs started from here.
    QCOMPARE(QLocale::system().name(), QStringLiteral("pt_PT"));
    QCOMPARE(QLocale().name(), QStringLiteral("pt_PT"));
    QCOMPARE(QString::fromLatin1(nl_langinfo(CODESET)).toUpper().remove(QLatin1Char('-')),
             QStringLiteral("UTF8"));
    QVERIFY(qgetenv("LC_ALL") != "pt_PT.UTF-8");
    // Numbers written with printf (the canvas's) keep the reader's decimal point.
    if (!qEnvironmentVariableIsSet("LC_ALL") && !qEnvironmentVariableIsSet("LC_NUMERIC") &&
        qgetenv("LANG").startsWith('C')) {
        char number[16];
        std::snprintf(number, sizeof number, "%.1f", 1.5);
        QCOMPARE(QByteArray(number), QByteArray("1.5"));
    }
    const QByteArray name = m_folder.filePath(QStringLiteral("comentários 1.rtf")).toUtf8();
    FILE* c = std::fopen(name.constData(), "w");
    QVERIFY(c);
    std::fclose(c);
    QVERIFY(QFile::exists(QString::fromUtf8(name)));
    QVERIFY(QFile::remove(QString::fromUtf8(name)));
}

void TestDialogTexts::fileDialogs_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("open") << false;
    QTest::newRow("save") << true;
}

void TestDialogTexts::fileDialogs()
{
    QFETCH(bool, save);
    const QString filter = QStringLiteral("Ficheiros .rtf (*.rtf)");
    const auto open = [&] {
        if (save)
            m_dialogs.saveFileName(nullptr, m_folder.path(), filter, QStringLiteral("rtf"));
        else
            m_dialogs.openFileName(nullptr, m_folder.path(), filter);
    };
    QVERIFY(whileShown(open, [&](QWidget* dialog) {
        // The detail view, with the file's size, type and date, once the folder is read.
        auto* detail = dialog->findChild<QAbstractButton*>(QStringLiteral("detailModeButton"));
        if (detail)
            detail->click();
        QTRY_VERIFY(visibleTexts(dialog).contains(QStringLiteral("notas.rtf")));
        collect(dialog);
    }));
    QVERIFY2(englishIn(m_texts).isEmpty(),
             qPrintable(englishIn(m_texts).join(QLatin1String(" | "))));
    // The date in European Portuguese: day, month, year.
    const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    QVERIFY2(std::any_of(m_texts.cbegin(), m_texts.cend(),
                         [&](const QString& t) { return t.startsWith(today); }),
             qPrintable(m_texts.join(QLatin1String(" | "))));
}

void TestDialogTexts::fontDialog()
{
    QVERIFY(whileShown(
        [&] {
            m_dialogs.font(nullptr, {QFont(QStringLiteral("DejaVu Sans")), Qt::black});
        },
        [&](QWidget* dialog) { collect(dialog); }));
    QVERIFY2(englishIn(m_texts).isEmpty(),
             qPrintable(englishIn(m_texts).join(QLatin1String(" | "))));
    for (const char* style : {"Normal", "Itálico", "Negrito", "Negrito itálico"})
        QVERIFY(m_texts.contains(QString::fromUtf8(style)));
}

void TestDialogTexts::colourDialog()
{
    QVERIFY(whileShown([&] { m_dialogs.color(nullptr, Qt::red); },
                       [&](QWidget* dialog) { collect(dialog); }));
    QVERIFY2(englishIn(m_texts).isEmpty(),
             qPrintable(englishIn(m_texts).join(QLatin1String(" | "))));
}

void TestDialogTexts::printDialog()
{
    QTextDocument document(QStringLiteral("notas"));
    QStringList properties;
    QVERIFY(whileShown(
        [&] { m_dialogs.print(nullptr, &document); },
        [&](QWidget* dialog) {
            for (auto* b : dialog->findChildren<QPushButton*>()) {
                if (b->text().startsWith(QStringLiteral("&Opções")))
                    b->click(); // the options, shown
            }
            m_texts = textsOfEveryTab(dialog);
            QPushButton* button = nullptr;
            for (auto* b : dialog->findChildren<QPushButton*>()) {
                if (b->text().remove(QLatin1Char('&')) == QStringLiteral("Propriedades"))
                    button = b;
            }
            QVERIFY(button);
            QVERIFY(whileShown([&] { button->click(); },
                               [&](QWidget* props) { properties = textsOfEveryTab(props); }));
        }));
    QVERIFY2(englishIn(m_texts).isEmpty(),
             qPrintable(englishIn(m_texts).join(QLatin1String(" | "))));
    QVERIFY(!properties.isEmpty());
    QVERIFY2(englishIn(properties).isEmpty(),
             qPrintable(englishIn(properties).join(QLatin1String(" | "))));
}

void TestDialogTexts::messages()
{
    QVERIFY(whileShown(
        [&] {
            m_dialogs.message(nullptr, QMessageBox::Warning, QStringLiteral("Lumedra"),
                              QStringLiteral("Houve um erro ao guardar o ficheiro  notas.rtf"));
        },
        [&](QWidget* dialog) { collect(dialog); }));
    QVERIFY2(englishIn(m_texts).isEmpty(),
             qPrintable(englishIn(m_texts).join(QLatin1String(" | "))));
    QVERIFY(whileShown([&] { m_dialogs.askToSave(nullptr); },
                       [&](QWidget* dialog) { collect(dialog); }));
    QVERIFY2(englishIn(m_texts).isEmpty(),
             qPrintable(englishIn(m_texts).join(QLatin1String(" | "))));
    QVERIFY(m_texts.contains(QStringLiteral("Não guardar")));
}

void TestDialogTexts::findDialog()
{
    lumedra::editor::RichTextArea editor;
    lumedra::editor::Form6 form6(&editor, [this]() -> Dialogs& { return m_dialogs; });
    form6.showForSearch();
    m_texts = visibleTexts(&form6);
    QVERIFY2(englishIn(m_texts).isEmpty(),
             qPrintable(englishIn(m_texts).join(QLatin1String(" | "))));
    form6.close();
}

void TestDialogTexts::figureDialogs()
{
    // The drawing pages' "Exportar figura..." and "Imprimir figura...".
    lumedra::golden::Form1 page(lumedra::StepRunner::Speed::Instant);
    page.runner().setAutoContinue(true);
    page.Command9_Click(1);
    QVERIFY(page.hasFigure());
    QVERIFY(whileShown([&] { page.exportFigure(); }, [&](QWidget* dialog) { collect(dialog); }));
    QVERIFY2(englishIn(m_texts).isEmpty(),
             qPrintable(englishIn(m_texts).join(QLatin1String(" | "))));
    QVERIFY(m_texts.contains(QStringLiteral("Exportar figura")));
    QVERIFY(whileShown([&] { page.printFigure(); },
                       [&](QWidget* dialog) { m_texts = textsOfEveryTab(dialog); }));
    QVERIFY2(englishIn(m_texts).isEmpty(),
             qPrintable(englishIn(m_texts).join(QLatin1String(" | "))));
}

// The program's own start: the locale first, then the application, then its set-up.
int main(int argc, char** argv)
{
    const lumedra::app::ReadersLocale readers = lumedra::app::setUpLocale();
    QApplication app(argc, argv);
    lumedra::app::setUpApplication(app, readers);
    TestDialogTexts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dialog_texts.moc"
