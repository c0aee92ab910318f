// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "editor/line_spacing.h"

#include <QRegularExpression>

namespace lumedra::editor {

QByteArray withLineSpacing(const QByteArray& rtf, int spacing)
{
    static const QRegularExpression pard(
        QStringLiteral(R"(\\pard(?![a-z])(?:\\sl-?\d+(?:\\slmult\d+)?(?![0-9]))?)"),
        QRegularExpression::CaseInsensitiveOption);
    // RTF is ASCII: Latin-1 keeps every byte as it is.
    QString text = QString::fromLatin1(rtf);
    text.replace(pard, QStringLiteral("\\pard\\sl%1").arg(spacing));
    return text.toLatin1();
}

} // namespace lumedra::editor
