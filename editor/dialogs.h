// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QColor>
#include <QFont>
#include <QMessageBox>
#include <QString>

#include <optional>

class QPrinter;
class QTextDocument;
class QWidget;

namespace lumedra::editor {

// The common dialogs and message boxes that the comments editor and its find dialog show, in one
// place: this class shows Qt's own (modal; in European Portuguese once the program has loaded
// qt_pt_PT.qm). The tests put a scripted subclass in its place, so no test waits on a dialog.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The font dialog's result: the face, size and effects, and the colour of the letters.
    struct FontChoice {
        QFont font;
        QColor color;
    };

    enum class SaveAnswer { Save, Discard, Cancel };

    // The open dialog for an existing file, starting in `folder`; filter in Qt's form
    // ("Name (*.ext);;..."). An empty string when cancelled.
    virtual QString openFileName(QWidget* parent, const QString& folder, const QString& filter);

    // The save dialog, starting in `folder`, asking before it overwrites a file and adding
    // `defaultSuffix` to a name typed without one. An empty string when cancelled.
    virtual QString saveFileName(QWidget* parent, const QString& folder, const QString& filter,
                                 const QString& defaultSuffix);

    // A message box with an OK button.
    virtual void message(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                         const QString& text);

    // The colour dialog; nothing when cancelled.
    virtual std::optional<QColor> color(QWidget* parent, const QColor& initial);

    // The font dialog with effects (strikethrough, underline, colour); nothing when cancelled.
    virtual std::optional<FontChoice> font(QWidget* parent, const FontChoice& initial);

    // The print dialog, proposing "Comentários.pdf" for a file, then the document printed by
    // printDocument(); false when cancelled or not printed, the reason then said in a message.
    virtual bool print(QWidget* parent, QTextDocument* document);

    // "Guardar as alterações aos comentários?" with Guardar, Não guardar and Cancelar.
    virtual SaveAnswer askToSave(QWidget* parent);
};

// Prints the document on a printer the print dialog set up: on the printer, or into the PDF file
// it chose, through the checked save (the file that was there is left as it was when the save
// fails). Returns the reason it could not, in European Portuguese and lower case, or nothing.
QString printDocument(QPrinter& printer, const QTextDocument& document);

} // namespace lumedra::editor
