// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "editor/dialogs.h"
#include "ui/page_window.h"

#include <QHash>
#include <QPointer>

#include <memory>
#include <optional>

class QComboBox;
class QMenu;
class QPushButton;

namespace lumedra::editor {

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
    void setDialogs(std::unique_ptr<Dialogs> dialogs);

private:
    void buildMenus();
    void buildToolbar();
    void load();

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
    QColor m_lastColor = Qt::black;
    Dialogs::FontChoice m_lastFont;
};

} // namespace lumedra::editor
