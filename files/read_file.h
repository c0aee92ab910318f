// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace lumedra::files {

// What a read takes. A window reads regular files only: a named pipe or a device could keep it
// waiting for ever, in open() or in read(). The command line also reads streams, as every Unix
// tool does (`lumedra rtf text /dev/stdin`).
enum class ReadFrom { RegularFiles, FilesAndStreams };

// The whole content of the file at `path`, or nothing, with the reason in European Portuguese
// and lower case in `reason` when it is given ("é um canal com nome (FIFO), não um ficheiro",
// "permissão negada"). With ReadFrom::RegularFiles nothing waits: what turns out not to be a
// regular file once opened is refused before anything is read from it.
std::optional<QByteArray> readFile(const QString& path, ReadFrom from, QString* reason = nullptr);

} // namespace lumedra::files
