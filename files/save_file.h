// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "files/output_file.h"

#include <QByteArrayView>
#include <QString>

namespace lumedra::files {

// Saves `bytes` at `path` by the rule of OutputFile: a regular file is replaced whole or not at
// all (on any failure the new file is dropped and the old one stays as it was, byte for byte),
// a stream is written into, anything else is refused. Every file the program writes goes
// through here or through an OutputFile.
//
// Returns true when the bytes were written; otherwise false, with the reason in European
// Portuguese ("não há espaço livre no disco") in `reason` when it is given.
bool saveFile(const QString& path, QByteArrayView bytes, QString* reason = nullptr,
              StreamWait wait = StreamWait::Never);

} // namespace lumedra::files
