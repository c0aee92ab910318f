// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "../common/controls.h"
#include "../common/file_size_limit.h"
#include "editor/document_loader.h"
#include "editor/font_dialog.h"
#include "editor/form4.h"
#include "editor/form6.h"
#include "editor/line_spacing.h"
#include "editor/rich_text_area.h"
#include "editor/rtf/rtf_reader.h"
#include "editor/rtf/rtf_writer.h"
#include "editor/toolbar_button.h"
#include "scripted_dialogs.h"
#include "ui/dialog_texts.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextList>
#include <QTranslator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <numeric>

#include <sys/stat.h>
#include <unistd.h>

using lumedra::editor::Form4;
using lumedra::editor::Form6;
using lumedra::editor::RichTextArea;
using lumedra::editor::ToolbarButton;
using lumedra::testing::menuEntry;
using lumedra::testing::withoutAccessMark;
using Answer = lumedra::editor::Dialogs::SaveAnswer;

namespace {

// Two centimetres in pixels at 96 pixels per inch: 2 / 2.54 × 96 ≈ 75.59. margens compares margins
// with it through QCOMPARE, which compares doubles fuzzily, and pasteKeepsTheParagraph rounds it
// to 76.
constexpr double kTwoCm = 2 / 2.54 * 96; // pixels

// "O número de ouro" with "número" in bold from its "m" on; a centred paragraph; a left one.
const QByteArray kSample =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 DejaVu Sans;}}\\pard\\ql O n\\'fa{\\b mero} de ouro\\par"
    "\\pard\\qc Centro\\par\\pard\\ql Esquerda}";

// One editor page, its scripted dialogs, in a working folder of its own.
struct Page {
    // Declared first so that it is destroyed last: the form goes before the folder and its files
    // are removed.
    QTemporaryDir folder;
    // A member initialiser, so it records the directory before the constructor body moves into the
    // temporary folder.
    QString previousFolder = QDir::currentPath();
    std::unique_ptr<Form4> form;
    // Not owning: the form owns the scripted dialogs after setDialogs. A test that gives the form
    // new dialogs must point this at them too, as findDialogFollowsTheDialogs does.
    ScriptedDialogs* dialogs = nullptr;
    // Found by its object name once the form is built; every helper below that reads text or
    // selection goes through it.
    RichTextArea* texto = nullptr;

    // An empty `content` leaves the text the form loaded itself. A null `commentsFile` writes no
    // notes file, but an empty non-null one writes an empty file; unreadableNotes and load rely on
    // that difference.
    explicit Page(const QByteArray& content = {}, const QByteArray& commentsFile = {})
    {
        // The working folder changes and the notes file is written before the Form4 exists: load
        // expects the form to show that folder's file as soon as it is built.
        QDir::setCurrent(folder.path());
        if (!commentsFile.isNull()) {
            QFile file(folder.filePath(QStringLiteral("comentários 1.rtf")));
            file.open(QIODevice::WriteOnly);
            file.write(commentsFile);
        }
        form = std::make_unique<Form4>();
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards.
        auto scripted = std::make_unique<ScriptedDialogs>();
        dialogs = scripted.get();
        form->setDialogs(std::move(scripted));
        texto = form->findChild<RichTextArea*>(QStringLiteral("Texto"));
        // Loading here replaces whatever the form read from the notes file or its shipped copy.
        if (!content.isEmpty())
            texto->loadRtf(content);
    }
    // Runs before the members are destroyed, so the process has left the temporary folder by the
    // time it is removed.
    ~Page() { QDir::setCurrent(previousFolder); }

    // The key is the button's object name; the result is null for an unknown key, which toolbar
    // checks with QVERIFY.
    ToolbarButton* button(const QString& key) const { return form->findChild<ToolbarButton*>(key); }
    QComboBox* combo(const QString& name) const { return form->findChild<QComboBox*>(name); }
    // The anchor goes to `start` and the cursor to `end`; an `end` before `start` gives a backward
    // selection, and equal values give an insertion point.
    void select(int start, int end) const
    {
        QTextCursor c = texto->textCursor();
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        texto->setTextCursor(c);
    }
    // The menu entry with these words (access letters aside).
    QAction* entry(const QString& words) const { return menuEntry(form.get(), words); }
    // Shows the page, active, with the focus in the text, as a reader finds it.
    bool showActive() const
    {
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            return false;
        texto->setFocus();
        return texto->hasFocus();
    }
    // Keys pressed where the focus is, one chord after another ("Ctrl+A, Ctrl+B").
    static void press(const QString& keys)
    {
        // QKeySequence splits "Ctrl+A, Ctrl+B" into its comma-separated chords, at most four of
        // them.
        const QKeySequence sequence(keys);
        for (int i = 0; i < sequence.count(); ++i) {
            // The target is found again for each chord, because a chord may move the focus: F6
            // moves it to the toolbar and Ctrl+F to the find dialog.
            QWidget* focus = QApplication::focusWidget();
            // With nothing focused the key goes to the active window, so its shortcuts still see
            // it.
            QWidget* target = focus ? focus : QApplication::activeWindow();
            QTest::keyClick(target, sequence[i].key(), sequence[i].keyboardModifiers());
        }
    }
    QString path(const QString& name) const { return folder.filePath(name); }
    QTextBlock block(int index) const { return texto->document()->findBlockByNumber(index); }
};

// Counts the events of one type that reach an object.
class EventCounter : public QObject {
public:
    // The counter writes through `count`, so the int must outlive it; openingShowsProgress
    // declares the int before the counter.
    EventCounter(QObject* target, QEvent::Type type, int* count) : m_type(type), m_count(count)
    {
        target->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type)
            ++*m_count;
        // The event is only counted and still reaches its target.
        return false;
    }

private:
    QEvent::Type m_type;
    int* m_count;
};

// "pressed", "released" or "mixed".
QString state(const ToolbarButton* b)
{
    // Mixed is tested first, so a button in the mixed state reads "mixed" whatever its checked
    // state is.
    if (b->isMixed())
        return QStringLiteral("mixed");
    return b->isChecked() ? QStringLiteral("pressed") : QStringLiteral("released");
}

// A menu's entries as a reader sees them: the words with their access letter's mark, then the
// key shown; "-" for a separator, "WORDS >" for a submenu.
QStringList entriesOf(const QMenu* menu)
{
    // A shortcut is written with QKeySequence::toString, as in "Ctrl+Shift+S", after a tab,
    // matching how menus_data lists the entries.
    QStringList entries;
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator())
            entries << QStringLiteral("-");
        else if (a->menu())
            entries << a->text() + QStringLiteral(" >");
        else if (a->shortcut().isEmpty())
            entries << a->text();
        else
            entries << a->text() + QLatin1Char('\t') + a->shortcut().toString();
    }
    return entries;
}

// The letter after the & of a menu entry, in lower case; empty when it has none.
QString accessLetter(const QString& text)
{
    // The loop stops one short of the end, so a trailing & gives nothing. "&&" is a literal
    // ampersand and is stepped over: "Guardar &como..." gives "c", "A && B" gives "".
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (text.at(i + 1) != QLatin1Char('&'))
                return text.at(i + 1).toLower();
            ++i;
        }
    }
    return {};
}

// The interactive controls under `root` that a screen reader would find without a name: each
// as its object name and role.
QStringList unnamedControls(QWidget* root)
{
    // Roles a reader can act on; any node that can take the focus is also counted, whatever its
    // role.
    static const QSet<QAccessible::Role> interactive = {QAccessible::Button,
                                                        QAccessible::CheckBox,
                                                        QAccessible::RadioButton,
                                                        QAccessible::ComboBox,
                                                        QAccessible::EditableText,
                                                        QAccessible::ButtonMenu,
                                                        QAccessible::ButtonDropDown,
                                                        QAccessible::SpinBox,
                                                        QAccessible::Slider,
                                                        QAccessible::PageTab,
                                                        QAccessible::MenuItem,
                                                        QAccessible::Link,
                                                        QAccessible::List};
    QStringList unnamed;
    // A std::function rather than a plain lambda, because the walk calls itself for each child.
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (!node || !node->isValid())
            return;
        const bool control = interactive.contains(node->role()) || node->state().focusable;
        // Names made only of spaces count as missing. Each unnamed control is listed as "object
        // name (class, role number)", with both left empty when the node has no QObject.
        if (control && node->text(QAccessible::Name).trimmed().isEmpty()) {
            const QObject* object = node->object();
            unnamed << QStringLiteral("%1 (%2, role %3)")
                           .arg(object ? object->objectName() : QString(),
                                object ? QString::fromLatin1(object->metaObject()->className())
                                       : QString())
                           .arg(int(node->role()));
        }
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(root));
    return unnamed;
}

// What a selection is formatted as: "negrito", "itálico", "sublinhado" and its alignment other
// than left, in that order.
QString formatOf(const RichTextArea* texto)
{
    // An empty optional from selBold and the others counts as not set, so the words appear only
    // when the whole answer is true.
    QStringList format;
    if (texto->selBold().value_or(false))
        format << QStringLiteral("negrito");
    if (texto->selItalic().value_or(false))
        format << QStringLiteral("itálico");
    if (texto->selUnderline().value_or(false))
        format << QStringLiteral("sublinhado");
    // Indexed by selAlignment: 0 is left and adds nothing, 1 right, 2 centre, 3 justified.
    // alignmentButtons expects 1 after the right-alignment button.
    const char* const alignments[] = {nullptr, "direita", "centro", "justificado"};
    if (const char* alignment = alignments[texto->selAlignment().value_or(0)])
        format << QString::fromUtf8(alignment);
    return format.join(QLatin1Char(' '));
}

// True when the character at `position` is bold. The cursor goes one place past it because
// QTextCursor::charFormat gives the format of the character before the cursor; isBold(doc, 9)
// reads character 9.
bool isBold(const QTextDocument* doc, int position)
{
    // The cursor constructor wants a non-const document; nothing is changed through it.
    QTextCursor c(const_cast<QTextDocument*>(doc));
    c.setPosition(position + 1);
    // DemiBold (600) or heavier counts, so Bold (700) passes and Normal (400) does not.
    return c.charFormat().fontWeight() >= QFont::DemiBold;
}

} // namespace

// QtTest runs each private slot once, and each X_data slot first for X, once per row; the slots
// share only m_shared.
class TestEditor : public QObject {
    Q_OBJECT
    std::unique_ptr<Page> m_shared; // one page for the toolbar's table
private slots:
    // Releases the page that menus and toolbar share, its working folder, and restores the current
    // directory when the run ends.
    void cleanupTestCase() { m_shared.reset(); }
    void load_data();
    void load();
    void unreadableNotes_data();
    void unreadableNotes();
    void layout();
    void menus_data();
    void menus();
    void accessLetters();
    void everyKeyOnce();
    void toolbar_data();
    void toolbar();
    void toggleState_data();
    void toggleState();
    void negritoClicks();
    void alignmentButtons();
    void withLineSpacing_data();
    void withLineSpacing();
    void lineSpacing_data();
    void lineSpacing();
    void lineSpacingTakesInOneParagraphEnd_data();
    void lineSpacingTakesInOneParagraphEnd();
    void lineSpacingChangesAgain();
    void save_data();
    void save();
    void savedNotesAreFoundNextTime();
    void failedSaveKeepsTheFile();
    void open_data();
    void open();
    void openAsksFirst();
    void printsToAFile();
    void openingShowsProgress_data();
    void openingShowsProgress();
    void longParagraphIsAnnounced_data();
    void longParagraphIsAnnounced();
    void maybeSave_data();
    void maybeSave();
    void margens();
    void changeCase_data();
    void changeCase();
    void clipboard_data();
    void clipboard();
    void pasteKeepsTheParagraph();
    void colour();
    void chooseFont();
    void leaving();
    void find_data();
    void find();
    void findAFigure();
    void findDialogLifetime();
    void questionsAboveTheFindDialog();
    void findDialogFollowsTheDialogs();
    void dialogTexts();
    void formatKeys_data();
    void formatKeys();
    void saveKey_data();
    void saveKey();
    void questionSavesToTheNotesFile();
    void findKeys();
    void toolbarKeys();
    void keysWaitWhileAFileIsRead();
    void accessibleNames();
    void fontDialogKeys_data();
    void fontDialogKeys();
    void undoFollowsTheDocument();
};

// A null notes file means Page writes none, so the form shows its shipped text, whose first line
// is "Comentários".
void TestEditor::load_data()
{
    QTest::addColumn<QByteArray>("commentsFile");
    QTest::addColumn<QString>("firstLine");

    QTest::newRow("the shipped copy when the folder has none") << QByteArray() << "Comentários";
    QTest::newRow("the working folder's file")
        << QByteArray("{\\rtf1 Notas minhas}") << "Notas minhas";
}

// Null content cannot be written, so for "a folder" and "a named pipe" the test builds a directory
// or FIFO of the notes file's name from the row's tag.
void TestEditor::unreadableNotes_data()
{
    QTest::addColumn<QByteArray>("commentsFile"); // null: a folder of that name
    QTest::addColumn<QString>("reason");

    QTest::newRow("not RTF") << QByteArray("não é RTF") << "O ficheiro não é um documento RTF";
    QTest::newRow("empty") << QByteArray("") << "O ficheiro está vazio";
    QTest::newRow("a folder") << QByteArray() << "É uma pasta, não um ficheiro";
    // Read, it would keep the window waiting for ever for a writer.
    QTest::newRow("a named pipe") << QByteArray() << "É um canal com nome (FIFO), não um ficheiro";
    // Permission bits do not stop the superuser from reading, so that row would not fail and is
    // left out.
    if (geteuid() != 0) // the superuser reads whatever the permissions say
        QTest::newRow("no permission") << QByteArray("{\\rtf1 x}") << "Permissão negada";
}

void TestEditor::unreadableNotes()
{
    // Said in one message once the page is shown, the shipped text shown, the file left alone.
    QFETCH(QByteArray, commentsFile);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("comentários 1.rtf"));
    // The pipe is made with mkfifo and nothing ever writes to it.
    if (QTest::currentDataTag() == QLatin1String("a named pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    } else if (commentsFile.isNull()) {
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("comentários 1.rtf")));
    } else {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(commentsFile);
        file.close();
        // Write permission only, no read, so opening the file fails with Qt's "permission denied"
        // reason.
        if (QTest::currentDataTag() == QLatin1String("no permission"))
            QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
    }
    // Qt's own reasons in European Portuguese, as the program has them.
    QTranslator qt;
    // The expected reasons are Qt's Portuguese ones; the translator is installed only when Qt's
    // pt_PT file is found, and QTranslator's destructor removes it when the test returns.
    if (qt.load(QStringLiteral("qt_pt_PT"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);

    // The current directory is the temporary folder only while the form is built: the notes file
    // is looked for then, and the message shown later still names the full path.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    Form4 form;
    QDir::setCurrent(previous);
    auto scripted = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs* dialogs = scripted.get();
    form.setDialogs(std::move(scripted));
    // The shipped text is already in place before the page is shown, with the error message still
    // pending.
    QCOMPARE(form.findChild<RichTextArea*>()->document()->firstBlock().text(),
             QStringLiteral("Comentários"));
    QVERIFY(dialogs->messages.isEmpty()); // not before the page is shown
    form.show();
    // QTRY_COMPARE turns the event loop for up to five seconds, so a message posted once the page
    // appears has time to arrive.
    QTRY_COMPARE(dialogs->messages.size(), 1);
    // The expected text keeps two spaces before the file name, the reason with a full stop added,
    // and the note that the file was left as it was.
    QCOMPARE(dialogs->messages.first(),
             QStringLiteral("Lumedra: Houve um erro na abertura do ficheiro  %1\n%2.\n"
                            "Mostra-se o texto que acompanha o programa; o ficheiro ficou "
                            "como estava.")
                 .arg(QDir::toNativeSeparators(name), reason));
    QVERIFY(!form.isModified()); // leaving asks nothing, and nothing is written
    // Rows with content are read back: the permissions are restored first so the "no permission"
    // file can be opened, and the bytes must be those written.
    if (!commentsFile.isNull()) {
        QFile::setPermissions(name, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), commentsFile);
    }
}

void TestEditor::load()
{
    QFETCH(QByteArray, commentsFile);
    QFETCH(QString, firstLine);
    Page page({}, commentsFile);
    QCOMPARE(page.texto->document()->firstBlock().text(), firstLine);
    QVERIFY(!page.form->isModified());
    // An unchanged page returns true without showing the question, which the empty `asked` list
    // confirms.
    QVERIFY(page.form->maybeSave()); // nothing to ask
    QVERIFY(page.dialogs->asked.isEmpty());
}

// The text sits below a 360-twip toolbar: at 15 twips per pixel that is 24 pixels, so it starts at
// y 24 and is 714 - 24 = 690 tall.
void TestEditor::layout()
{
    Page page;
    QCOMPARE(page.form->windowTitle(), QStringLiteral("COMENTÁRIOS"));
    QCOMPARE(page.form->content()->size(), QSize(1016, 714));
    QCOMPARE(page.texto->geometry(), QRect(0, 24, 1016, 690)); // below the 360-twip toolbar
    QCOMPARE(page.form->findChild<QPushButton*>(QStringLiteral("Command2"))->geometry(),
             QRect(888, 88, 97, 21));

    QComboBox* tipo = page.combo(QStringLiteral("TipoLetra"));
    // With more than 88 faces installed, the 89th is the one expected; on a system with fewer,
    // whatever face is shown is accepted.
    const QString expectedFace = tipo->count() > 88 ? tipo->itemText(88) : tipo->currentText();
    QCOMPARE(tipo->currentText(), expectedFace);
    // The spacing box shows its own name as text until a spacing is chosen; the Command2 row of
    // lineSpacing expects it unchanged.
    QCOMPARE(page.combo(QStringLiteral("EspaçoLinha"))->currentText(),
             QStringLiteral("EspaçoLinha"));
    QCOMPARE(page.combo(QStringLiteral("TamanhoLetra"))->currentText(), QStringLiteral("10"));

    // The spacing menu's order matters: other tests pick entries by index, at(1) for 1.5, at(2)
    // for 2 spaces.
    QStringList spacings;
    for (QAction* a : page.button(QStringLiteral("EspaçoLinhas"))->menu()->actions())
        spacings << withoutAccessMark(a->text());
    QCOMPARE(spacings,
             (QStringList{"1 espaço", "1.5 espaço", "2 espaços", "2.5 espaços", "3 espaços"}));
}

// Each row is named after a menu on the bar; entries are written as entriesOf produces them, with
// "-" for a separator and " >" for a submenu.
void TestEditor::menus_data()
{
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("Ficheiro") << QStringList{"&Abrir...\tCtrl+O",
                                             "&Guardar\tCtrl+S",
                                             "Guardar &como...\tCtrl+Shift+S",
                                             "-",
                                             "&Imprimir...\tCtrl+P",
                                             "-",
                                             "&Fechar este editor"};
    QTest::newRow("Editar") << QStringList{"&Anular\tCtrl+Z",
                                           "&Refazer\tCtrl+Y",
                                           "-",
                                           "Cor&tar\tCtrl+X",
                                           "&Copiar\tCtrl+C",
                                           "Co&lar\tCtrl+V",
                                           "-",
                                           "&Seleccionar tudo\tCtrl+A",
                                           "-",
                                           "&Procurar...\tCtrl+F",
                                           "Procurar s&eguinte\tF3"};
    QTest::newRow("Formato") << QStringList{"&Negrito\tCtrl+B",
                                            "&Itálico\tCtrl+I",
                                            "&Sublinhado\tCtrl+U",
                                            "&Truncado",
                                            "-",
                                            "Tipo de &letra...",
                                            "C&or das letras...",
                                            "-",
                                            "&Maiúsculas",
                                            "Minúsc&ulas",
                                            "-",
                                            "Alinhar à &esquerda\tCtrl+L",
                                            "Alinhar ao &centro\tCtrl+E",
                                            "Alinhar à &direita\tCtrl+R",
                                            "&Justificar\tCtrl+J",
                                            "-",
                                            "Indentar à es&querda",
                                            "Indentar à di&reita",
                                            "Mar&gens",
                                            "M&arcas",
                                            "Es&paço entre linhas >"};
    QTest::newRow("Vista") << QStringList{"Ir para a &barra de ferramentas\tF6"};
    QTest::newRow("Ajuda") << QStringList{"&Instruções\tF1"};
}

// The page is made by whichever of menus and toolbar runs first and then shared by every row of
// both.
void TestEditor::menus()
{
    // Every command in a menu, with its access letter and the key it shows.
    QFETCH(QStringList, entries);
    if (!m_shared)
        m_shared = std::make_unique<Page>();
    const QString name = QString::fromUtf8(QTest::currentDataTag());
    QStringList bar;
    for (QAction* a : m_shared->form->menuBar()->actions())
        bar << withoutAccessMark(a->text());
    QCOMPARE(bar, (QStringList{"Ficheiro", "Editar", "Formato", "Vista", "Ajuda"}));

    // The row's tag is the menu's name, looked up on the bar with menuEntry.
    QStringList shown = entriesOf(menuEntry(m_shared->form.get(), name)->menu());
    // The last entry of Ficheiro is the one every page adds, so it is checked on its own and
    // removed before the comparison.
    if (name == QLatin1String("Ficheiro")) // its last entry is every page's
        QCOMPARE(withoutAccessMark(shown.takeLast()), QStringLiteral("Abandonar o programa"));
    QCOMPARE(shown, entries);
}

// Only the editor's own entries must have a letter; the two that every page adds are excused only
// when their raw text, without any &, equals the words listed.
void TestEditor::accessLetters()
{
    // Unique within the bar and within each menu. Every entry of the editor's has one; those
    // that every page has are the page window's to give.
    Page page;
    const QStringList everyPages{"Ficheiro", "Abandonar o programa"};
    const std::function<void(const QList<QAction*>&, const QString&)> check =
        [&](const QList<QAction*>& entries, const QString& where) {
            QStringList letters;
            for (const QAction* a : entries) {
                if (a->isSeparator())
                    continue;
                // Entries with no letter add an empty string to the list, which the duplicate
                // check skips because it tests for emptiness first.
                const QString letter = accessLetter(a->text());
                QVERIFY2(!letter.isEmpty() || everyPages.contains(a->text()),
                         qPrintable(a->text()));
                QVERIFY2(letter.isEmpty() || !letters.contains(letter),
                         qPrintable(where + QStringLiteral(": ") + a->text()));
                letters << letter;
                // A submenu is checked as its own scope, named by its words for the failure
                // message.
                if (a->menu())
                    check(a->menu()->actions(), withoutAccessMark(a->text()));
            }
        };
    check(page.form->menuBar()->actions(), QStringLiteral("barra"));
}

// Every QAction under the form, menus and toolbar together, is checked; each key's text may belong
// to one of them only.
void TestEditor::everyKeyOnce()
{
    // A key bound to two commands would do neither.
    Page page;
    QMap<QString, QString> owners;
    for (const QAction* a : page.form->findChildren<QAction*>()) {
        for (const QKeySequence& key : a->shortcuts()) {
            const QString text = key.toString();
            QVERIFY2(!owners.contains(text), qPrintable(text + QStringLiteral(": ") + owners[text] +
                                                        QStringLiteral(", ") + a->text()));
            owners.insert(text, a->text());
        }
    }
    // Guards against a pass by default: with no shortcuts found the map would be empty and no
    // duplicate could ever show.
    QVERIFY(owners.size() >= 20);
}

// `gap` is true for the three buttons that start a group: Negrito, SeleccionarTudo and
// AlinharEsquerda. The row's tag is the button's key.
void TestEditor::toolbar_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<bool>("twoState");
    QTest::addColumn<bool>("gapBefore");

    const struct {
        const char* key;
        const char* tip;
        bool twoState;
        bool gap;
    } rows[] = {
        {"Sair", "Fechar esta página", true, false},
        {"Abrir", "Abrir um ficheiro (Ctrl+O)", true, false},
        {"Guardar", "Guardar como ... (Ctrl+Shift+S)", true, false},
        {"Imprimir", "Imprimir (Ctrl+P)", true, false},
        {"Negrito", "Negrito (Ctrl+B)", true, true},
        {"Sublinhado", "Sublinhado (Ctrl+U)", true, false},
        {"Itálico", "Itálico (Ctrl+I)", true, false},
        {"Truncado", "Truncado", true, false},
        {"Marcas", "Marcas", true, false},
        {"Maiúsculas", "Maiúsculas", true, false},
        {"Minúsculas", "Minúsculas", true, false},
        {"Cor", "Cor das letras", true, false},
        {"SeleccionarTudo", "Seleccionar tudo (Ctrl+A)", true, true},
        {"Copiar", "Copiar (Ctrl+C)", true, false},
        {"Colar", "Colar (Ctrl+V)", true, false},
        {"Cortar", "Cortar (Ctrl+X)", true, false},
        {"AlinharEsquerda", "Alinhar o texto à esquerda (Ctrl+L)", true, true},
        {"AlinharCentro", "Alinhar o texto ao centro (Ctrl+E)", true, false},
        {"AlinharDireita", "Alinhar o texto à direita (Ctrl+R)", true, false},
        {"EspaçoLinhas", "Espaço entre linhas", false, false},
        {"IndenteEsquerda", "Indentar à esquerda", true, false},
        {"IndenteDireita", "Indentar à direita", true, false},
        {"Procurar", "Procurar (Ctrl+F)", true, false},
        {"MudarLetra", "Escolher tipo de letra", false, false},
        {"Margens", "Margens de 2 cm em todo o texto", false, false},
    };
    for (const auto& r : rows) {
        QTest::newRow(r.key) << QString::fromUtf8(r.key) << QString::fromUtf8(r.tip) << r.twoState
                             << r.gap;
    }
}

// The buttons are taken from the Toolbar1 widget in findChildren order, which the gap check below
// treats as left-to-right order; there are 25, one per row.
void TestEditor::toolbar()
{
    QFETCH(QString, key);
    QFETCH(QString, toolTip);
    QFETCH(bool, twoState);
    QFETCH(bool, gapBefore);

    if (!m_shared)
        m_shared = std::make_unique<Page>();
    const Page& page = *m_shared;
    const QList<ToolbarButton*> buttons =
        page.form->findChild<QWidget*>(QStringLiteral("Toolbar1"))->findChildren<ToolbarButton*>();
    QCOMPARE(buttons.size(), 25);
    ToolbarButton* b = page.button(key);
    QVERIFY(b);
    QCOMPARE(b->toolTip(), toolTip);
    QCOMPARE(b->isCheckable(), twoState);
    QVERIFY2(!b->icon().pixmap(16, 16).isNull(), "every button shows a picture");
    // Its command is the menus' too (the spacings: the menu the button opens).
    const QAction* command = b->menu() ? b->menu()->menuAction() : b->defaultAction();
    QVERIFY(command);
    // The command must also sit in some QMenu, so that button and menu entry share one action and
    // one state.
    const QList<QObject*> places = command->associatedObjects();
    QVERIFY(std::any_of(places.begin(), places.end(),
                        [](QObject* o) { return qobject_cast<QMenu*>(o) != nullptr; }));

    // Left to right in the table's order, with three placeholder slots before each group.
    const int index = int(buttons.indexOf(b));
    // The gap is measured from the previous button's right edge: positive only for the first
    // button of a group, zero or less when buttons touch.
    if (index > 0) {
        const int gap = b->x() - (buttons.at(index - 1)->geometry().right() + 1);
        QCOMPARE(gap > 0, gapBefore);
    }
}

// In "O número de ouro" the positions are O 0, n 2, m 4 to o 7, d 9, e 10, ouro 12 to 15, so the
// text is 16 characters long. The insertion point at 6 follows the bold "e" at 5.
void TestEditor::toggleState_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("negrito");

    // "O número de ouro": "mero" (4-7) is bold.
    QTest::newRow("a word partly bold") << 2 << 8 << "mixed";
    QTest::newRow("an all-bold word") << 4 << 8 << "pressed";
    QTest::newRow("no bold") << 9 << 16 << "released";
    QTest::newRow("insertion point after a bold letter") << 6 << 6 << "pressed";
}

void TestEditor::toggleState()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, negrito);
    Page page(kSample);
    page.select(start, end);
    QCOMPARE(state(page.button(QStringLiteral("Negrito"))), negrito);
}

// "de" is at 9 and 10; two clicks make it bold and plain again, and the first click already marks
// the page modified.
void TestEditor::negritoClicks()
{
    Page page(kSample);
    ToolbarButton* negrito = page.button(QStringLiteral("Negrito"));
    page.select(9, 11); // "de"
    QCOMPARE(state(negrito), QStringLiteral("released"));
    negrito->click();
    QVERIFY(isBold(page.texto->document(), 9) && isBold(page.texto->document(), 10));
    QCOMPARE(state(negrito), QStringLiteral("pressed"));
    QVERIFY(page.form->isModified());
    negrito->click();
    QVERIFY(!isBold(page.texto->document(), 9));
    QCOMPARE(state(negrito), QStringLiteral("released"));

    // Over "número", partly bold, the button is first unchecked so that the click's toggle lands
    // on checked, the bold direction.
    page.select(2, 8); // mixed; a click makes it all bold and clears the mixed state
    QVERIFY(negrito->isMixed());
    negrito->setChecked(false);
    negrito->click();
    QVERIFY(!negrito->isMixed());
    QCOMPARE(page.texto->selBold(), std::optional<bool>(true));
}

// Left is unchecked first: moving into the centred paragraph does not release other buttons, as
// the check at the left paragraph shows, so its "released" state must be set by hand.
void TestEditor::alignmentButtons()
{
    Page page(kSample);
    ToolbarButton* left = page.button(QStringLiteral("AlinharEsquerda"));
    ToolbarButton* centre = page.button(QStringLiteral("AlinharCentro"));
    ToolbarButton* right = page.button(QStringLiteral("AlinharDireita"));
    left->setChecked(false);
    // Block 0 has 16 characters plus its separator, so block 1 starts at 17 and block 2, after
    // "Centro", at 24.
    const int centred = page.block(1).position();
    const int leftAligned = page.block(2).position();
    page.select(centred + 1, centred + 1);
    QCOMPARE(state(centre), QStringLiteral("pressed"));
    QCOMPARE(state(left), QStringLiteral("released"));
    page.select(leftAligned + 1, leftAligned + 1);
    QCOMPARE(state(left), QStringLiteral("pressed"));
    QCOMPARE(state(centre), QStringLiteral("pressed")); // keeps its state
    // The selection runs from the centred paragraph into the left one, so all three alignment
    // buttons read mixed.
    page.select(centred + 1, leftAligned + 2);
    for (ToolbarButton* b : {left, centre, right})
        QCOMPARE(state(b), QStringLiteral("mixed"));

    right->click(); // aligns both paragraphs right
    QCOMPARE(page.texto->selAlignment(), std::optional<int>(1));
    QVERIFY(!right->isMixed());
}

// Each \pard, in any letter case, is written in lower case with \sl1100 straight after it; a
// former \slN and its \slmult0 are dropped; control words that only start with "pard" are left
// alone.
void TestEditor::withLineSpacing_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("\\pard") << QByteArray("{\\rtf1\\pard\\ql x\\par\\pard y}")
                            << QByteArray("{\\rtf1\\pard\\sl1100\\ql x\\par\\pard\\sl1100 y}");
    QTest::newRow("any letter case")
        << QByteArray("\\PARD\\Pard x") << QByteArray("\\pard\\sl1100\\pard\\sl1100 x");
    QTest::newRow("a former spacing is replaced")
        << QByteArray("\\pard\\sl450\\slmult0\\qc x") << QByteArray("\\pard\\sl1100\\qc x");
    QTest::newRow("other words are not \\pard")
        << QByteArray("\\pardirnatural\\par x") << QByteArray("\\pardirnatural\\par x");
}

void TestEditor::withLineSpacing()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QByteArray, expected);
    QCOMPARE(lumedra::editor::withLineSpacing(rtf, 1100), expected);
}

// The entry is the 1-based place in the EspaçoLinhas menu; 0 means the Command2 button, which sets
// 400 twips and leaves the box showing its name.
void TestEditor::lineSpacing_data()
{
    QTest::addColumn<int>("entry");     // in the "EspaçoLinhas" menu; 0 for Command2
    QTest::addColumn<QString>("shown"); // in EspaçoLinha
    QTest::addColumn<int>("twips");

    QTest::newRow("1 espaço") << 1 << "450" << 450;
    QTest::newRow("2 espaços") << 3 << "1100" << 1100;
    QTest::newRow("3 espaços") << 5 << "2350" << 2350;
    QTest::newRow("Command2") << 0 << "EspaçoLinha" << 400;
}

// lineHeight is in pixels and a pixel is 15 twips: "2 espaços" gives 1100 / 15 ≈ 73.33 pixels, and
// qRound(73.33 × 15) brings back 1100.
void TestEditor::lineSpacing()
{
    QFETCH(int, entry);
    QFETCH(QString, shown);
    QFETCH(int, twips);
    Page page(kSample);
    const QString before = page.texto->toPlainText();
    page.select(2, 8); // inside the first paragraph
    if (entry > 0)
        page.button(QStringLiteral("EspaçoLinhas"))->menu()->actions().at(entry - 1)->trigger();
    else
        page.form->findChild<QPushButton*>(QStringLiteral("Command2"))->click();

    QCOMPARE(page.combo(QStringLiteral("EspaçoLinha"))->currentText(), shown);
    // The spacing may rebuild the paragraph, but the plain text must match character for
    // character.
    QCOMPARE(page.texto->toPlainText(), before); // the text comes back at the same place
    const QTextBlockFormat f = page.block(0).blockFormat();
    QCOMPARE(f.lineHeightType(), int(QTextBlockFormat::MinimumHeight));
    QCOMPARE(qRound(f.lineHeight() * 15), twips);
    // Only the paragraph holding the selection changes; the centred one keeps single spacing.
    QCOMPARE(page.block(1).blockFormat().lineHeightType(), int(QTextBlockFormat::SingleHeight));
    // The paragraph's RTF now has \pard\slN.
    const QByteArray rtf =
        lumedra::rtf::RtfWriter::write(*page.texto->document(), 0, page.block(0).length() - 1);
    QVERIFY(rtf.contains("\\pard\\sl" + QByteArray::number(twips)));
    // Character 5, the bold "e", stays bold and character 2, "n", stays plain, so the character
    // formats survive the change.
    QVERIFY(isBold(page.texto->document(), 5)); // formats come back too
    QVERIFY(!isBold(page.texto->document(), 2));
}

// Ends at 14, 15 and 16 stay in the first paragraph; 17 is past its separator, at the start of the
// second, so that row spaces two paragraphs.
void TestEditor::lineSpacingTakesInOneParagraphEnd_data()
{
    QTest::addColumn<int>("end");    // of the selection in "O número de ouro" (16 characters)
    QTest::addColumn<int>("spaced"); // paragraphs that get the spacing

    QTest::newRow("two letters before the end") << 14 << 1;
    QTest::newRow("one letter before the end") << 15 << 1;
    QTest::newRow("at the end of the text") << 16 << 1;
    QTest::newRow("with the paragraph end") << 17 << 2;
}

// Entry 2 of the menu is "2 espaços"; spaced paragraphs are those whose line height became
// MinimumHeight, counted over all three blocks.
void TestEditor::lineSpacingTakesInOneParagraphEnd()
{
    QFETCH(int, end);
    QFETCH(int, spaced);
    Page page(kSample);
    page.select(12, end);
    page.button(QStringLiteral("EspaçoLinhas"))->menu()->actions().at(2)->trigger();
    int count = 0;
    for (int i = 0; i < 3; ++i)
        count += page.block(i).blockFormat().lineHeightType() == QTextBlockFormat::MinimumHeight;
    QCOMPARE(count, spaced);
}

// Both changes are made on the same selection; one undo must bring back 1100 from 450, so each
// change is a single undo step.
void TestEditor::lineSpacingChangesAgain()
{
    Page page(kSample);
    QMenu* menu = page.button(QStringLiteral("EspaçoLinhas"))->menu();
    page.select(2, 4);
    menu->actions().at(2)->trigger(); // 2 espaços
    page.select(2, 4);
    menu->actions().at(0)->trigger(); // then 1 espaço
    QCOMPARE(qRound(page.block(0).blockFormat().lineHeight() * 15), 450);
    page.texto->document()->undo(); // one step each
    QCOMPARE(qRound(page.block(0).blockFormat().lineHeight() * 15), 1100);
}

// The dialog takes one name per showing, in order: an empty name cancels, and a refused extension
// brings a message and the dialog again, which takes the next name.
void TestEditor::save_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("written");

    QTest::newRow("a name with .rtf") << QStringList{"notas.rtf"} << QStringList{} << "notas.rtf";
    QTest::newRow("upper case RTF") << QStringList{"NOTAS.RTF"} << QStringList{} << "NOTAS.RTF";
    QTest::newRow("a name without extension gets .rtf")
        << QStringList{"notas"} << QStringList{} << "notas.rtf";
    QTest::newRow(".txt is refused, then the dialog again")
        << QStringList{"notas.txt", "notas.rtf"}
        << QStringList{"Lumedra: Essa extensão não é permitida."} << "notas.rtf";
    QTest::newRow("cancelled") << QStringList{""} << QStringList{} << "";
    QTest::newRow("refused, then cancelled")
        << QStringList{"notas.doc"} << QStringList{"Lumedra: Essa extensão não é permitida."} << "";
}

// Names are queued as full paths in the page's folder; an empty one stays empty so the dialog
// cancels. The "Guardar" button is the save-as command, so it asks for a name every time.
void TestEditor::save()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, messages);
    QFETCH(QString, written);
    Page page(kSample);
    page.texto->insertPlainText(QStringLiteral("nota ")); // a change
    for (const QString& name : names)
        page.dialogs->saveNames.push_back(name.isEmpty() ? name : page.path(name));
    page.button(QStringLiteral("Guardar"))->click();

    QCOMPARE(page.dialogs->messages, messages);
    QCOMPARE(page.dialogs->lastSaveFilter, QStringLiteral("Ficheiro de texto(*.rtf)"));
    // The folder the comments load from, so that saved notes are found at the next visit.
    QCOMPARE(page.dialogs->lastSaveFolder, QDir::currentPath());
    QCOMPARE(QDir(page.dialogs->lastSaveFolder), QDir(page.folder.path()));
    // The folder holds exactly the file written, or nothing: a refused or cancelled name writes no
    // file at all.
    const QStringList files = QDir(page.folder.path()).entryList(QDir::Files);
    QCOMPARE(files, written.isEmpty() ? QStringList{} : QStringList{written});
    QCOMPARE(page.form->isModified(), written.isEmpty());
    if (!written.isEmpty()) {
        QFile file(page.path(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is read back with the program's own reader; the plain text must match the
        // page's.
        QTextDocument back;
        QVERIFY(lumedra::rtf::RtfReader::read(file.readAll(), &back));
        QCOMPARE(back.toPlainText(), page.texto->toPlainText());
    }
}

// The name is given alone; ScriptedDialogs places it in the folder the dialog shows, the current
// directory.
void TestEditor::savedNotesAreFoundNextTime()
{
    Page page;
    page.texto->insertPlainText(QStringLiteral("A minha nota. "));
    page.dialogs->saveNames = {QStringLiteral("comentários 1.rtf")}; // typed in the dialog
    page.button(QStringLiteral("Guardar"))->click();
    QVERIFY(!page.form->isModified());

    // Built while the current directory is still the page's folder, so it finds the file just
    // saved; QTRY_VERIFY waits for a read done over several turns of the event loop.
    Form4 next; // the page loaded again, as at the next visit (a slice at a time when slow)
    QTRY_VERIFY(next.findChild<RichTextArea*>()->toPlainText().startsWith(
        QStringLiteral("A minha nota. ")));
}

void TestEditor::failedSaveKeepsTheFile()
{
    // A real write failure: past 64 bytes the system refuses every write, as a full disk does.
    Page page(kSample);
    const QString name = page.path(QStringLiteral("notas.rtf"));
    // 22 bytes, under the 64-byte limit used below, while the page's RTF is longer, so saving it
    // must fail.
    const QByteArray before("{\\rtf1 notas de ontem}");
    {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    page.texto->insertPlainText(QStringLiteral("nota nova "));
    page.dialogs->saveNames = {name};
    // Consumed by the question on leaving, which answers "Guardar".
    page.dialogs->answers = {Answer::Save};
    {
        // The limit lasts only for this block: the file is read back after it has gone.
        const lumedra::testing::FileSizeLimit limit(64);
        page.button(QStringLiteral("Guardar"))->click();
        // The click has taken the first name, so the save on leaving needs its own.
        page.dialogs->saveNames = {name};
        QVERIFY(!page.form->maybeSave()); // "Guardar" on leaving fails too: the page stays
    }
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QVERIFY(page.form->isModified());
    const QString message = QStringLiteral("Lumedra: Houve um erro ao guardar o ficheiro  ") +
                            QDir::toNativeSeparators(name) +
                            QStringLiteral("\nO ficheiro é grande demais.");
    // The same message twice, one from the button's save and one from the question's.
    QCOMPARE(page.dialogs->messages, (QStringList{message, message}));
}

// A null file with `chosen` true means nothing is written, a missing file; the pipe row also
// writes nothing and makes a FIFO from its tag. "cancelled" queues no name, so the dialog returns
// empty.
void TestEditor::open_data()
{
    QTest::addColumn<QByteArray>("file"); // written as "escolhido.rtf"; null: no file
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("failure"); // the reason said; empty: none

    QTest::newRow("an RTF file") << QByteArray("{\\rtf1 Outro texto}") << true << "Outro texto"
                                 << "";
    QTest::newRow("a text file") << QByteArray("só texto") << true << "O número de ouro"
                                 << "O ficheiro não é um documento RTF";
    QTest::newRow("an empty file") << QByteArray("") << true << "O número de ouro"
                                   << "O ficheiro está vazio";
    QTest::newRow("a missing file") << QByteArray() << true << "O número de ouro"
                                    << "O ficheiro não existe";
    // Nothing writes to it: opened as a file, it would keep the window waiting for ever.
    QTest::newRow("a named pipe") << QByteArray() << true << "O número de ouro"
                                  << "É um canal com nome (FIFO), não um ficheiro";
    QTest::newRow("cancelled") << QByteArray() << false << "O número de ouro"
                               << "";
}

// The page is unchanged, so no save question comes before the open dialog.
void TestEditor::open()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, chosen);
    QFETCH(QString, firstLine);
    QFETCH(QString, failure);
    Page page(kSample);
    const QString name = page.path(QStringLiteral("escolhido.rtf"));
    if (QTest::currentDataTag() == QLatin1String("a named pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    if (!file.isNull()) {
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
    }
    if (chosen)
        page.dialogs->openNames.push_back(name);
    page.entry(QStringLiteral("Abrir..."))->trigger();

    QCOMPARE(QDir(page.dialogs->lastOpenFolder), QDir(page.folder.path()));
    QCOMPARE(page.dialogs->lastOpenFilter,
             QStringLiteral(
                 "Ficheiros .rtf (*.rtf);;Ficheiros de texto (*.txt);;Todos os ficheiros (*)"));
    // On any failure or cancel the sample stays shown; only the RTF row replaces it.
    QCOMPARE(page.texto->document()->firstBlock().text(), firstLine);
    QCOMPARE(page.dialogs->messages,
             failure.isEmpty()
                 ? QStringList{}
                 : QStringList{QStringLiteral("Lumedra: Houve um erro na abertura do ficheiro  ") +
                               QDir::toNativeSeparators(name) + QLatin1Char('\n') + failure +
                               QLatin1Char('.')});
    // Neither a failed open nor a complete read leaves the page modified.
    QVERIFY(!page.form->isModified());
}

// The first question is cancelled, so no open dialog appears; the second is discarded, and the
// open dialog's empty name cancels, so the unsaved "nota " is still shown.
void TestEditor::openAsksFirst()
{
    // Opening another file would lose unsaved notes: the page asks first.
    Page page(kSample);
    page.texto->insertPlainText(QStringLiteral("nota "));
    page.dialogs->answers = {Answer::Cancel, Answer::Discard};
    page.dialogs->openNames = {QString()};
    page.button(QStringLiteral("Abrir"))->click();
    QCOMPARE(page.dialogs->asked, QStringList{"ask"}); // cancelled: no open dialog
    page.button(QStringLiteral("Abrir"))->click();
    QCOMPARE(page.dialogs->asked, (QStringList{"ask", "ask", "open"}));
    QVERIFY(page.texto->toPlainText().startsWith(QStringLiteral("nota ")));
}

// printDocument returns an empty string on success and a reason otherwise.
void TestEditor::printsToAFile()
{
    // Printing the comments to a file is the checked save: when the disk fills up (here a
    // file-size limit), the PDF printed before stays byte for byte, and the reason is said.
    Page page(kSample);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(page.path(QStringLiteral("Comentários.pdf")));
    QCOMPARE(lumedra::editor::printDocument(printer, *page.texto->document()), QString());
    QFile pdf(printer.outputFileName());
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray before = pdf.readAll();
    pdf.close();
    // A complete PDF starts with "%PDF" and ends with "%%EOF", after any trailing line break that
    // trimmed removes.
    QVERIFY(before.startsWith("%PDF"));
    QVERIFY(before.trimmed().endsWith("%%EOF"));

    page.texto->insertPlainText(QStringLiteral("Mais uma nota. "));
    QString reason;
    {
        // 64 bytes cannot hold the PDF, so the second printing fails.
        const lumedra::testing::FileSizeLimit limit(64);
        reason = lumedra::editor::printDocument(printer, *page.texto->document());
    }
    // The reason is lower case without a full stop, unlike the messages the page shows.
    QCOMPARE(reason, QStringLiteral("o ficheiro é grande demais"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.readAll(), before);
}

void TestEditor::openingShowsProgress_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("read to the end") << false;
    QTest::newRow("cancelled") << true;
}

// The page is made modified so that opening asks first, answered by discarding; that leaves "nota
// " on screen until the new file arrives.
void TestEditor::openingShowsProgress()
{
    // A file that takes a while to read: the window repaints meanwhile, progress shows with
    // "Cancelar", and cancelling leaves the document as it was.
    QFETCH(bool, cancel);
    Page page(kSample);
    page.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.form.get()));
    page.texto->insertPlainText(QStringLiteral("nota "));
    const QString before = page.texto->toPlainText();
    const QString name = page.path(QStringLiteral("longo.rtf"));
    {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 500 paragraphs, each with a bold run, so the read has many pieces to go through.
        file.write("{\\rtf1\\ansi " +
                   QByteArray("Uma linha {\\b longa} de notas.\\par ").repeated(500) + "}");
    }
    // Slices of a few bytes, and progress from the first of them: many turns of the loop.
    page.form->findChild<lumedra::editor::DocumentLoader*>()->setSlicing(0, 0);
    page.dialogs->answers = {Answer::Discard};
    page.dialogs->openNames = {name};
    page.button(QStringLiteral("Abrir"))->click();

    auto* content = page.form->content();
    // Straight after the click the controls are disabled and the old text still shown: the file is
    // read over later turns of the event loop.
    QVERIFY(!content->isEnabled()); // the page's controls wait
    QCOMPARE(page.texto->toPlainText(), before);
    QTRY_VERIFY(page.form->findChild<QProgressDialog*>());
    auto* progress = page.form->findChild<QProgressDialog*>();
    QVERIFY(progress->isVisible());
    // The progress dialog's only push button is its cancel button, whose text must be Portuguese.
    QVERIFY(progress->findChildren<QPushButton*>().first()->text() == QStringLiteral("Cancelar"));
    // The window repaints while the file is read.
    int paints = 0;
    // `paints` is declared first because the counter keeps a pointer to it; update() asks for a
    // paint that only a running event loop can deliver.
    EventCounter counter(page.texto->viewport(), QEvent::Paint, &paints);
    page.texto->viewport()->update();
    QTRY_VERIFY(paints > 0);
    QVERIFY(!content->isEnabled());
    QCOMPARE(page.texto->toPlainText(), before);

    if (cancel) {
        // Cancelling enables the controls at once; the progress dialog goes later, and the text,
        // still modified, is what it was.
        progress->findChildren<QPushButton*>().first()->click();
        QVERIFY(content->isEnabled());
        QTRY_VERIFY(!page.form->findChild<QProgressDialog*>());
        QCOMPARE(page.texto->toPlainText(), before);
        QVERIFY(page.form->isModified());
        // Fifty milliseconds of the event loop turning, to show that no late slice changes the
        // text.
        QTest::qWait(50); // nothing more arrives
        QCOMPARE(page.texto->toPlainText(), before);
    } else {
        // Up to thirty seconds for the whole file; 500 paragraphs are expected, one per
        // repetition, and the bold group's braces vanish from the plain text.
        QTRY_VERIFY_WITH_TIMEOUT(content->isEnabled(), 30000);
        QTRY_VERIFY(!page.form->findChild<QProgressDialog*>());
        QCOMPARE(page.texto->document()->blockCount(), 500);
        QVERIFY(page.texto->toPlainText().startsWith(QStringLiteral("Uma linha longa de notas.")));
        QVERIFY(!page.form->isModified());
    }
    // Neither finishing nor cancelling shows an error message.
    QVERIFY(page.dialogs->messages.isEmpty());
}

// The rows' sizes: "ouro " 100 000 times is 500 000 characters; "{\b ouro} e " 30 000 times is two
// runs each, 60 000 runs; "{\b oo}oo" 5 000 times is 20 000 letters with no space in two runs
// each; the last is 500 × (4 + 1 + 18 × 11) = 101 500 characters in 1 000 runs.
void TestEditor::longParagraphIsAnnounced_data()
{
    QTest::addColumn<QByteArray>("paragraph"); // RTF
    QTest::addColumn<bool>("announced");
    QTest::addColumn<bool>("asThePageLoads"); // as "comentários 1.rtf"; otherwise opened

    QTest::newRow("500 000 characters")
        << "{\\rtf1\\ansi " + QByteArray("ouro ").repeated(100'000) + "}" << true << false;
    // Fewer characters than ever took a second, but Qt lays each run out on its own.
    QTest::newRow("60 000 runs") << "{\\rtf1\\ansi " +
                                        QByteArray("{\\b ouro} e ").repeated(30'000) + "}"
                                 << true << false;
    // Qt goes through all of a long word's runs for each line of it.
    QTest::newRow("a word of 20 000 letters in 10 000 runs, as the page loads")
        << "{\\rtf1\\ansi " + QByteArray("{\\b oo}oo").repeated(5'000) + "}" << true << true;
    QTest::newRow("100 000 characters in 1 000 runs")
        << "{\\rtf1\\ansi " +
               QByteArray("{\\b ouro} " + QByteArray("ouro prata ").repeated(18)).repeated(500) +
               "}"
        << false << false;
}

void TestEditor::longParagraphIsAnnounced()
{
    // Qt lays out a paragraph in one piece of work, which keeps the window waiting for as long
    // as it lasts: before one that takes long (many characters, many runs, a long word in many
    // runs) the page says so, once its message is on the screen, and only then shows the text.
    QFETCH(QByteArray, paragraph);
    QFETCH(bool, announced);
    QFETCH(bool, asThePageLoads);
    // With asThePageLoads the paragraph becomes the notes file, read while the page is hidden;
    // either way the sample is loaded over it before `before` is taken.
    Page page(kSample, asThePageLoads ? paragraph : QByteArray());
    if (!asThePageLoads) {
        page.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.form.get()));
    }
    const QString before = page.texto->toPlainText();
    if (asThePageLoads) {
        page.form->show(); // read while the page was hidden: announced once it is shown
    } else {
        const QString name = page.path(QStringLiteral("parágrafo.rtf"));
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(paragraph);
        file.close();
        page.dialogs->openNames = {name};
        page.button(QStringLiteral("Abrir"))->click();
    }
    // The row under the limit is shown at once, without a progress dialog, as one paragraph.
    if (!announced) {
        QVERIFY(!page.form->findChild<QProgressDialog*>());
        QCOMPARE(page.texto->document()->blockCount(), 1);
        QVERIFY(page.texto->toPlainText().startsWith(QStringLiteral("ouro ouro")));
        return;
    }
    QTRY_VERIFY(page.form->findChild<QProgressDialog*>());
    auto* progress = page.form->findChild<QProgressDialog*>();
    // The label ends with a single ellipsis character, not three full stops.
    QCOMPARE(progress->labelText(), QStringLiteral("A dispor o texto no ecrã…"));
    QCOMPARE(page.texto->toPlainText(), before); // not yet
    // Up to sixty seconds for the layout; every announced row's text then starts with "o".
    QTRY_VERIFY_WITH_TIMEOUT(page.form->content()->isEnabled(), 60000);
    QCOMPARE(page.texto->document()->blockCount(), 1);
    QVERIFY(page.texto->toPlainText().startsWith(QStringLiteral("o")));
    QTRY_VERIFY(!page.form->findChild<QProgressDialog*>());
}

// The answer is kept as an int in the table and turned back into a SaveAnswer; it is queued even
// when, unchanged, the page never asks. The last row's folder does not exist, so the save fails.
void TestEditor::maybeSave_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveName");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("asked");

    const QStringList none;
    QTest::newRow("no changes: no question") << false << 0 << "" << true << none;
    QTest::newRow("Não guardar") << true << int(Answer::Discard) << "" << true
                                 << QStringList{"ask"};
    QTest::newRow("Cancelar") << true << int(Answer::Cancel) << "" << false << QStringList{"ask"};
    QTest::newRow("Guardar") << true << int(Answer::Save) << "notas.rtf" << true
                             << QStringList{"ask", "save"};
    QTest::newRow("Guardar, then the save dialog cancelled")
        << true << int(Answer::Save) << "" << false << QStringList{"ask", "save"};
    QTest::newRow("Guardar, and the save fails")
        << true << int(Answer::Save) << "pasta-que-não-existe/notas.rtf" << false
        << QStringList{"ask", "save"};
}

void TestEditor::maybeSave()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(QString, saveName);
    QFETCH(bool, result);
    QFETCH(QStringList, asked);
    Page page(kSample);
    if (modified)
        page.texto->insertPlainText(QStringLiteral("nova nota "));
    page.dialogs->answers.push_back(Answer(answer));
    // An empty name is queued as it is, so the save dialog cancels.
    page.dialogs->saveNames.push_back(saveName.isEmpty() ? saveName : page.path(saveName));

    QCOMPARE(page.form->maybeSave(), result);
    QCOMPARE(page.dialogs->asked, asked);
    if (saveName == QLatin1String("notas.rtf"))
        QVERIFY(QFile::exists(page.path(saveName)));
    // A failed save shows one message and leaves the page modified, and maybeSave returns false so
    // the page stays.
    if (saveName.contains(QLatin1String("não-existe"))) {
        QCOMPARE(page.dialogs->messages.size(), 1);
        QVERIFY(page.dialogs->messages.first().startsWith(
            QStringLiteral("Lumedra: Houve um erro ao guardar")));
        QVERIFY(page.form->isModified());
    }
}

// The blocks are "" at 0, "Um" at 1, "Dois" at 4 and "Três" at 9; the selection 5 to 8 lies in
// "Dois", yet every non-empty paragraph gets both margins and the cursor ends empty at 1.
void TestEditor::margens()
{
    // An empty first paragraph, ending at position 0, is not touched.
    Page page("{\\rtf1\\par Um\\par Dois\\par Tr\\'eas}");
    page.select(5, 8);
    page.button(QStringLiteral("Margens"))->click();
    QCOMPARE(page.texto->selStart(), 1);
    QCOMPARE(page.texto->selLength(), 0);
    QCOMPARE(page.block(0).blockFormat().leftMargin(), 0.0);
    for (int i = 1; i < 4; ++i) {
        QCOMPARE(page.block(i).blockFormat().leftMargin(), kTwoCm);
        QCOMPARE(page.block(i).blockFormat().rightMargin(), kTwoCm);
    }
}

// Each row changes "número" between cases while its bold run "mero" or "MERO" keeps its format.
void TestEditor::changeCase_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    QTest::newRow("Maiúsculas") << QStringLiteral("Maiúsculas") << kSample
                                << u"O NÚMERO de ouro"_qs;
    QTest::newRow("Minúsculas") << QStringLiteral("Minúsculas")
                                << QByteArray("{\\rtf1 O N\\'da{\\b MERO} de ouro}")
                                << u"O número de ouro"_qs;
}

// The selection 2 to 8 covers "número "; only it changes case, "de ouro" does not.
void TestEditor::changeCase()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    Page page(rtf);
    page.select(2, 8);
    page.button(key)->click();
    QCOMPARE(page.block(0).text(), text);
    // Character 3 is plain and 6 bold, as before the change, so each run is changed on its own;
    // the selection then collapses at its end, 8.
    QVERIFY(!isBold(page.texto->document(), 3)); // each run keeps its format
    QVERIFY(isBold(page.texto->document(), 6));
    QCOMPARE(page.texto->selStart(), 8);
    QCOMPARE(page.texto->selLength(), 0);
}

// "rtf" puts the copied RTF under its MIME type, "markup" puts the same bytes in as plain text,
// and "text" is ordinary text.
void TestEditor::clipboard_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("bold");

    QTest::newRow("RTF under its type") << "rtf"
                                        << "mero" << true;
    QTest::newRow("plain text that is RTF markup") << "markup"
                                                   << "mero" << true;
    QTest::newRow("plain text") << "text"
                                << "simples" << false;
}

// Copying the bold "mero" must give both an RTF flavour and the plain word.
void TestEditor::clipboard()
{
    QFETCH(QString, kind);
    QFETCH(QString, pasted);
    QFETCH(bool, bold);
    Page page(kSample);
    QClipboard* clipboard = QApplication::clipboard();

    page.select(4, 8); // "mero", bold
    page.button(QStringLiteral("Copiar"))->click();
    const QMimeData* copied = clipboard->mimeData();
    QVERIFY(copied->data(QStringLiteral("text/rtf")).startsWith("{\\rtf1"));
    QCOMPARE(copied->text(), QStringLiteral("mero"));

    // The clipboard takes ownership of the QMimeData passed to setMimeData, so it is not deleted
    // here.
    auto* mime = new QMimeData;
    if (kind == QLatin1String("rtf"))
        mime->setData(QStringLiteral("text/rtf"), copied->data(QStringLiteral("text/rtf")));
    else if (kind == QLatin1String("markup"))
        mime->setText(QString::fromLatin1(copied->data(QStringLiteral("text/rtf"))));
    else
        mime->setText(QStringLiteral("simples"));
    clipboard->setMimeData(mime);

    // Pasting at the end: isBold(end) reads the first pasted character, bold for both RTF kinds,
    // plain for ordinary text.
    const int end = page.texto->textLength();
    page.select(end, end);
    page.button(QStringLiteral("Colar"))->click();
    QVERIFY(page.texto->toPlainText().endsWith(pasted));
    QCOMPARE(isBold(page.texto->document(), end), bold);

    // Cutting "mero" leaves "O nú de ouro" and puts the word on the clipboard.
    page.select(4, 8);
    page.button(QStringLiteral("Cortar"))->click();
    QVERIFY(page.texto->toPlainText().startsWith(QStringLiteral("O nú de ouro")));
    QCOMPARE(clipboard->mimeData()->text(), QStringLiteral("mero"));
}

void TestEditor::pasteKeepsTheParagraph()
{
    // "Número " copied from a plain paragraph into a right-aligned, indented, bulleted one with
    // a line spacing: the paragraph gets the characters and keeps its format.
    Page page("{\\rtf1\\pard\\ql N\\'famero de ouro\\par\\pard\\ql Alvo}");
    // "Número de ouro" has 14 characters, so the target paragraph "Alvo" starts at 15.
    const int target = page.block(1).position();
    page.select(target, target + 2);
    page.button(QStringLiteral("Marcas"))->click();
    page.button(QStringLiteral("AlinharDireita"))->click();
    page.button(QStringLiteral("IndenteEsquerda"))->click();
    // Entry 1 is "1.5 espaço", 750 twips.
    page.button(QStringLiteral("EspaçoLinhas"))->menu()->actions().at(1)->trigger(); // 750
    // The alignment is masked to its horizontal part; margin and line height are rounded so the
    // string compares exactly.
    const auto describe = [&page] {
        const QTextBlockFormat f = page.block(1).blockFormat();
        return QStringLiteral("%1 li=%2 sl=%3 list=%4")
            .arg(int(f.alignment() & Qt::AlignHorizontal_Mask))
            .arg(qRound(f.leftMargin()))
            .arg(qRound(f.lineHeight() * 15))
            .arg(page.block(1).textList() != nullptr);
    };
    const QString before = describe();
    QCOMPARE(before,
             QStringLiteral("%1 li=%2 sl=750 list=1").arg(int(Qt::AlignRight)).arg(qRound(kTwoCm)));

    // Seven characters, "Número " with its space, pasted after "Al".
    page.select(0, 7); // "Número "
    page.button(QStringLiteral("Copiar"))->click();
    page.select(target + 2, target + 2);
    page.button(QStringLiteral("Colar"))->click();
    QCOMPARE(page.block(1).text(), QStringLiteral("AlNúmero vo"));
    QCOMPARE(describe(), before);
}

// The first colour answer is a cancel and changes nothing, so the page is not modified; the second
// is red.
void TestEditor::colour()
{
    Page page(kSample);
    page.select(0, 1);
    page.dialogs->colors = {std::nullopt, QColor(255, 0, 0)};
    page.button(QStringLiteral("Cor"))->click(); // cancelled: nothing changes
    QVERIFY(!page.form->isModified());
    page.button(QStringLiteral("Cor"))->click();
    // The cursor's format is read at its position, the end of the selection 0 to 1, so it is the
    // format of "O".
    QCOMPARE(page.texto->textCursor().charFormat().foreground().color(), QColor(255, 0, 0));
}

// The first font answer cancels; the second sets face, size, italic, strike-out and blue on "de",
// and the face and size boxes follow.
void TestEditor::chooseFont()
{
    Page page(kSample);
    page.select(9, 11);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPointSize(20);
    font.setItalic(true);
    font.setStrikeOut(true);
    page.dialogs->fonts = {std::nullopt, lumedra::editor::Dialogs::FontChoice{font, Qt::blue}};
    page.button(QStringLiteral("MudarLetra"))->click(); // cancelled
    QVERIFY(!page.form->isModified());
    page.button(QStringLiteral("MudarLetra"))->click();
    const QTextCharFormat f = page.texto->textCursor().charFormat();
    QCOMPARE(f.fontFamilies().toStringList(), QStringList{"DejaVu Serif"});
    QCOMPARE(f.fontPointSize(), 20.0);
    QVERIFY(f.fontItalic() && f.fontStrikeOut() && !f.fontUnderline());
    // The chosen font is not bold, so "de", plain before, stays Normal.
    QCOMPARE(f.fontWeight(), int(QFont::Normal));
    QCOMPARE(f.foreground().color(), QColor(Qt::blue));
    QCOMPARE(page.combo(QStringLiteral("TipoLetra"))->currentText(),
             QStringLiteral("DejaVu Serif"));
    QCOMPARE(page.combo(QStringLiteral("TamanhoLetra"))->currentText(), QStringLiteral("20"));
}

// Three ways to leave, menu entry, Sair button and closing the window, each give one
// leaveRequested; quitting is a signal of its own.
void TestEditor::leaving()
{
    Page page(kSample);
    QSignalSpy leave(page.form.get(), &Form4::leaveRequested);
    QSignalSpy quit(page.form.get(), &Form4::quitRequested);
    page.texto->insertPlainText(QStringLiteral("x")); // the page itself never asks
    page.entry(QStringLiteral("Fechar este editor"))->trigger();
    page.button(QStringLiteral("Sair"))->click();
    page.form->close();
    QCOMPARE(leave.count(), 3);
    page.entry(QStringLiteral("Abandonar o programa"))->trigger();
    QCOMPARE(quit.count(), 1);
    QVERIFY(page.dialogs->asked.isEmpty());
}

// Each press is written as the selection start and the button's caption, or as the message's text
// and the caption when a message came.
void TestEditor::find_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("moveTo");          // before the second press, -1: no move
    QTest::addColumn<QStringList>("presses"); // per press: selection start or the message

    // "Ouro, ouro e OURO.": the three at 0, 6 and 13.
    QTest::newRow("the three in turn, then no more, then again")
        << "ouro" << -1
        << QStringList{"0 Seguinte", "6 Seguinte", "13 Seguinte",
                       "Não há mais ocorrências. Procurar", "0 Seguinte"};
    QTest::newRow("not found") << "prata" << -1
                               << QStringList{"Não há ocorrências. Procurar",
                                              "Não há ocorrências. Procurar"};
    // After the first find the selection is moved to 11, the "e", so the next search starts from
    // there and finds 13.
    QTest::newRow("continues from the current selection")
        << "ouro" << 11 << QStringList{"0 Seguinte", "13 Seguinte"};
}

// The find dialog is a child of the page, kept above other windows, titled "Comentários".
void TestEditor::find()
{
    QFETCH(QString, text);
    QFETCH(int, moveTo);
    QFETCH(QStringList, presses);
    Page page("{\\rtf1 Ouro, ouro e OURO.}");
    page.button(QStringLiteral("Procurar"))->click();
    auto* form6 = page.form->findChild<Form6*>();
    QVERIFY(form6);
    QVERIFY(form6->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(form6->windowTitle(), QStringLiteral("Comentários"));
    auto* text1 = form6->findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* procurar = form6->findChild<QPushButton*>(QStringLiteral("Procurar"));
    QCOMPARE(procurar->text(), QStringLiteral("Procurar"));
    text1->setText(text);

    for (int i = 0; i < presses.size(); ++i) {
        if (i == 1 && moveTo >= 0)
            page.select(moveTo, moveTo + 1);
        // Messages are cleared before each press, so only that press's message is read; the part
        // after "Comentários: " is kept.
        page.dialogs->messages.clear();
        procurar->click();
        const QString caption = procurar->text();
        const QString got =
            page.dialogs->messages.isEmpty()
                ? QString::number(page.texto->selStart()) + QLatin1Char(' ') + caption
                : page.dialogs->messages.first().section(QStringLiteral(": "), 1) +
                      QLatin1Char(' ') + caption;
        QCOMPARE(got, presses.at(i));
        // A found word is selected in full: its length equals the searched text's.
        if (page.dialogs->messages.isEmpty())
            QCOMPARE(page.texto->selLength(), int(text.size()));
        else
            QVERIFY(page.dialogs->messages.first().startsWith(QStringLiteral("Comentários: ")));
    }
}

// The shipped comments' tip: a figure's name, its number and a full stop, as its heading
// starts ("Construção 26."), found from the start of the text, finds that heading first: not the
// tip, not a mention, and "Construção 1." not "Construção 10.".
void TestEditor::findAFigure()
{
    Page page;
    // Anchored at a paragraph's start, so only headings match, not mentions inside sentences.
    static const QRegularExpression heading(
        QStringLiteral(R"(^(Construção|Ilusão|Diversos) (\d+)\.)"));
    QMap<QString, QList<int>> numbers;
    for (QTextBlock b = page.texto->document()->begin(); b.isValid(); b = b.next()) {
        const QRegularExpressionMatch m = heading.match(b.text());
        if (!m.hasMatch())
            continue;
        numbers[m.captured(1)] << m.captured(2).toInt();
        // Searched from position 0, the heading's text must be found first at the heading's own
        // paragraph, with no earlier mention in the way.
        QVERIFY2(page.texto->find(m.captured(0), 0) == b.position(), qPrintable(m.captured(0)));
    }
    // Every construction has its heading.
    QList<int> constructions(38);
    std::iota(constructions.begin(), constructions.end(), 1);
    QCOMPARE(numbers.value(QStringLiteral("Construção")), constructions);
    QVERIFY(numbers.contains(QStringLiteral("Ilusão")) &&
            numbers.contains(QStringLiteral("Diversos")));
}

// The QPointer becomes null when the dialog is deleted, which the test needs after "Cancelar".
void TestEditor::findDialogLifetime()
{
    Page page("{\\rtf1 ouro ouro}");
    page.button(QStringLiteral("Procurar"))->click();
    QPointer<Form6> form6 = page.form->findChild<Form6*>();
    auto* text1 = form6->findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* procurar = form6->findChild<QPushButton*>(QStringLiteral("Procurar"));
    text1->setText(QStringLiteral("ouro"));
    procurar->click();
    QCOMPARE(procurar->text(), QStringLiteral("Seguinte"));

    // Opened again while loaded: the text box is emptied, the caption stays.
    page.button(QStringLiteral("Procurar"))->click();
    QCOMPARE(page.form->findChild<Form6*>(), form6.data());
    QCOMPARE(text1->text(), QString());
    QCOMPARE(procurar->text(), QStringLiteral("Seguinte"));

    // "Cancelar" unloads it; the next opening starts afresh.
    form6->findChild<QPushButton*>(QStringLiteral("Cancelar"))->click();
    // QTRY_VERIFY, because the dialog may be deleted on a later turn of the event loop.
    QTRY_VERIFY(form6.isNull());
    page.button(QStringLiteral("Procurar"))->click();
    QCOMPARE(
        page.form->findChild<Form6*>()->findChild<QPushButton*>(QStringLiteral("Procurar"))->text(),
        QStringLiteral("Procurar"));
}

// With no name queued, the save dialog cancels and the colour dialog returns nothing; only the
// recorded parents matter here.
void TestEditor::questionsAboveTheFindDialog()
{
    // The find dialog stays above every window: while it is shown, the page's questions and
    // dialogs are its children, which the window manager keeps above it.
    Page page(kSample);
    page.form->show();
    page.texto->insertPlainText(QStringLiteral("nota "));
    page.button(QStringLiteral("Procurar"))->click();
    auto* form6 = page.form->findChild<Form6*>();
    QVERIFY(form6->isVisible());
    page.dialogs->answers = {Answer::Cancel};
    QVERIFY(!page.form->maybeSave());
    page.button(QStringLiteral("Guardar"))->click();
    page.button(QStringLiteral("Cor"))->click();
    QCOMPARE(page.dialogs->asked, (QStringList{"ask", "save", "color"}));
    QCOMPARE(page.dialogs->parents, (QList<QWidget*>{form6, form6, form6}));

    // Once the find dialog is gone, questions go back to the page as their parent.
    form6->findChild<QPushButton*>(QStringLiteral("Cancelar"))->click();
    QTRY_VERIFY(!page.form->findChild<Form6*>());
    page.dialogs->answers = {Answer::Cancel};
    page.form->maybeSave();
    QCOMPARE(page.dialogs->parents.last(), page.form.get());
}

void TestEditor::findDialogFollowsTheDialogs()
{
    // The page's dialogs change while the find dialog is open: it shows the new ones.
    Page page("{\\rtf1 ouro}");
    page.button(QStringLiteral("Procurar"))->click();
    auto* form6 = page.form->findChild<Form6*>();
    auto replacement = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs* now = replacement.get();
    // The form owns the new dialogs and drops the old ones, so Page's pointer is moved to the new
    // ones before any is used.
    page.form->setDialogs(std::move(replacement)); // the former ones are gone
    page.dialogs = now;
    QCOMPARE(page.form->findChild<Form6*>(), form6); // still open
    form6->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("prata"));
    form6->findChild<QPushButton*>(QStringLiteral("Procurar"))->click();
    QCOMPARE(now->messages, QStringList{QStringLiteral("Comentários: Não há ocorrências.")});
}

// While a DialogTexts object lives, Qt's own dialog strings read in Portuguese; once it is
// destroyed they are English again.
void TestEditor::dialogTexts()
{
    const auto tr = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    {
        const lumedra::ui::DialogTexts texts;
        QCOMPARE(tr(), QStringLiteral("Procurar em:"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Cancelar"));
    }
    QCOMPARE(tr(), QStringLiteral("Look in:")); // only while a dialog is shown
}

// An empty format means plain and left-aligned, as formatOf writes nothing then; Ctrl+L restores
// left after Ctrl+R.
void TestEditor::formatKeys_data()
{
    QTest::addColumn<QString>("keys");   // after "ouro" is typed and selected
    QTest::addColumn<QString>("format"); // of "ouro" then

    QTest::newRow("Ctrl+B") << "Ctrl+B"
                            << "negrito";
    QTest::newRow("Ctrl+I") << "Ctrl+I"
                            << "itálico";
    QTest::newRow("Ctrl+U, which the text would take for deleting the line") << "Ctrl+U"
                                                                             << "sublinhado";
    QTest::newRow("Ctrl+B twice") << "Ctrl+B, Ctrl+B"
                                  << "";
    QTest::newRow("Ctrl+E") << "Ctrl+E"
                            << "centro";
    QTest::newRow("Ctrl+R") << "Ctrl+R"
                            << "direita";
    QTest::newRow("Ctrl+J") << "Ctrl+J"
                            << "justificado";
    QTest::newRow("Ctrl+R, Ctrl+L") << "Ctrl+R, Ctrl+L"
                                    << "";
    QTest::newRow("Ctrl+Z undoes") << "Ctrl+B, Ctrl+I, Ctrl+Z"
                                   << "negrito";
    QTest::newRow("Ctrl+Y redoes") << "Ctrl+B, Ctrl+Z, Ctrl+Y"
                                   << "negrito";
}

// An empty document; the text is typed with the keyboard, selected with Ctrl+A, and then the row's
// keys are pressed.
void TestEditor::formatKeys()
{
    QFETCH(QString, keys);
    QFETCH(QString, format);
    Page page("{\\rtf1 }");
    QVERIFY(page.showActive());
    QTest::keyClicks(page.texto, QStringLiteral("ouro"));
    Page::press(QStringLiteral("Ctrl+A"));
    Page::press(keys);
    // The text is still "ouro": no format key, Ctrl+U among them, removed any characters.
    QCOMPARE(page.texto->toPlainText(), QStringLiteral("ouro"));
    page.select(0, 4);
    QCOMPARE(formatOf(page.texto), format);
    // The buttons and the menu entries show what the keys did.
    const bool bold = format.contains(QLatin1String("negrito"));
    QCOMPARE(state(page.button(QStringLiteral("Negrito"))),
             bold ? QStringLiteral("pressed") : QStringLiteral("released"));
    QCOMPARE(page.entry(QStringLiteral("Negrito"))->isChecked(), bold);
    if (format == QLatin1String("direita"))
        QCOMPARE(state(page.button(QStringLiteral("AlinharDireita"))), QStringLiteral("pressed"));
}

// Columns: the notes file in the working folder, the keys of the first save, the names the save
// dialog gives, the dialogs shown in all, and the file that ends up with the notes.
void TestEditor::saveKey_data()
{
    QTest::addColumn<QByteArray>("commentsFile"); // in the working folder; null: none
    QTest::addColumn<QString>("firstSave");       // the keys of the first save
    QTest::addColumn<QStringList>("saveNames");   // given to the save dialog
    QTest::addColumn<QStringList>("asked");       // after a second save with Ctrl+S
    QTest::addColumn<QString>("written");         // the file with the notes; "": none

    const QByteArray notes("{\\rtf1 Notas.}");
    QTest::newRow("notes read from the working folder: saved there unasked")
        << notes << "Ctrl+S" << QStringList{} << QStringList{} << "comentários 1.rtf";
    QTest::newRow("the text that ships with the program: asked where once")
        << QByteArray() << "Ctrl+S" << QStringList{"notas"} << QStringList{"save"} << "notas.rtf";
    QTest::newRow("after Guardar como, to the name given")
        << notes << "Ctrl+Shift+S" << QStringList{"outro.rtf"} << QStringList{"save"}
        << "outro.rtf";
    // Both saves ask for a name and both are cancelled with an empty one, so nothing is written
    // and the unreadable file keeps its bytes.
    QTest::newRow("a comments file that could not be read is never written over")
        << QByteArray("não é RTF") << "Ctrl+S" << QStringList{"", ""} << QStringList{"save", "save"}
        << "";
}

// QTRY_VERIFY waits for the controls to be enabled, the notes file having been read.
void TestEditor::saveKey()
{
    // Typed, made bold, saved from the keyboard: the file on disk has the bold text.
    QFETCH(QByteArray, commentsFile);
    QFETCH(QString, firstSave);
    QFETCH(QStringList, saveNames);
    QFETCH(QStringList, asked);
    QFETCH(QString, written);
    Page page({}, commentsFile);
    QTRY_VERIFY(page.form->content()->isEnabled()); // read
    for (const QString& name : saveNames)
        page.dialogs->saveNames.push_back(name);
    QVERIFY(page.showActive());
    page.select(0, 0);
    QTest::keyClicks(page.texto, QStringLiteral("Ouro "));
    // "Ouro" is made plain first and then bold with Ctrl+B, so the key's result does not depend on
    // the shipped title's format.
    page.select(0, 4);
    page.texto->setSelBold(false); // the shipped text starts with a bold title
    Page::press(QStringLiteral("Ctrl+B"));
    Page::press(firstSave);
    // " Fim." is typed at the end after the first save, so the second Ctrl+S has something new to
    // write.
    page.select(page.texto->textLength(), page.texto->textLength());
    QTest::keyClicks(page.texto, QStringLiteral(" Fim."));
    Page::press(QStringLiteral("Ctrl+S"));

    QCOMPARE(page.dialogs->asked, asked);
    QCOMPARE(page.form->isModified(), written.isEmpty());
    const QString comments = page.path(QStringLiteral("comentários 1.rtf"));
    // A notes file that was not the target must be left byte for byte as it was.
    if (!commentsFile.isNull() && written != QStringLiteral("comentários 1.rtf")) {
        QFile file(comments);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), commentsFile); // as it was
    }
    if (written.isEmpty())
        return;
    QFile file(page.path(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QTextDocument back;
    QVERIFY(lumedra::rtf::RtfReader::read(file.readAll(), &back));
    QCOMPARE(back.toPlainText(), page.texto->toPlainText());
    QVERIFY(back.toPlainText().endsWith(QStringLiteral(" Fim.")));
    // Characters 0 and 3, the "O" and the last "o" of "Ouro", came back bold from the file.
    QVERIFY(isBold(&back, 0) && isBold(&back, 3));
}

// The question's "Guardar" writes the notes file without a save dialog; "Nova. " typed at the
// start gives "Nova. Notas." in the file.
void TestEditor::questionSavesToTheNotesFile()
{
    // "Guardar" in the question on leaving saves where Ctrl+S would.
    Page page({}, "{\\rtf1 Notas.}");
    QTRY_VERIFY(page.form->content()->isEnabled());
    page.texto->insertPlainText(QStringLiteral("Nova. "));
    page.dialogs->answers = {Answer::Save};
    QVERIFY(page.form->maybeSave());
    QCOMPARE(page.dialogs->asked, QStringList{"ask"});
    QFile file(page.path(QStringLiteral("comentários 1.rtf")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("Nova. Notas."));
}

// Positions in "Ouro, ouro e OURO." are 0, 6 and 13, as in find.
void TestEditor::findKeys()
{
    Page page("{\\rtf1 Ouro, ouro e OURO.}");
    QVERIFY(page.showActive());
    const auto form6 = [&page] { return page.form->findChild<Form6*>(); };
    // (A dialog counts as active with its page for qWaitForWindowActive: the application's
    // active window tells.)

    // F3 before any search opens the find dialog, as Ctrl+F does; Escape closes it.
    Page::press(QStringLiteral("F3"));
    // F3 with nothing searched opens the dialog with the focus in its text box.
    QVERIFY(form6() && form6()->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), form6());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text1"));
    Page::press(QStringLiteral("Escape"));
    // QTRY_VERIFY, because Escape's closing deletes the dialog on a later turn of the loop.
    QTRY_VERIFY(!form6());

    // Ctrl+F, the text, Enter: found.
    page.form->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), page.form.get());
    Page::press(QStringLiteral("Ctrl+F"));
    QTRY_COMPARE(QApplication::activeWindow(), form6());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ouro"));
    Page::press(QStringLiteral("Return"));
    QCOMPARE(page.texto->selStart(), 0);
    QCOMPARE(form6()->findChild<QPushButton*>(QStringLiteral("Procurar"))->text(),
             QStringLiteral("Seguinte"));

    // F3 in the dialog, then on the page without it: the next ones, then no more, then again.
    form6()->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), form6());
    Page::press(QStringLiteral("F3"));
    QCOMPARE(page.texto->selStart(), 6);
    // Closing the dialog deletes it too; F3 on the page then goes on from the selection at 6.
    form6()->close();
    QTRY_VERIFY(!form6());
    page.form->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), page.form.get());
    QStringList found;
    // From 6 the next is 13, then the message, then a fresh start at 0, with the dialog still
    // closed.
    for (int i = 0; i < 3; ++i) {
        page.dialogs->messages.clear();
        Page::press(QStringLiteral("F3"));
        found << (page.dialogs->messages.isEmpty() ? QString::number(page.texto->selStart())
                                                   : page.dialogs->messages.first());
    }
    QCOMPARE(found, (QStringList{"13", "Comentários: Não há mais ocorrências.", "0"}));
    QCOMPARE(page.texto->selLength(), 4);
    QVERIFY(!form6());
}

void TestEditor::toolbarKeys()
{
    // F6 goes to the toolbar, the arrows and Tab along it, Space presses a button; Escape, or
    // F6 again, goes back to the text, which has kept its selection. Alt+F10 goes there too.
    Page page(kSample);
    QVERIFY(page.showActive());
    page.select(9, 11); // "de"
    const auto focused = [] {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    };
    QStringList path;
    // F6 lands on Sair, the arrows move one button each way, and each Tab moves one button right,
    // up to Negrito.
    for (const char* keys : {"F6", "Right", "Left", "Tab", "Tab", "Tab", "Tab"}) {
        Page::press(QString::fromLatin1(keys));
        path << focused();
    }
    QCOMPARE(path,
             (QStringList{"Sair", "Abrir", "Sair", "Abrir", "Guardar", "Imprimir", "Negrito"}));
    ToolbarButton* negrito = page.button(QStringLiteral("Negrito"));
    // An image of the focused button, compared at the end with one taken after the focus has left
    // it.
    const QImage withFocus = negrito->grab().toImage();
    // Space presses the focused Negrito, making "de", 9 and 10, bold.
    Page::press(QStringLiteral("Space"));
    QVERIFY(isBold(page.texto->document(), 9) && isBold(page.texto->document(), 10));
    QCOMPARE(state(negrito), QStringLiteral("pressed"));
    path.clear();
    // Escape goes back to the text, Alt+F10 to Sair, F6 to the text; the selection 9 to 11 is
    // kept.
    for (const char* keys : {"Escape", "Alt+F10", "F6"}) {
        Page::press(QString::fromLatin1(keys));
        path << focused();
    }
    QCOMPARE(path, (QStringList{"Texto", "Sair", "Texto"}));
    QCOMPARE(page.texto->selStart(), 9);
    QCOMPARE(page.texto->selLength(), 2);
    QVERIFY2(negrito->grab().toImage() != withFocus, "the focus shows on the button");

    // A click on a button leaves the focus in the text.
    QTest::mouseClick(page.button(QStringLiteral("Sublinhado")), Qt::LeftButton);
    QCOMPARE(focused(), QStringLiteral("Texto"));
    QCOMPARE(page.texto->selUnderline(), std::optional<bool>(true));
}

// The page is unchanged, so Ctrl+O asks nothing and only the open dialog appears.
void TestEditor::keysWaitWhileAFileIsRead()
{
    // While a file is read the page's controls wait, and so do the keys that act on the text;
    // those of the file and the page do not.
    Page page(kSample);
    QVERIFY(page.showActive());
    const QString name = page.path(QStringLiteral("longo.rtf"));
    {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1\\ansi " + QByteArray("Uma linha de notas.\\par ").repeated(500) + "}");
    }
    page.form->findChild<lumedra::editor::DocumentLoader*>()->setSlicing(0, 0);
    page.dialogs->openNames = {name};
    Page::press(QStringLiteral("Ctrl+O"));
    // While the file is read, formatting and pasting are disabled; saving and closing the editor
    // stay available.
    QVERIFY(!page.form->content()->isEnabled());
    QVERIFY(!page.entry(QStringLiteral("Negrito"))->isEnabled());
    QVERIFY(!page.entry(QStringLiteral("Colar"))->isEnabled());
    QVERIFY(page.entry(QStringLiteral("Guardar"))->isEnabled());
    QVERIFY(page.entry(QStringLiteral("Fechar este editor"))->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(page.form->content()->isEnabled(), 30000);
    QVERIFY(page.entry(QStringLiteral("Negrito"))->isEnabled());
    // Once the new document is in, there is nothing to undo.
    QVERIFY(!page.entry(QStringLiteral("Anular"))->isEnabled()); // a new document
    QCOMPARE(page.dialogs->asked, QStringList{"open"});
}

// The find dialog and the editor's font dialog are checked as well as the page.
void TestEditor::accessibleNames()
{
    // Every control a reader can reach has a name in Portuguese; the toolbar's buttons, which
    // show only a picture, also say what they do.
    Page page(kSample);
    QVERIFY(page.showActive());
    Page::press(QStringLiteral("Ctrl+F"));
    auto* form6 = page.form->findChild<Form6*>();
    QVERIFY(form6);
    lumedra::editor::FontDialog fontDialog(page.form.get());
    fontDialog.show();
    for (QWidget* root : std::initializer_list<QWidget*>{page.form.get(), form6, &fontDialog}) {
        const QStringList unnamed = unnamedControls(root);
        QVERIFY2(unnamed.isEmpty(), qPrintable(root->objectName() + QStringLiteral(": ") +
                                               unnamed.join(QStringLiteral("; "))));
    }
    const QList<ToolbarButton*> buttons = page.form->findChildren<ToolbarButton*>();
    QCOMPARE(buttons.size(), 25);
    // Each button's description must be present and differ from its name, and the name holds no
    // key: "Negrito (Ctrl+B)" is a tooltip, not a name.
    for (ToolbarButton* b : buttons) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(b);
        const QString name = node->text(QAccessible::Name);
        const QString description = node->text(QAccessible::Description);
        QVERIFY2(!description.isEmpty() && description != name, qPrintable(b->key()));
        QVERIFY2(!name.contains(QLatin1String("Ctrl")), qPrintable(name)); // the keys are apart
    }
    // The Margens button's name is its whole tooltip, which carries no key.
    QCOMPARE(QAccessible::queryAccessibleInterface(page.button(QStringLiteral("Margens")))
                 ->text(QAccessible::Name),
             QStringLiteral("Margens de 2 cm em todo o texto"));
}

void TestEditor::fontDialogKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter confirms") << "Return" << int(QDialog::Accepted);
    QTest::newRow("Escape closes") << "Escape" << int(QDialog::Rejected);
}

// Return accepts and Escape rejects; either way the dialog closes with that result.
void TestEditor::fontDialogKeys()
{
    // The editor's own dialog, with the focus in its list of faces, as it opens.
    QFETCH(QString, key);
    QFETCH(int, result);
    lumedra::editor::FontDialog dialog;
    dialog.show();
    dialog.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &dialog);
    dialog.findChild<QWidget*>(QStringLiteral("tipos"))->setFocus();
    Page::press(key);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), result);
}

// Undo and redo follow the document: with nothing done both are disabled, and undoing the typed
// "x" brings back the sample's first line.
void TestEditor::undoFollowsTheDocument()
{
    // Anular and Refazer say what the document shown can undo, also once another is read.
    Page page(kSample);
    QAction* anular = page.entry(QStringLiteral("Anular"));
    QAction* refazer = page.entry(QStringLiteral("Refazer"));
    QVERIFY(!anular->isEnabled() && !refazer->isEnabled());
    page.texto->insertPlainText(QStringLiteral("x"));
    anular->trigger();
    QVERIFY(!anular->isEnabled() && refazer->isEnabled());
    QCOMPARE(page.block(0).text(), QStringLiteral("O número de ouro"));
    refazer->trigger();
    QVERIFY(anular->isEnabled());
    // A new reading starts with nothing to undo or redo.
    page.texto->loadRtf("{\\rtf1 Outro}"); // as every reading ends
    QVERIFY(!anular->isEnabled() && !refazer->isEnabled());
}

// Creates the QApplication and runs the slots; the moc include is needed because TestEditor's
// Q_OBJECT is in this file.
QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
