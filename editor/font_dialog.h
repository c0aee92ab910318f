// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

class QComboBox;
class QFontDialog;

namespace lumedra::editor {

// The editor's font dialog: Qt's font chooser (face, style, size in points, strikethrough and
// underline) with the colour of the letters chosen from the sixteen basic colours, as the
// common font dialog with effects offers them.
class FontDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontDialog(QWidget* parent = nullptr);

    void setCurrentFont(const QFont& font);
    QFont currentFont() const;
    void setCurrentColor(const QColor& color);
    QColor currentColor() const;

private:
    QFontDialog* m_fonts = nullptr;
    QComboBox* m_colors = nullptr;
};

} // namespace lumedra::editor
