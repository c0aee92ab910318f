// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "editor/form4.h"

#include "editor/document_loader.h"
#include "editor/font_families.h"
#include "editor/form6.h"
#include "editor/line_spacing.h"
#include "editor/rich_text_area.h"
#include "editor/toolbar_button.h"
#include "faces/fonts.h"
#include "ui/twips.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace lumedra::editor {

namespace {

const QString kApplicationTitle = QStringLiteral("Lumedra");
const QString kCommentsFile = QStringLiteral("comentários 1.rtf");
const QString kShippedComments = QStringLiteral(":/editor/comentários 1.rtf");
const QString kOpenFilter =
    QStringLiteral("Ficheiros .rtf (*.rtf);;Ficheiros de texto (*.txt);;Todos os ficheiros (*)");
const QString kSaveFilter = QStringLiteral("Ficheiro de texto(*.rtf)");

const char* const kFontSizes[] = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                  "20", "22", "24", "26", "28", "36", "48", "72"};

QComboBox* makeCombo(QWidget* parent, const char* name, const char* accessibleName,
                     const QRect& geometry)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromUtf8(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Named, and so are its text and its list.
    for (QWidget* part : std::initializer_list<QWidget*>{combo, combo->lineEdit(), combo->view()})
        part->setAccessibleName(QString::fromUtf8(accessibleName));
    combo->setGeometry(geometry);
    return combo;
}

// Shows a combo box's text from its beginning, as a text box does.
void showText(QComboBox* combo, const QString& text)
{
    combo->setEditText(text);
    combo->lineEdit()->setCursorPosition(0);
}

void setTextColor(QComboBox* combo, const QColor& color)
{
    QPalette palette = combo->palette();
    palette.setColor(QPalette::Text, color);
    combo->setPalette(palette);
}

} // namespace

Form4::Form4(QWidget* parent)
    : ui::PageWindow(QStringLiteral("COMENTÁRIOS"), {45, 675}, {15240, 10710}, parent),
      m_dialogs(std::make_unique<Dialogs>())
{
    setObjectName(QStringLiteral("Form4"));
    m_texto = new RichTextArea(content());
    m_texto->setAccessibleName(QStringLiteral("Texto dos comentários"));
    // Resize of the page: Texto fills the page below the toolbar.
    const int toolbarHeight = ui::px(kToolbarHeightTw);
    m_texto->setGeometry(0, toolbarHeight, content()->width(), content()->height() - toolbarHeight);

    buildCommands();
    buildMenus();
    buildToolbar();
    buildBoxes();

    m_command2 = new QPushButton(QStringLiteral("Command2"), content());
    m_command2->setObjectName(QStringLiteral("Command2"));
    m_command2->setAccessibleName(QStringLiteral("Espaço entre linhas de 20 pontos"));
    m_command2->setGeometry(ui::rectTw(13320, 1320, 1455, 315));
    m_command2->raise();
    connect(m_command2, &QPushButton::clicked, this, [this] { applyLineSpacing(400); });

    m_lastFont.font = m_texto->font();
    m_lastFont.color = Qt::black;

    connect(m_texto, &QTextEdit::cursorPositionChanged, this, &Form4::showSelectionFormat);
    connect(m_texto, &QTextEdit::selectionChanged, this, &Form4::showSelectionFormat);
    // A format changed in place (by the font dialog, an undo...): the bold, italic... commands
    // must not toggle from a state the text no longer has.
    connect(m_texto, &QTextEdit::currentCharFormatChanged, this, &Form4::showSelectionFormat);
    connect(m_texto, &QTextEdit::undoAvailable, this, &Form4::showCommandStates);
    connect(m_texto, &QTextEdit::redoAvailable, this, &Form4::showCommandStates);
    content()->installEventFilter(this); // its commands wait with its controls
    connect(this, &ui::PageWindow::closeRequested, this,
            [this] { emit leaveRequested(ui::PageId::None); });

    m_loader = new DocumentLoader(this);
    m_loader->setObjectName(QStringLiteral("DocumentLoader"));
    connect(m_loader, &DocumentLoader::finished, this, &Form4::loadingFinished);
    connect(m_loader, &DocumentLoader::slow, this, &Form4::showProgress);
    connect(m_loader, &DocumentLoader::progressed, this, [this] {
        if (m_progress)
            m_progress->setValue(int(m_loader->progress() * 1000));
    });

    load();
    showCommandStates();
}

Form4::~Form4()
{
    delete m_form6; // before the area it searches and the dialogs it shows
}

bool Form4::isModified() const
{
    return m_texto->document()->isModified();
}

bool Form4::maybeSave()
{
    if (!isModified())
        return true;
    switch (m_dialogs->askToSave(dialogParent())) {
    case Dialogs::SaveAnswer::Save: return saveComments();
    case Dialogs::SaveAnswer::Discard: return true;
    case Dialogs::SaveAnswer::Cancel: break;
    }
    return false;
}

void Form4::setDialogs(std::unique_ptr<Dialogs> dialogs)
{
    m_dialogs = std::move(dialogs);
}

QWidget* Form4::dialogParent()
{
    // The find dialog stays above every window; what is shown as its child stays above it.
    if (m_form6 && m_form6->isVisible())
        return m_form6;
    return this;
}

void Form4::showEvent(QShowEvent* event)
{
    ui::PageWindow::showEvent(event);
    if (!m_notice.isEmpty())
        QTimer::singleShot(0, this, &Form4::showNotice); // over the page, once it is up
    if (m_readDocument && m_slowToLayOut) { // read before the page was shown: announced now
        QTimer::singleShot(0, this, [this] {
            if (m_readDocument)
                loadingFinished(m_readDocument.release());
        });
    }
}

void Form4::showNotice()
{
    const QString notice = std::exchange(m_notice, QString());
    if (!notice.isEmpty() && isVisible())
        m_dialogs->message(dialogParent(), QMessageBox::Warning, kApplicationTitle, notice);
}

void Form4::buildBoxes()
{
    // The combo boxes sit on the toolbar; they are clipped to its 360 twips.
    const int height = ui::px(kToolbarHeightTw);
    m_espacoLinha =
        makeCombo(m_toolbar, "EspaçoLinha", "Espaço entre linhas, em twips",
                  QRect(ui::pointTw(11400, 60), QSize(ui::px(915), height - ui::px(60))));
    for (int spacing : kLineSpacings)
        m_espacoLinha->addItem(QString::number(spacing));
    m_espacoLinha->setCurrentIndex(-1);
    showText(m_espacoLinha, QStringLiteral("EspaçoLinha"));

    const QFont comic = faces::designFont(QStringLiteral("Comic Sans MS"), 9.75);
    m_tipoLetra = makeCombo(m_toolbar, "TipoLetra", "Tipo de letra",
                            QRect(ui::pointTw(12420, 0), QSize(ui::px(1875), height)));
    m_tipoLetra->setFont(comic);
    setTextColor(m_tipoLetra, Qt::blue);
    showText(m_tipoLetra, QStringLiteral("TipoLetra"));

    m_tamanhoLetra = makeCombo(m_toolbar, "TamanhoLetra", "Tamanho da letra",
                               QRect(ui::pointTw(14400, 0), QSize(ui::px(735), height)));
    m_tamanhoLetra->setFont(comic);
    setTextColor(m_tamanhoLetra, Qt::blue);
    for (const char* size : kFontSizes)
        m_tamanhoLetra->addItem(QString::fromLatin1(size));
    m_tamanhoLetra->setCurrentIndex(-1);
    showText(m_tamanhoLetra, QStringLiteral("10"));

    connect(m_tipoLetra, &QComboBox::activated, this, [this](int index) {
        m_texto->setSelFontName(m_tipoLetra->itemText(index));
        m_texto->setFocus();
    });
    connect(m_tamanhoLetra, &QComboBox::activated, this, [this](int index) {
        m_texto->setSelFontSize(m_tamanhoLetra->itemText(index).toDouble());
        m_texto->setFocus();
    });
    connect(m_espacoLinha, &QComboBox::activated, this, [this](int) {
        extendSelectionForSpacing();
        applyLineSpacing(m_espacoLinha->currentText().toInt());
        m_texto->setFocus();
    });
}

void Form4::load()
{
    // Every screen font, in alphabetical order; the 89th is chosen, or the default face where
    // there are fewer.
    const QStringList families = screenFontFamilies();
    m_tipoLetra->addItems(families);
    QString face;
    if (families.size() > 88) {
        m_tipoLetra->setCurrentIndex(88);
        face = families.at(88);
    } else {
        face = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        const int index = m_tipoLetra->findText(face);
        if (index >= 0)
            m_tipoLetra->setCurrentIndex(index);
        else
            showText(m_tipoLetra, face);
    }
    m_tipoLetra->lineEdit()->setCursorPosition(0);
    m_texto->setSelFontName(face);

    // Whatever stands there is tried, and said when it cannot be read (a folder, a named pipe, a
    // symbolic link to nothing): only where there is nothing at all is the shipped text shown
    // silently.
    const QString local = QDir::current().filePath(kCommentsFile);
    const QFileInfo there(local);
    if (there.exists() || there.isSymLink())
        startLoading(local, Loading::PageLoad);
    else
        loadShippedComments();
}

void Form4::loadShippedComments()
{
    m_fileName.clear(); // saved where the reader says, the first time
    m_texto->loadFile(kShippedComments);
    showSelectionFormat();
}

void Form4::startLoading(const QString& path, Loading purpose)
{
    m_loading = purpose;
    m_loadingPath = path;
    QString reason;
    if (!m_loader->start(path, m_texto->document()->defaultFont(), &reason)) {
        loadingFailed(reason);
        return;
    }
    // A small file is read by now; a large one goes on between the window's events, and the
    // page's controls wait for it (the window itself still repaints, and its menus work).
    if (m_loader->isReading() || m_readDocument)
        content()->setEnabled(false);
}

void Form4::loadingFinished(QTextDocument* document)
{
    m_readDocument.reset(document);
    // Qt lays out each paragraph in one piece of work once the document is shown: a paragraph
    // long or cut into many runs of format keeps the window waiting (a 50 MB one, minutes; one
    // of 300 000 runs, seconds). Say so before it starts, since nothing is painted while it runs.
    m_slowToLayOut = DocumentLoader::slowToLayOut(*document);
    if (m_slowToLayOut && !isVisible())
        return; // shown once the page is, after the notice
    if (m_slowToLayOut) {
        if (!m_progress)
            makeProgressDialog();
        m_progress->setLabelText(QStringLiteral("A dispor o texto no ecrã…"));
        m_progress->setCancelButton(nullptr);
        m_progress->setValue(m_progress->maximum());
        m_waitForProgress.start();
    }
    showReadDocument();
}

void Form4::showReadDocument()
{
    if (!m_readDocument)
        return;
    // The message must be on the screen before the window stops: a turn or a few of the event
    // loop, until the window system has shown it (half a second at most).
    if (m_progress && m_waitForProgress.isValid() && m_waitForProgress.elapsed() < 500 &&
        !(m_progress->windowHandle() && m_progress->windowHandle()->isExposed())) {
        QTimer::singleShot(10, this, &Form4::showReadDocument);
        return;
    }
    if (m_progress)
        m_progress->repaint();
    if (m_slowToLayOut)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    m_texto->adoptDocument(m_readDocument.release());
    m_fileName = m_loadingPath;
    if (m_slowToLayOut)
        QApplication::restoreOverrideCursor();
    m_waitForProgress.invalidate();
    closeProgress();
    content()->setEnabled(true);
    showSelectionFormat();
}

void Form4::loadingFailed(const QString& reason)
{
    const QString name = QDir::toNativeSeparators(m_loadingPath);
    QString why = reason;
    if (!why.isEmpty())
        why[0] = why.at(0).toUpper(); // a sentence of its own
    if (m_loading == Loading::Open) {
        m_dialogs->message(dialogParent(), QMessageBox::NoIcon, kApplicationTitle,
                           QStringLiteral("Houve um erro na abertura do ficheiro  ") + name +
                               (why.isEmpty() ? QString() : QStringLiteral("\n%1.").arg(why)));
        return;
    }
    // The reader's own notes are never replaced unasked: the file stays as it is, the shipped
    // text is shown, and the page says why when it is shown.
    m_notice = QStringLiteral("Houve um erro na abertura do ficheiro  %1\n%2.\n"
                              "Mostra-se o texto que acompanha o programa; o ficheiro "
                              "ficou como estava.")
                   .arg(name, why);
    loadShippedComments();
    if (isVisible())
        QTimer::singleShot(0, this, &Form4::showNotice);
}

void Form4::cancelLoading()
{
    if (!m_loader->isReading() && !m_readDocument)
        return;
    m_loader->cancel();
    m_readDocument.reset();
    closeProgress();
    content()->setEnabled(true);
    if (m_loading == Loading::PageLoad)
        loadShippedComments(); // the page had nothing before
}

void Form4::showProgress()
{
    if (m_progress || !m_loader->isReading() || !isVisible())
        return;
    makeProgressDialog();
}

void Form4::makeProgressDialog()
{
    m_progress = new QProgressDialog(this);
    m_progress->setObjectName(QStringLiteral("progresso"));
    m_progress->setWindowTitle(kApplicationTitle);
    m_progress->setLabelText(QStringLiteral("A abrir o ficheiro  ") +
                             QDir::toNativeSeparators(m_loadingPath));
    m_progress->setCancelButtonText(QStringLiteral("Cancelar"));
    m_progress->setRange(0, 1000);
    m_progress->setMinimumDuration(0);
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    // Not modal: a modal one would run the event loop inside setValue(). The page's controls
    // wait while the file is read; its menus still work.
    m_progress->setValue(int(m_loader->progress() * 1000));
    // Above the find dialog too, while that is shown; not its child, as it may be closed.
    if (m_form6 && m_form6->isVisible())
        m_progress->setWindowFlag(Qt::WindowStaysOnTopHint);
    connect(m_progress, &QProgressDialog::canceled, this, &Form4::cancelLoading);
    m_progress->show();
}

void Form4::closeProgress()
{
    if (!m_progress)
        return;
    m_progress->disconnect(this);
    m_progress->deleteLater();
    m_progress->hide();
    m_progress = nullptr;
}

void Form4::align(int alignment)
{
    m_texto->setSelAlignment(alignment);
    showSelectionFormat(); // from the keys or the menu too
}

void Form4::selectAll()
{
    m_texto->setSelStart(0);
    m_texto->setSelLength(m_texto->textLength());
}

void Form4::setMargins()
{
    m_texto->setSelStart(1);
    m_texto->setSelLength(m_texto->textLength());
    m_texto->setSelLeftIndent(kIndentCm);
    m_texto->setSelRightIndent(kIndentCm);
    m_texto->setSelStart(1);
}

void Form4::chooseColor()
{
    if (const auto color = m_dialogs->color(dialogParent(), m_lastColor)) {
        m_lastColor = *color;
        m_texto->setSelColor(*color);
    }
}

void Form4::printComments()
{
    m_dialogs->print(dialogParent(), m_texto->document());
}

void Form4::copyToClipboard(bool cut)
{
    QApplication::clipboard()->clear();
    if (!m_texto->textCursor().hasSelection())
        return;
    if (cut)
        m_texto->cut();
    else
        m_texto->copy();
}

void Form4::lineSpacingChosen(int index)
{
    showText(m_espacoLinha, QString::number(kLineSpacings[index - 1]));
    extendSelectionForSpacing();
    applyLineSpacing(m_espacoLinha->currentText().toInt());
}

void Form4::extendSelectionForSpacing()
{
    // Two characters, to take in the paragraph end. The editor was designed where a paragraph
    // end is two characters (CR LF); here it is one, and it still counts as two.
    const QString text = m_texto->document()->toRawText();
    int end = m_texto->selStart() + m_texto->selLength();
    for (int units = 2; units > 0 && end < m_texto->textLength(); ++end)
        units -= text.at(end) == QChar::ParagraphSeparator ? 2 : 1;
    m_texto->setSelLength(end - m_texto->selStart());
}

void Form4::applyLineSpacing(int spacing)
{
    QTextCursor edit = m_texto->textCursor();
    edit.beginEditBlock(); // one step to undo
    const QByteArray rtf = m_texto->selRtf();
    m_texto->setSelRtf(QByteArray());
    m_texto->setSelRtf(withLineSpacing(rtf, spacing));
    edit.endEditBlock();
}

void Form4::showToggleState(Command id, std::optional<bool> value)
{
    ToolbarButton* b = button(id);
    if (!value) {
        b->setMixed(true);
        return;
    }
    b->setMixed(false);
    command(id)->setChecked(*value); // the button and the menu entry follow
}

void Form4::showSelectionFormat()
{
    showToggleState(Command::Negrito, m_texto->selBold());
    showToggleState(Command::Sublinhado, m_texto->selUnderline());
    showToggleState(Command::Italico, m_texto->selItalic());
    showToggleState(Command::Truncado, m_texto->selStrikeThru());
    showToggleState(Command::Marcas, m_texto->selBullet());

    ToolbarButton* left = button(Command::AlinharEsquerda);
    ToolbarButton* centre = button(Command::AlinharCentro);
    ToolbarButton* right = button(Command::AlinharDireita);
    const std::optional<int> alignment = m_texto->selAlignment();
    for (ToolbarButton* b : {left, centre, right})
        b->setMixed(!alignment);
    if (!alignment)
        return;
    // The matching button is pressed; the other two keep their state.
    if (*alignment == 0)
        left->setChecked(true);
    else if (*alignment == 2)
        centre->setChecked(true);
    else if (*alignment == 1)
        right->setChecked(true);
}

void Form4::openCommentsFile()
{
    cancelLoading(); // a file still being read gives way
    if (!maybeSave())
        return; // notes are not replaced without a question
    // The dialogs start where the comments are loaded from, so that notes saved where they
    // suggest are found at the next visit.
    const QString name = m_dialogs->openFileName(dialogParent(), QDir::currentPath(), kOpenFilter);
    if (name.isEmpty())
        return;
    startLoading(name, Loading::Open);
}

bool Form4::saveComments()
{
    // Notes are saved as RTF only: a file of another kind read as RTF is saved under a name
    // asked for.
    if (m_fileName.isEmpty() ||
        QFileInfo(m_fileName).suffix().compare(QLatin1String("rtf"), Qt::CaseInsensitive) != 0)
        return saveCommentsFile();
    return writeComments(m_fileName);
}

bool Form4::saveCommentsFile()
{
    const QString folder = QDir::currentPath(); // where the comments are loaded from
    for (;;) {
        QString name =
            m_dialogs->saveFileName(dialogParent(), folder, kSaveFilter, QStringLiteral("rtf"));
        if (name.isEmpty())
            return false;
        const QString suffix = QFileInfo(name).suffix();
        if (suffix.isEmpty()) {
            name += QStringLiteral(".rtf");
        } else if (suffix.compare(QLatin1String("rtf"), Qt::CaseInsensitive) != 0) {
            m_dialogs->message(dialogParent(), QMessageBox::NoIcon, kApplicationTitle,
                               QStringLiteral("Essa extensão não é permitida."));
            continue;
        }
        if (!writeComments(name))
            return false;
        m_fileName = name;
        return true;
    }
}

bool Form4::writeComments(const QString& name)
{
    QString reason;
    if (m_texto->saveFile(name, &reason))
        return true;
    // The file on disk is as it was, and the notes stay unsaved.
    if (!reason.isEmpty())
        reason[0] = reason.at(0).toUpper(); // a sentence of its own
    m_dialogs->message(dialogParent(), QMessageBox::Warning, kApplicationTitle,
                       QStringLiteral("Houve um erro ao guardar o ficheiro  ") +
                           QDir::toNativeSeparators(name) + QStringLiteral("\n") + reason +
                           QLatin1Char('.'));
    return false;
}

void Form4::chooseFont()
{
    const std::optional<Dialogs::FontChoice> choice = m_dialogs->font(dialogParent(), m_lastFont);
    if (!choice)
        return;
    m_lastFont = *choice;
    const QFont& font = choice->font;
    QTextCharFormat format;
    format.setFontFamilies(QStringList{font.family()});
    if (font.pointSizeF() > 0)
        format.setFontPointSize(font.pointSizeF());
    format.setFontWeight(font.bold() ? QFont::Bold : QFont::Normal);
    format.setFontItalic(font.italic());
    format.setFontUnderline(font.underline());
    format.setFontStrikeOut(font.strikeOut());
    format.setForeground(choice->color);
    m_texto->mergeCurrentCharFormat(format);

    showText(m_tipoLetra, font.family());
    showText(m_tamanhoLetra, QString::number(font.pointSizeF()));
    setTextColor(m_tipoLetra, choice->color);
    setTextColor(m_tamanhoLetra, choice->color);
}

void Form4::showFindDialog()
{
    if (!m_form6) {
        m_form6 = new Form6(
            m_texto, [this]() -> Dialogs& { return *m_dialogs; }, this);
        m_form6->addAction(command(Command::ProcurarSeguinte)); // F3 there too
        connect(m_form6, &Form6::searched, this, [this](const QString& text, bool found) {
            m_lastSearch = text;
            m_searchFromStart = !found;
        });
    }
    m_form6->showForSearch();
}

void Form4::findNext()
{
    // The text last searched for, found again without the dialog, as its "Seguinte" finds it:
    // after the selection, and from the beginning after it said there was no more.
    if (m_lastSearch.isEmpty()) {
        showFindDialog();
        return;
    }
    const bool fromStart = std::exchange(m_searchFromStart, false);
    const int start = fromStart ? 0 : m_texto->selStart() + m_texto->selLength();
    if (m_texto->find(m_lastSearch, start) >= 0) {
        activateWindow();
        m_texto->setFocus();
        return;
    }
    m_searchFromStart = true;
    m_dialogs->message(dialogParent(), QMessageBox::Information, Form6::caption(),
                       Form6::notFound(fromStart));
}

} // namespace lumedra::editor
