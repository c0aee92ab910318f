// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QToolButton>

namespace lumedra::editor {

// A button of the editor's toolbar, known by its key (its object name), that carries out one of
// the editor's commands (its default action: the command's picture, tooltip and enabled state).
//
// A two-state button stays pressed after a click until it is clicked again. Its pressed state is
// its command's checked state where the command has one (bold: the menu entry and the button show
// the same); for a command without one (open, copy...) the button keeps a pressed state of its
// own. Besides that, any button can be put in a mixed (indeterminate) state, drawn hatched over
// its face, which tells that the selection holds both formatted and unformatted text; a click
// clears it, and the mixed state does not change the pressed state.
//
// The buttons are reached from the keyboard (Tab, the arrows) but not by a click, so that the
// text keeps the focus, and with it the selection, when a button is clicked; Space presses the
// focused button, which shows a ring while it has the focus.
class ToolbarButton : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(bool mixed READ isMixed WRITE setMixed)
public:
    enum class Kind { TwoState, Plain, DropDown };

    ToolbarButton(const QString& key, Kind kind, QAction* command, QWidget* parent = nullptr);

    QString key() const { return objectName(); }
    bool isMixed() const { return m_mixed; }
    void setMixed(bool mixed);

protected:
    void nextCheckState() override;
    void checkStateSet() override;
    void actionEvent(QActionEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Two-state while its command has no checked state of its own.
    bool keepsOwnState() const;

    Kind m_kind;
    bool m_mixed = false;
};

} // namespace lumedra::editor
