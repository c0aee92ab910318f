// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "editor/form6.h"

#include "editor/dialogs.h"
#include "editor/rich_text_area.h"
#include "ui/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace lumedra::editor {

namespace {

// Also the frame's title and the button's first caption; search() compares the button's caption
// with it to tell a first search from a continued one.
const QString kProcurar = QStringLiteral("Procurar");
const QString kSeguinte = QStringLiteral("Seguinte");
const QString kCaption = QStringLiteral("Comentários");

// Tahoma at 8.25 points; the sans-serif style hint lets the font matcher pick another sans-serif
// face where Tahoma is missing.
QFont tahoma(bool bold = false)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

} // namespace

// CustomizeWindowHint makes only the listed title-bar hints apply, so the dialog gets a title bar
// without the default buttons.
Form6::Form6(RichTextArea* editor, std::function<Dialogs&()> dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      m_editor(editor), m_dialogs(std::move(dialogs))
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(kCaption);
    // close() therefore deletes the dialog: nothing may keep using its pointer after Cancelar,
    // Escape or a close request.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    QPixmap none(16, 16); // the dialog shows no icon
    none.fill(Qt::transparent);
    setWindowIcon(QIcon(none));
    setFixedSize(ui::sizeTw(5610, 2205));
    move(ui::pointTw(5550, 5880));

    QPalette blue = palette();
    blue.setColor(QPalette::WindowText, Qt::blue);

    auto* frame = new QGroupBox(kProcurar, this);
    frame->setObjectName(QStringLiteral("FrameProcurar"));
    frame->setGeometry(ui::rectTw(180, 240, 5175, 1815));
    // Children inherit the frame's bold font, so each child below sets tahoma() again to be drawn
    // in regular weight.
    frame->setFont(tahoma(true));
    frame->setPalette(blue);

    auto* label = new QLabel(QStringLiteral("Procurar  :"), frame);
    label->setObjectName(QStringLiteral("Label1"));
    label->setFont(tahoma());
    label->setPalette(blue);
    label->move(ui::pointTw(240, 360));
    label->adjustSize();

    m_text = new QLineEdit(frame);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setAccessibleName(QStringLiteral("Texto a procurar"));
    label->setBuddy(m_text);
    m_text->setFont(tahoma());
    m_text->setGeometry(ui::rectTw(1200, 292, 3735, 330));

    m_procurar = new QPushButton(kProcurar, frame);
    m_procurar->setObjectName(QStringLiteral("Procurar"));
    m_procurar->setFont(tahoma());
    m_procurar->setGeometry(ui::rectTw(2640, 1140, 1095, 330));
    m_procurar->setDefault(true);

    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), frame);
    cancelar->setObjectName(QStringLiteral("Cancelar"));
    cancelar->setFont(tahoma());
    cancelar->setGeometry(ui::rectTw(3900, 1140, 1095, 330));
    // Without this, a focused Cancelar would take Enter over from the default Procurar button.
    cancelar->setAutoDefault(false);

    connect(m_procurar, &QPushButton::clicked, this, &Form6::search);
    connect(cancelar, &QPushButton::clicked, this, &Form6::close);
}

void Form6::showForSearch()
{
    show();
    raise();
    activateWindow();
    // Only the text is reset: after a hit the button still reads Seguinte, so a newly typed word
    // is searched for after the current selection.
    m_text->clear();
    m_text->setFocus();
}

void Form6::reject()
{
    QDialog::reject(); // hides the dialog
    close();           // and unloads it: Escape does what "Cancelar" does
}

QString Form6::caption()
{
    return kCaption;
}

QString Form6::notFound(bool fromStart)
{
    return fromStart ? QStringLiteral("Não há ocorrências.")
                     : QStringLiteral("Não há mais ocorrências.");
}

void Form6::search()
{
    const QString text = m_text->text();
    const bool fromStart = m_procurar->text() == kProcurar;
    // Seguinte starts just past the selection the last hit left: a match at 10 of length 4 makes
    // the next search start at 14, so it is not found again.
    const int start = fromStart ? 0 : m_editor->selStart() + m_editor->selLength();
    const bool found = m_editor->find(text, start) >= 0;
    emit searched(text, found);
    if (!found) {
        m_dialogs().message(this, QMessageBox::Information, kCaption, notFound(fromStart));
        // Going back to Procurar is what makes the next press start over at 0, since find() does
        // not wrap.
        m_procurar->setText(kProcurar);
        return;
    }
    // The editor's window is activated so the match shows as a live selection; the dialog stays
    // open and on top.
    m_editor->window()->activateWindow();
    m_editor->setFocus();
    m_procurar->setText(kSeguinte);
}

} // namespace lumedra::editor
