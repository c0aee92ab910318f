// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "drawing/drawing_page.h"

#include "canvas/canvas.h"
#include "drawing/canvas_view.h"
#include "files/save_file.h"
#include "ui/dialog_texts.h"
#include "ui/printing.h"

#include <QActionGroup>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgRenderer>

#include <cmath>

namespace lumedra::drawing {

namespace {

// The speeds of the "Velocidade" menu, in its order.
struct SpeedEntry {
    const char* text; // UTF-8
    StepRunner::Speed speed;
};
constexpr SpeedEntry kSpeeds[] = {
    {"Lenta", StepRunner::Speed::Slow},
    {"Normal", StepRunner::Speed::Default},
    {"Rápida", StepRunner::Speed::Fast},
    {"Instantânea", StepRunner::Speed::Instant},
};

// The export dialog's choices of size: its filters, and the scale each stands for.
struct ExportSize {
    const char* filter; // UTF-8
    double scale;
};
constexpr ExportSize kExportSizes[] = {
    {"Imagem PNG, tamanho do ecrã (*.png)", 1},
    {"Imagem PNG, o dobro do tamanho (*.png)", 2},
    {"Imagem PNG, quatro vezes o tamanho (*.png)", 4},
};

// The largest figure printed, in device pixels across: enough for a sharp print, and a bound on
// the memory an image of a printer's resolution takes.
constexpr double kMaxPrintedPixels = 4800;

// The quality an exported PNG is written at: zlib's fastest level (Qt's scale runs from 0, the
// smallest file, to 100, not compressed). Measured on construction 1 at 8 times the size (5088
// pixels square): at Qt's default level zlib took a quarter of the export's time; at this one an
// eighth, the export a fifth shorter, for a file four times larger (351 KiB instead of 87 KiB).
// (A third more goes to libpng's choice of filters, which Qt offers no way to set.)
constexpr int kExportQuality = 80;

} // namespace

DrawingPage::DrawingPage(const QString& caption, QPoint positionTw, QSize sizeTw,
                         QSize canvasPixels, int canvasBorder, std::span<const MenuEntry> entries,
                         StepRunner::Speed speed, double canvasScale, QWidget* parent)
    : ui::PageWindow(caption, positionTw, sizeTw, parent),
      m_canvas(std::make_unique<Canvas>(canvasPixels, canvasScale)),
      m_runner(std::make_unique<StepRunner>(speed))
{
    m_view = new CanvasView(*m_canvas, canvasBorder, content());
    m_view->setObjectName(QStringLiteral("Picture1"));

    addFileLeaveEntry(QStringLiteral("Fechar esta página"), ui::PageId::None);
    addQuitEntry();
    fileMenu()->addSeparator();
    QAction* exportEntry = fileMenu()->addAction(QStringLiteral("Exportar figura..."));
    connect(exportEntry, &QAction::triggered, this, &DrawingPage::exportFigure);
    QAction* printEntry = fileMenu()->addAction(QStringLiteral("Imprimir figura..."));
    connect(printEntry, &QAction::triggered, this, &DrawingPage::printFigure);
    // Both need a figure on view.
    connect(fileMenu(), &QMenu::aboutToShow, this, [this, exportEntry, printEntry] {
        exportEntry->setEnabled(hasFigure());
        printEntry->setEnabled(hasFigure());
    });
    for (const MenuEntry& entry : entries)
        addPageEntry(QString::fromUtf8(entry.text), entry.target, entry.leaveThisPage);
    buildSpeedMenu();
    connect(this, &ui::PageWindow::closeRequested, this,
            [this] { emit leaveRequested(ui::PageId::None); });
}

DrawingPage::~DrawingPage()
{
    m_runner.reset();
    delete m_view;
    m_view = nullptr;
    m_canvas.reset();
}

QImage DrawingPage::snapshot()
{
    return m_view->snapshot();
}

QImage DrawingPage::finalSnapshot()
{
    return m_view->snapshotInPlace();
}

// ---- speed --------------------------------------------------------------------------------

void DrawingPage::buildSpeedMenu()
{
    auto* menu = menuBar()->addMenu(QStringLiteral("Velocidade"));
    menu->setObjectName(QStringLiteral("Velocidade"));
    m_speedMenu = menu;
    auto* group = new QActionGroup(menu);
    for (size_t i = 0; i < std::size(kSpeeds); ++i) {
        QAction* entry = menu->addAction(QString::fromUtf8(kSpeeds[i].text));
        entry->setCheckable(true);
        group->addAction(entry);
        const StepRunner::Speed chosen = kSpeeds[i].speed;
        connect(entry, &QAction::triggered, this, [this, chosen] {
            setSpeed(chosen);
            emit speedChosen(chosen);
        });
        m_speedEntries[i] = entry;
    }
    setSpeed(m_runner->speed());
}

void DrawingPage::setSpeed(StepRunner::Speed speed)
{
    m_runner->setSpeed(speed);
    for (size_t i = 0; i < std::size(kSpeeds); ++i)
        m_speedEntries[i]->setChecked(kSpeeds[i].speed == speed);
}

StepRunner::Speed DrawingPage::speed() const
{
    return m_runner->speed();
}

// ---- export and print ------------------------------------------------------------------------

QString DrawingPage::saveFigure(const QString& fileName, double scale)
{
    const QImage figure = renderFigure(scale);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (figure.isNull() || !figure.save(&buffer, "PNG", kExportQuality))
        return QStringLiteral("não foi possível desenhar a figura");
    QString reason;
    if (!files::saveFile(fileName, bytes, &reason))
        return reason;
    return {};
}

void DrawingPage::exportFigure()
{
    if (!hasFigure())
        return;
    const ui::DialogTexts texts;
    QFileDialog dialog(this, QStringLiteral("Exportar figura"), QDir::currentPath());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const ExportSize& size : kExportSizes)
        filters << QString::fromUtf8(size.filter);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(figureTitle() + QStringLiteral(".png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString fileName = dialog.selectedFiles().first();
    const double scale =
        kExportSizes[std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter()))].scale;
    if (const QString reason = saveFigure(fileName, scale); !reason.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("Lumedra"),
                             QStringLiteral("Não foi possível gravar a figura em %1: %2.")
                                 .arg(QDir::toNativeSeparators(fileName), reason));
    }
}

void DrawingPage::printFigure()
{
    if (!hasFigure())
        return;
    const ui::DialogTexts texts;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(figureTitle());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Imprimir figura"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (const QString reason = printFigureOn(printer); !reason.isEmpty()) {
        const QString file = printer.outputFileName();
        QMessageBox::warning(
            this, QStringLiteral("Lumedra"),
            file.isEmpty()
                ? QStringLiteral("Não foi possível imprimir a figura: %1.").arg(reason)
                : QStringLiteral("Não foi possível imprimir a figura no ficheiro %1: %2.")
                      .arg(QDir::toNativeSeparators(file), reason));
    }
}

QString DrawingPage::printFigureOn(QPrinter& printer)
{
    return ui::printPages(printer,
                          [this](QPagedPaintDevice& device) { return paintFigurePage(device); });
}

bool DrawingPage::paintFigurePage(QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const QRectF area(0, 0, page.width(), page.height());
    // The title above; below it, the figure on the left and its picture on the right.
    QFont titleFont(QStringLiteral("DejaVu Sans"));
    titleFont.setPointSizeF(16);
    titleFont.setBold(true);
    painter.setFont(titleFont);
    const QRectF titleBox(area.left(), area.top(), area.width(), area.height() * 0.08);
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, figureTitle());
    const QRectF body(area.left(), titleBox.bottom(), area.width(),
                      area.height() - titleBox.height());
    QSvgRenderer picture(explanationSource());
    const double pictureAspect =
        picture.isValid() ? picture.defaultSize().width() / double(picture.defaultSize().height())
                          : 0;
    // The figure is a square and the picture as tall: side + gap + side * aspect fit across.
    const double gap = body.width() * 0.03;
    const double side = std::min(body.height(), (body.width() - gap) / (1 + pictureAspect));
    const QRectF figureBox(body.left(), body.top(), side, side);
    const double scale = std::min(side, kMaxPrintedPixels) / m_canvas->pixelSize().width();
    painter.drawImage(figureBox, renderFigure(scale));
    if (picture.isValid())
        picture.render(&painter,
                       QRectF(figureBox.right() + gap, body.top(), side * pictureAspect, side));
    return painter.end();
}

} // namespace lumedra::drawing
