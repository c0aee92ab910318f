// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "editor/font_dialog.h"

#include "editor/font_families.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace lumedra::editor {

namespace {

// Pairs a colour's shown name, as UTF-8, with its RGB value.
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

// The styles, in the common dialog's order: bit 0 italic, bit 1 bold.
const char* const kStyles[] = {"Normal", "Itálico", "Negrito", "Negrito itálico"};

// Builds the icon that shows a colour in the list. A 1-pixel pen rectangle of 15 by 11 from the
// corner covers the outermost pixels of the 16 by 12 pixmap, so each swatch gets a dark grey
// frame.
QIcon swatch(const QColor& color)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    painter.drawRect(0, 0, 15, 11);
    return QIcon(pixmap);
}

// Selects the row whose text is `text`, letter case aside, and shows it; false when none is.
bool selectText(QListWidget* list, const QString& text)
{
    // Qt::MatchFixedString without Qt::MatchCaseSensitive compares whole texts regardless of
    // letter case.
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchFixedString);
    if (found.isEmpty())
        return false;
    list->setCurrentItem(found.first());
    list->scrollToItem(found.first(), QAbstractItemView::PositionAtCenter);
    return true;
}

QString sizeText(double points)
{
    // Formats a size in the default locale with up to four significant digits, so 10 gives "10",
    // which matches a row of the size list, and setCurrentFont() and currentFont() read and write
    // sizes in that same locale.
    return QLocale().toString(points, 'g', 4);
}

} // namespace

FontDialog::FontDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FontDialog"));
    setWindowTitle(tr("Tipo de letra"));

    // Each list and box is named for screen readers; a label's buddy names only a text box.
    m_familyEdit = new QLineEdit(this);
    m_familyEdit->setReadOnly(true);
    m_familyEdit->setAccessibleName(tr("Tipo de letra escolhido"));
    m_families = new QListWidget(this);
    m_families->setObjectName(QStringLiteral("tipos"));
    m_families->setAccessibleName(tr("Tipos de letra"));
    m_families->addItems(screenFontFamilies());

    auto* styleEdit = new QLineEdit(this);
    styleEdit->setReadOnly(true);
    styleEdit->setAccessibleName(tr("Estilo escolhido"));
    m_styles = new QListWidget(this);
    m_styles->setObjectName(QStringLiteral("estilos"));
    m_styles->setAccessibleName(tr("Estilos"));
    for (const char* style : kStyles)
        m_styles->addItem(QString::fromUtf8(style));

    m_sizeEdit = new QLineEdit(this);
    // Typed sizes are held to 1 to 1638 points with at most two decimals; text that does not parse
    // still falls back to 10 points in currentFont().
    m_sizeEdit->setValidator(new QDoubleValidator(1, 1638, 2, m_sizeEdit));
    m_sizes = new QListWidget(this);
    m_sizes->setObjectName(QStringLiteral("tamanhos"));
    m_sizes->setAccessibleName(tr("Tamanhos"));
    // The size list holds only Qt's whole standard sizes; other sizes are typed into m_sizeEdit.
    for (int size : QFontDatabase::standardSizes())
        m_sizes->addItem(QString::number(size));

    auto* familyLabel = new QLabel(tr("&Tipo de letra:"), this);
    familyLabel->setBuddy(m_families);
    auto* styleLabel = new QLabel(tr("&Estilo:"), this);
    styleLabel->setBuddy(m_styles);
    auto* sizeLabel = new QLabel(tr("Ta&manho:"), this);
    sizeLabel->setBuddy(m_sizeEdit);

    auto* effects = new QGroupBox(tr("Efeitos"), this);
    m_strikeOut = new QCheckBox(tr("&Riscado"), effects);
    m_underline = new QCheckBox(tr("&Sublinhado"), effects);
    m_colors = new QComboBox(effects);
    m_colors->setObjectName(QStringLiteral("cor"));
    // The combo box is named through its list view, since a label's buddy names only a text box.
    m_colors->view()->setAccessibleName(tr("Cores"));
    for (const NamedColor& c : kColors)
        m_colors->addItem(swatch(QColor(c.rgb)), QString::fromUtf8(c.name), QColor(c.rgb));
    auto* colorLabel = new QLabel(tr("&Cor:"), effects);
    colorLabel->setBuddy(m_colors);
    auto* effectsLayout = new QVBoxLayout(effects);
    effectsLayout->addWidget(m_strikeOut);
    effectsLayout->addWidget(m_underline);
    effectsLayout->addWidget(colorLabel);
    effectsLayout->addWidget(m_colors);
    effectsLayout->addStretch();

    auto* sampleBox = new QGroupBox(tr("Exemplo"), this);
    // A sample label with accented letters, a Greek letter and a decimal comma, so the chosen face
    // is seen drawing them.
    m_sample = new QLabel(QStringLiteral("AaBbÇçÃãÉé φ 1,618"), sampleBox);
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setMinimumHeight(60);
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    sampleLayout->addWidget(m_sample);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* grid = new QGridLayout;
    grid->addWidget(familyLabel, 0, 0);
    grid->addWidget(styleLabel, 0, 1);
    grid->addWidget(sizeLabel, 0, 2);
    grid->addWidget(m_familyEdit, 1, 0);
    grid->addWidget(styleEdit, 1, 1);
    grid->addWidget(m_sizeEdit, 1, 2);
    grid->addWidget(m_families, 2, 0);
    grid->addWidget(m_styles, 2, 1);
    grid->addWidget(m_sizes, 2, 2);
    grid->addWidget(effects, 3, 0);
    grid->addWidget(sampleBox, 3, 1, 1, 2);
    // Extra width goes three parts to the faces, two to the styles and one to the sizes.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    connect(m_families, &QListWidget::currentTextChanged, this, [this](const QString& family) {
        m_familyEdit->setText(family);
        showSample();
    });
    // styleEdit is captured by pointer: it is a child of the dialog and lives as long as the
    // connection does.
    connect(m_styles, &QListWidget::currentTextChanged, this, [this, styleEdit](const QString& s) {
        styleEdit->setText(s);
        showSample();
    });
    // When no row is current the list reports an empty text, and the typed size is kept; otherwise
    // writing the edit triggers showSample() through its textChanged connection.
    connect(m_sizes, &QListWidget::currentTextChanged, this, [this](const QString& size) {
        if (!size.isEmpty())
            m_sizeEdit->setText(size);
    });
    connect(m_sizeEdit, &QLineEdit::textChanged, this, &FontDialog::showSample);
    connect(m_strikeOut, &QCheckBox::toggled, this, &FontDialog::showSample);
    connect(m_underline, &QCheckBox::toggled, this, &FontDialog::showSample);
    connect(m_colors, &QComboBox::currentIndexChanged, this, &FontDialog::showSample);

    // Starts from the dialog's own widget font in black, so the lists, the boxes and the sample
    // show a choice before any setCurrentFont() call.
    setCurrentFont(font());
    setCurrentColor(Qt::black);
}

void FontDialog::setCurrentFont(const QFont& font)
{
    // A face named with its foundry, or missing here, is shown by the face that stands in.
    if (!selectText(m_families, font.family()))
        selectText(m_families, QFontInfo(font).family());
    // The row is the style's bit value: italic adds 1 and bold adds 2, so bold italic gives row 3,
    // "Negrito itálico".
    m_styles->setCurrentRow((font.italic() ? 1 : 0) + (font.bold() ? 2 : 0));
    // A font sized in pixels has no point size (pointSizeF() is not positive), and it is shown as
    // 10 points.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 10;
    m_sizeEdit->setText(sizeText(points));
    // A size such as 10.5 has no row in the list of whole sizes, and the list loses its selection
    // instead of keeping a stale one.
    if (!selectText(m_sizes, sizeText(points)))
        m_sizes->clearSelection();
    m_strikeOut->setChecked(font.strikeOut());
    m_underline->setChecked(font.underline());
    showSample();
}

QFont FontDialog::currentFont() const
{
    QFont font;
    if (m_families->currentItem())
        font.setFamily(m_families->currentItem()->text());
    // With no current row, currentRow() is -1, and the style is normal.
    const int style = std::max(m_styles->currentRow(), 0);
    font.setItalic(style & 1);
    font.setBold(style & 2);
    bool ok = false;
    // Parsed in the same locale that sizeText() writes with; empty, unparsable or non-positive
    // text gives 10 points.
    const double points = QLocale().toDouble(m_sizeEdit->text(), &ok);
    font.setPointSizeF(ok && points > 0 ? points : 10);
    font.setStrikeOut(m_strikeOut->isChecked());
    font.setUnderline(m_underline->isChecked());
    return font;
}

void FontDialog::setCurrentColor(const QColor& color)
{
    // A colour not among the sixteen is appended once as "Personalizada"; calling again with the
    // same colour finds that entry. An invalid colour adds nothing, and index 0, black, is chosen.
    int index = m_colors->findData(color);
    if (index < 0 && color.isValid()) {
        m_colors->addItem(swatch(color), tr("Personalizada"), color);
        index = m_colors->count() - 1;
    }
    m_colors->setCurrentIndex(std::max(index, 0));
}

QColor FontDialog::currentColor() const
{
    // Reads the QColor stored as item data, not the shown name.
    return m_colors->currentData().value<QColor>();
}

void FontDialog::showSample()
{
    // Does nothing until the sample label exists.
    if (!m_sample)
        return;
    m_sample->setFont(currentFont());
    QPalette palette = m_sample->palette();
    // The sample's letters take the chosen colour through the palette's window-text role.
    palette.setColor(QPalette::WindowText, currentColor());
    m_sample->setPalette(palette);
}

} // namespace lumedra::editor
