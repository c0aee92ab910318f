// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "app/form2.h"

#include "faces/fonts.h"
#include "ui/labels.h"
#include "ui/picture_box.h"
#include "ui/twips.h"

#include <QFile>

namespace lumedra::app {

namespace {

// The name becomes the picture's object name and, lowercased, its resource file name; the place is
// in twips, given to rectTw.
struct PictureSlot {
    const char* name;
    int left, top, width, height; // twips
};

// Three screenshots of the pages and ten thumbnails of constructions, and the credits line.
constexpr PictureSlot kPictures[] = {
    {"Image3", 300, 180, 4485, 3345},     {"Image1", 300, 3780, 4485, 3345},
    {"Image2", 360, 7380, 4485, 3345},    {"Image6", 5220, 353, 1980, 1725},
    {"Image5", 5220, 2580, 1980, 1470},   {"Image11", 5220, 4860, 1980, 2280},
    {"Image13", 5220, 8460, 1980, 2220},  {"Image4", 7740, 390, 1980, 1650},
    {"Image9", 7740, 2513, 1980, 1605},   {"Image8", 10260, 218, 1980, 1995},
    {"Image12", 10260, 2670, 1980, 1290}, {"Image10", 12780, 240, 1980, 1950},
    {"Image14", 12780, 2580, 1980, 1470}, {"Image7", 11820, 9900, 3255, 915},
};

struct TitleLabel {
    const char* name;
    const char* text;
    int left, top; // twips
};

// Texts are UTF-8 literals, read with fromUtf8 for their accents, while names are plain ASCII read
// with fromLatin1; the place is in twips.
constexpr TitleLabel kLabels[] = {
    {"Label1", "NÚMERO DE OURO", 7860, 4920}, {"Label5", "E", 11400, 6120},
    {"Label8", "SUCESSÃO", 9600, 7440},       {"Label6", "DE", 8760, 8640},
    {"Label7", "FIBONACCI", 10140, 8640},
};

// The picture of a slot, where the program has it: a vector picture or a bitmap.
QString pictureSource(const QString& name)
{
    // The vector form wins: for "Image3", ":/title/image3.svg" is tried before
    // ":/title/image3.png"; with neither, the empty string goes to setSource.
    for (const char* ext : {".svg", ".png"}) {
        const QString path = QStringLiteral(":/title/%1%2").arg(name.toLower(), QLatin1String(ext));
        if (QFile::exists(path))
            return path;
    }
    return {};
}

} // namespace

// Caption, then position and size in twips, as PageWindow takes them.
Form2::Form2(QWidget* parent)
    : ui::PageWindow(QStringLiteral("NÚMERO DE OURO E SUCESSÃO DE FIBONACCI"), QPoint(45, 675),
                     QSize(15240, 11010), parent)
{
    setObjectName(QStringLiteral("Form2"));
    QWidget* page = content();
    // Only the content widget's palette turns white, so the pictures and labels placed on it show
    // over white.
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, Qt::white);
    page->setPalette(palette);

    for (const PictureSlot& slot : kPictures) {
        // Each picture is a child of the content widget, which owns it; no pointer to it is kept.
        auto* picture = new ui::PictureBox(page);
        const QString name = QString::fromLatin1(slot.name);
        picture->setObjectName(name);
        picture->setGeometry(ui::rectTw(slot.left, slot.top, slot.width, slot.height));
        picture->setSource(pictureSource(name));
    }

    // One font for all five labels, all in the same red.
    const QFont titleFont = faces::designFont(QStringLiteral("Comic Sans MS"), 36, true);
    for (const TitleLabel& l : kLabels) {
        ui::makeLabel(page, QString::fromLatin1(l.name), QString::fromUtf8(l.text), titleFont,
                      QColor(255, 0, 0), QPoint(l.left, l.top));
    }

    // The quit entry comes first, then the four pages the title page leads to.
    addQuitEntry();
    addPageEntry(QStringLiteral("Número de ouro"), ui::PageId::Golden, false);
    addPageEntry(QStringLiteral("Sucessão de Fibonacci"), ui::PageId::Fibonacci, false);
    addPageEntry(QStringLiteral("Comentários"), ui::PageId::Comments, false);
    addPageEntry(QStringLiteral("Instruções"), ui::PageId::Instructions, false);
    // The title page has no other way out than ending the program.
    connect(this, &ui::PageWindow::closeRequested, this, &ui::PageWindow::quitRequested);
}

} // namespace lumedra::app
