// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "editor/dialogs.h"
#include "ui/page_window.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTextDocument>

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>

class QAction;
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
// Each command of the page is one action, shared by its menu entry, its toolbar button and its
// keys (the table of commands is in form4_commands.cpp): Ctrl+O opens, Ctrl+S saves to the file
// the notes came from or were last saved to (asking where only when there is none, as for the
// text that ships with the program), Ctrl+Shift+S saves under a name asked for, Ctrl+B/I/U
// format, Ctrl+L/E/R/J align, F3 finds the last text searched for again, F6 (or Alt+F10) moves
// to the toolbar and back. The keys work wherever the focus is on the page (in the text, copy,
// paste and undo are the text's own, which do the same), and those that act on the text wait with
// the page's controls while a file is read.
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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Loading { PageLoad, Open };

    // The page's commands: the toolbar's, left to right, then those of the menus only.
    enum class Command {
        Sair,
        Abrir,
        GuardarComo,
        Imprimir,
        Negrito,
        Sublinhado,
        Italico,
        Truncado,
        Marcas,
        Maiusculas,
        Minusculas,
        Cor,
        SeleccionarTudo,
        Copiar,
        Colar,
        Cortar,
        AlinharEsquerda,
        AlinharCentro,
        AlinharDireita,
        EspacoLinhas,
        IndenteEsquerda,
        IndenteDireita,
        Procurar,
        MudarLetra,
        Margens,
        Guardar,
        Anular,
        Refazer,
        ProcurarSeguinte,
        Justificar,
        BarraDeFerramentas,
        Instrucoes,
    };
    static constexpr int kCommandCount = int(Command::Instrucoes) + 1;
    struct CommandSpec;

    // The page's unit for indents, and the toolbar's height.
    static constexpr double kIndentCm = 2;
    static constexpr int kToolbarHeightTw = 360;

    void buildCommands(); // form4_commands.cpp, with the menus, the toolbar and the keys
    void buildMenus();
    void buildToolbar();
    void buildBoxes(); // the line spacing, the face and the size, on the toolbar
    QMenu* addMenu(const QString& title, std::initializer_list<std::initializer_list<Command>>);
    QAction* command(Command id) const { return m_commands[size_t(id)]; }
    ToolbarButton* button(Command id) const { return m_buttons[size_t(id)]; }
    // The commands that act on the text wait while a file is read, as the page's controls do.
    void showCommandStates();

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

    void lineSpacingChosen(int index);
    void showSelectionFormat();
    void showToggleState(Command id, std::optional<bool> value);
    void extendSelectionForSpacing();
    void applyLineSpacing(int spacing);
    void align(int alignment);
    void selectAll();
    void setMargins();
    void chooseColor();
    void openCommentsFile();
    bool saveComments();
    bool saveCommentsFile();
    bool writeComments(const QString& name);
    void printComments();
    void chooseFont();
    void showFindDialog();
    void findNext();
    void copyToClipboard(bool cut);
    void focusToolbar();

    std::unique_ptr<Dialogs> m_dialogs;
    RichTextArea* m_texto = nullptr;
    QWidget* m_toolbar = nullptr;
    QComboBox* m_espacoLinha = nullptr;
    QComboBox* m_tipoLetra = nullptr;
    QComboBox* m_tamanhoLetra = nullptr;
    QPushButton* m_command2 = nullptr;
    QMenu* m_spacingMenu = nullptr;
    std::array<QAction*, kCommandCount> m_commands{};
    std::array<ToolbarButton*, kCommandCount> m_buttons{}; // null: not on the toolbar
    QList<QAction*> m_editingCommands;                     // those that act on the text
    QPointer<Form6> m_form6;
    DocumentLoader* m_loader = nullptr;
    Loading m_loading = Loading::PageLoad;
    QString m_loadingPath;
    QPointer<QProgressDialog> m_progress;
    std::unique_ptr<QTextDocument> m_readDocument; // read, about to be shown
    bool m_slowToLayOut = false;
    QElapsedTimer m_waitForProgress;
    QString m_notice; // said when the page is next shown
    // Where Guardar writes without asking: the file the notes were read from or last saved to;
    // empty for the text that ships with the program, or after a failed reading.
    QString m_fileName;
    QString m_lastSearch;          // the text last searched for, for "Procurar seguinte"
    bool m_searchFromStart = true; // the next one starts at the beginning, as the dialog's
    QColor m_lastColor = Qt::black;
    Dialogs::FontChoice m_lastFont;
};

} // namespace lumedra::editor
