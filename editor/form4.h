// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "editor/dialogs.h"
#include "ui/page_window.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QTextDocument>

#include <memory>
#include <optional>

class QComboBox;
class QMenu;
class QProgressDialog;
class QPushButton;

namespace lumedra::editor {

class DocumentLoader;
class Form6;
class RichTextArea;
class ToolbarButton;

// The comments editor, caption "COMENTÁRIOS", at (45, 675) twips with a content area of
// 15240 x 10710 twips: the rich-text area `Texto` under the toolbar `Toolbar1` (25 keyed
// buttons, the combo boxes `EspaçoLinha`, `TipoLetra` and `TamanhoLetra`), the button
// `Command2`, and the menus. Comments are RTF files. Building the page is its load: it fills the
// font list and loads "comentários 1.rtf" from the working folder, or the copy that ships with
// the program where the folder has none. The page owns its find dialog, `Form6`.
//
// What the page does where its first design lost notes or froze:
// - it asks before unsaved notes are lost (leaving, ending the program, opening another file);
// - every save is the checked atomic save: a failed one keeps the file on disk as it was, says
//   why, and leaves the notes unsaved;
// - the open and save dialogs start in the folder the comments load from, so that notes saved
//   where they suggest are found at the next visit;
// - a "comentários 1.rtf" that cannot be read (a folder, no permission, empty, not RTF) is said
//   so, in one message when the page is shown, and left untouched; the shipped text is shown;
// - files are read a slice at a time between turns of the event loop: the window repaints
//   meanwhile, and a reading that takes longer than a second shows its progress with
//   "Cancelar", which leaves the document as it was; the page's controls wait meanwhile. Qt
//   then lays the text out, a paragraph in one piece of work: before a paragraph that would
//   keep the window waiting (very long, or cut into very many runs of format) the page says so,
//   once it is shown;
// - it opens regular files only, and never waits for one: a named pipe or a device is refused;
// - while the find dialog, which stays above every window, is open, the page's questions and
//   dialogs are its children, so that the window manager keeps them above it.
//
// Its own unit is the centimetre: the indents it sets are 2 cm. Line spacings are in twips.
class Form4 : public ui::PageWindow {
    Q_OBJECT
public:
    explicit Form4(QWidget* parent = nullptr);
    ~Form4() override;

    // Unsaved changes in Texto.
    bool isModified() const;

    // Asks "Guardar as alterações aos comentários?" (Guardar / Não guardar / Cancelar) when there
    // are unsaved changes, and saves on Guardar. False when the reader cancels or the save fails;
    // true when the page may be unloaded or the program may end (at once without changes).
    bool maybeSave();

    // The dialogs and message boxes the page and its find dialog show (Qt's own by default).
    // The find dialog may be open: it asks for the page's dialogs each time it shows one.
    void setDialogs(std::unique_ptr<Dialogs> dialogs);

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum class Loading { PageLoad, Open };

    void buildMenus();
    void buildToolbar();
    void load();
    void loadShippedComments();
    void startLoading(const QString& path, Loading purpose);
    void loadingFinished(QTextDocument* document);
    void showReadDocument();
    void loadingFailed(const QString& reason);
    void cancelLoading();
    void showProgress();
    void makeProgressDialog();
    void closeProgress();
    void showNotice();
    // Where the page's dialogs go: above the find dialog while it is shown.
    QWidget* dialogParent();

    ToolbarButton* button(const QString& key) const { return m_buttons.value(key); }
    void buttonClicked(ToolbarButton* button);
    void lineSpacingChosen(int index);
    void showSelectionFormat();
    void showToggleState(const QString& key, std::optional<bool> value);
    void extendSelectionForSpacing();
    void applyLineSpacing(int spacing);
    void openCommentsFile();
    bool saveCommentsFile();
    void chooseFont();
    void showFindDialog();
    void copyToClipboard(bool cut);

    std::unique_ptr<Dialogs> m_dialogs;
    RichTextArea* m_texto = nullptr;
    QWidget* m_toolbar = nullptr;
    QComboBox* m_espacoLinha = nullptr;
    QComboBox* m_tipoLetra = nullptr;
    QComboBox* m_tamanhoLetra = nullptr;
    QPushButton* m_command2 = nullptr;
    QMenu* m_spacingMenu = nullptr;
    QHash<QString, ToolbarButton*> m_buttons;
    QPointer<Form6> m_form6;
    DocumentLoader* m_loader = nullptr;
    Loading m_loading = Loading::PageLoad;
    QString m_loadingPath;
    QPointer<QProgressDialog> m_progress;
    std::unique_ptr<QTextDocument> m_readDocument; // read, about to be shown
    bool m_slowToLayOut = false;
    QElapsedTimer m_waitForProgress;
    QString m_notice; // said when the page is next shown
    QColor m_lastColor = Qt::black;
    Dialogs::FontChoice m_lastFont;
};

} // namespace lumedra::editor
