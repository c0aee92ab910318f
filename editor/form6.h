// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;

namespace lumedra::editor {

class Dialogs;
class RichTextArea;

// The comments editor's find dialog, caption "Comentários": modeless, kept above every other
// window, 5610 x 2205 twips at (5550, 5880). "Procurar" finds the text of `Text1` from the
// beginning of the editor's document, ignoring case, and becomes "Seguinte", which finds the
// next occurrence after the editor's current selection; the search does not wrap around.
// "Cancelar" (or a window-manager close request) unloads the dialog: it is deleted.
//
// Escape does what "Cancelar" does; Enter presses `Procurar`. `Text1` is named for screen
// readers as its label says.
//
// Its messages go through the editor's dialogs, which it asks the editor for each time: the
// editor may change them while the dialog is open.
class Form6 : public QDialog {
    Q_OBJECT
public:
    Form6(RichTextArea* editor, std::function<Dialogs&()> dialogs, QWidget* parent = nullptr);

    // Shows the dialog in front, empties `Text1` and gives it the focus; the caption of the
    // `Procurar` button stays as it was.
    void showForSearch();

    // The caption of the dialog and of its messages, and what a search that finds nothing says:
    // from the beginning ("Não há ocorrências."), or after the selection.
    static QString caption();
    static QString notFound(bool fromStart);

public slots:
    void reject() override;

signals:
    // A press of `Procurar` searched for `text`; `found`: the next one continues after it.
    void searched(const QString& text, bool found);

private:
    void search();

    RichTextArea* m_editor;
    std::function<Dialogs&()> m_dialogs;
    QLineEdit* m_text = nullptr;
    QPushButton* m_procurar = nullptr;
};

} // namespace lumedra::editor
