// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace lumedra::editor {

// The editor's font dialog, as the common font dialog with effects offers it, in European
// Portuguese: the face (each screen font once, by its own name), the style (normal, italic,
// bold, bold italic: what the editor sets on text), the size in points (from the list or typed),
// strikethrough and underline, the colour of the letters from the sixteen basic colours, and a
// sample. Qt's own font dialog lists faces with their foundry ("C059 [urw]", "C059 [UKWN]") and
// styles by the fonts' English names, so the editor has its own.
class FontDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontDialog(QWidget* parent = nullptr);

    void setCurrentFont(const QFont& font);
    QFont currentFont() const;
    void setCurrentColor(const QColor& color);
    QColor currentColor() const;

private:
    void showSample();

    QLineEdit* m_familyEdit = nullptr;
    QListWidget* m_families = nullptr;
    QListWidget* m_styles = nullptr;
    QLineEdit* m_sizeEdit = nullptr;
    QListWidget* m_sizes = nullptr;
    QCheckBox* m_strikeOut = nullptr;
    QCheckBox* m_underline = nullptr;
    QComboBox* m_colors = nullptr;
    QLabel* m_sample = nullptr;
};

} // namespace lumedra::editor
