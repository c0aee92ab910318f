// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QToolButton>

namespace lumedra::editor {

// A button of the editor's toolbar, known by its key (its object name). A two-state button stays
// pressed after a click until it is clicked again; besides that, any button can be put in a
// mixed (indeterminate) state, drawn hatched over its face, which tells that the selection holds
// both formatted and unformatted text. The mixed state does not change the pressed state.
class ToolbarButton : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(bool mixed READ isMixed WRITE setMixed)
public:
    enum class Kind { TwoState, Plain, DropDown };

    ToolbarButton(const QString& key, Kind kind, QWidget* parent = nullptr);

    QString key() const { return objectName(); }
    bool isMixed() const { return m_mixed; }
    void setMixed(bool mixed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_mixed = false;
};

} // namespace lumedra::editor
