// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPrinter;

namespace lumedra::ui {

// Prints pages on `printer`, as the print dialog left it: `paint` draws every page on the device
// it is given (it begins and ends its own painter) and returns false when it could not begin.
//
// A printer prints as Qt prints. A file (the dialog's "Imprimir para ficheiro") is not left to
// Qt, which writes it in place and says nothing when the disk fills up: the PDF is made in
// memory, with the printer's page, resolution, title and page ranges, and then saved through
// the program's one checked save. The file that was there stays byte for byte as it was when
// the save fails; a named pipe or a device is written into, never replaced.
//
// Returns the reason the pages could not be printed, in European Portuguese and lower case, or
// an empty string.
QString printPages(QPrinter& printer, const std::function<bool(QPagedPaintDevice&)>& paint);

} // namespace lumedra::ui
