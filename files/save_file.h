// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QByteArrayView>
#include <QString>

namespace lumedra::files {

// Replaces the file at `path` with `bytes`, whole or not at all. The bytes go to a new file
// beside the old one, are written, synced to the disk and checked, and only then take the old
// file's place (keeping its permissions). On any failure the new file is dropped and the old
// one stays as it was, byte for byte.
//
// Every file the program writes goes through here. QSaveFile alone is not enough: in Qt 6.4
// its commit() reports success after the last write failed (a full disk, a file-size limit) and
// moves the empty file over the original.
//
// Returns true when the file was written; otherwise false, with the system's reason for the
// failure ("Sem espaço livre no dispositivo") in `reason` when it is given.
bool saveFile(const QString& path, QByteArrayView bytes, QString* reason = nullptr);

} // namespace lumedra::files
