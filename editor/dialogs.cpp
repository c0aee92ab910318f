// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "editor/dialogs.h"

#include "editor/font_dialog.h"
#include "ui/dialog_texts.h"
#include "ui/printing.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>

namespace lumedra::editor {

// With ExistingFile only one file can be chosen, so the first selected file is the whole answer;
// an empty string means cancelled.
QString Dialogs::openFileName(QWidget* parent, const QString& folder, const QString& filter)
{
    // Kept until the function returns, so it spans the whole exec() of the dialog below; the same
    // holds in each function here.
    const ui::DialogTexts texts;
    QFileDialog dialog(parent, QObject::tr("Abrir"), folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(QStringLiteral("rtf"));
    // The filter's name is shown without its list of patterns.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setOption(QFileDialog::DontUseNativeDialog); // the desktop's speaks its own language
    // A dialog accepted with no file also gives an empty string, so callers only need to test
    // isEmpty().
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

QString Dialogs::saveFileName(QWidget* parent, const QString& folder, const QString& filter,
                              const QString& defaultSuffix)
{
    const ui::DialogTexts texts;
    QFileDialog dialog(parent, QObject::tr("Guardar como"), folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile accepts a name that does not exist yet, as a save needs.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

void Dialogs::message(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                      const QString& text)
{
    const ui::DialogTexts texts;
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

// getColor returns an invalid colour when the dialog is cancelled, which becomes nothing here.
std::optional<QColor> Dialogs::color(QWidget* parent, const QColor& initial)
{
    const ui::DialogTexts texts;
    const QColor chosen = QColorDialog::getColor(initial, parent, QObject::tr("Cor das letras"),
                                                 QColorDialog::DontUseNativeDialog);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

// Font and colour are both seeded from `initial` and read back only on acceptance, so a cancel
// leaves the caller's choice untouched.
std::optional<Dialogs::FontChoice> Dialogs::font(QWidget* parent, const FontChoice& initial)
{
    const ui::DialogTexts texts;
    FontDialog dialog(parent);
    dialog.setCurrentFont(initial.font);
    dialog.setCurrentColor(initial.color);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return FontChoice{dialog.currentFont(), dialog.currentColor()};
}

// A cancelled dialog returns false with no message; a message appears only when printDocument
// gives a reason.
bool Dialogs::print(QWidget* parent, QTextDocument* document)
{
    const ui::DialogTexts texts;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QObject::tr("Comentários")); // the dialog proposes "Comentários.pdf"
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QString reason = printDocument(printer, *document);
    if (reason.isEmpty())
        return true;
    QString why = reason;
    // The reason is known to be non-empty here, so its first letter exists: "o ficheiro..."
    // becomes "O ficheiro...".
    why[0] = why.at(0).toUpper(); // a sentence of its own
    // An empty output file means a real printer; otherwise the PDF file's path is named, in the
    // platform's separators.
    const QString file = printer.outputFileName();
    message(parent, QMessageBox::Warning, QStringLiteral("Lumedra"),
            file.isEmpty() ? QObject::tr("Houve um erro ao imprimir os comentários.\n%1.").arg(why)
                           : QObject::tr("Houve um erro ao imprimir os comentários no ficheiro  "
                                         "%1\n%2.")
                                 .arg(QDir::toNativeSeparators(file), why));
    return false;
}

// The callback always reports success, so any reason returned comes from ui::printPages itself.
QString printDocument(QPrinter& printer, const QTextDocument& document)
{
    return ui::printPages(printer, [&document](QPagedPaintDevice& device) {
        document.print(&device);
        return true;
    });
}

Dialogs::SaveAnswer Dialogs::askToSave(QWidget* parent)
{
    const ui::DialogTexts texts;
    // NoButton leaves only the three buttons added below.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Lumedra"),
                    QObject::tr("Guardar as alterações aos comentários?"), QMessageBox::NoButton,
                    parent);
    QPushButton* save = box.addButton(QObject::tr("Guardar"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QObject::tr("Não guardar"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QObject::tr("Cancelar"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Escape counts as Cancelar.
    box.setEscapeButton(cancel);
    box.exec();
    // A box closed without any of the three buttons being clicked falls through to Cancel, the
    // choice that changes nothing.
    if (box.clickedButton() == save)
        return SaveAnswer::Save;
    if (box.clickedButton() == discard)
        return SaveAnswer::Discard;
    return SaveAnswer::Cancel;
}

} // namespace lumedra::editor
