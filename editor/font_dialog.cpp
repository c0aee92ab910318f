// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "editor/font_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace lumedra::editor {

namespace {

struct NamedColor {
    const char* name;
    QRgb rgb;
};

// The sixteen basic colours, in the order the common font dialog lists them.
constexpr NamedColor kColors[] = {
    {"Preto", 0x000000},          {"Castanho", 0x800000},     {"Verde", 0x008000},
    {"Verde-azeitona", 0x808000}, {"Azul-marinho", 0x000080}, {"Roxo", 0x800080},
    {"Azul-petróleo", 0x008080},  {"Cinzento", 0x808080},     {"Prateado", 0xC0C0C0},
    {"Vermelho", 0xFF0000},       {"Verde-lima", 0x00FF00},   {"Amarelo", 0xFFFF00},
    {"Azul", 0x0000FF},           {"Fúcsia", 0xFF00FF},       {"Ciano", 0x00FFFF},
    {"Branco", 0xFFFFFF},
};

QIcon swatch(const QColor& color)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    painter.drawRect(0, 0, 15, 11);
    return QIcon(pixmap);
}

} // namespace

FontDialog::FontDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Tipo de letra"));
    m_fonts = new QFontDialog(this);
    m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    m_fonts->setWindowFlags(Qt::Widget);

    m_colors = new QComboBox(this);
    m_colors->setObjectName(QStringLiteral("cor"));
    for (const NamedColor& c : kColors)
        m_colors->addItem(swatch(QColor(c.rgb)), QString::fromUtf8(c.name), QColor(c.rgb));
    auto* colorLabel = new QLabel(tr("&Cor:"), this);
    colorLabel->setBuddy(m_colors);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(colorLabel);
    colorRow->addWidget(m_colors);
    colorRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fonts);
    layout->addLayout(colorRow);
    layout->addWidget(buttons);
}

void FontDialog::setCurrentFont(const QFont& font)
{
    m_fonts->setCurrentFont(font);
}

QFont FontDialog::currentFont() const
{
    return m_fonts->currentFont();
}

void FontDialog::setCurrentColor(const QColor& color)
{
    int index = m_colors->findData(color);
    if (index < 0 && color.isValid()) {
        m_colors->addItem(swatch(color), tr("Personalizada"), color);
        index = m_colors->count() - 1;
    }
    m_colors->setCurrentIndex(std::max(index, 0));
}

QColor FontDialog::currentColor() const
{
    return m_colors->currentData().value<QColor>();
}

} // namespace lumedra::editor
