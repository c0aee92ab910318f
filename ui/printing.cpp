// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "ui/printing.h"

#include "files/save_file.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>

namespace lumedra::ui {

namespace {

// Returned when paint could not begin, and when a real printer ends in its Error state.
const QString kCannotBegin = QStringLiteral("não foi possível começar a impressão");

} // namespace

QString printPages(QPrinter& printer, const std::function<bool(QPagedPaintDevice&)>& paint)
{
    const QString fileName = printer.outputFileName();
    // No output file means a real printer: Qt prints directly, and the printer's state is checked
    // once paint returns.
    if (fileName.isEmpty()) {
        if (!paint(printer) || printer.printerState() == QPrinter::Error)
            return kCannotBegin;
        return {};
    }
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPdfVersion(printer.pdfVersion());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setPageRanges(printer.pageRanges());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        if (!paint(writer))
            return kCannotBegin;
    }
    QString reason;
    if (!files::saveFile(fileName, pdf, &reason))
        return reason;
    return {};
}

} // namespace lumedra::ui
