// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "editor/font_families.h"

#include <QFontDatabase>
#include <QRegularExpression>

#include <algorithm>

namespace lumedra::editor {

// The trailing regex strips a bracketed foundry such as " [urw]"; private system families are
// skipped.
QStringList screenFontFamilies()
{
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
    QStringList families;
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isPrivateFamily(family))
            families << QString(family).remove(foundry);
    }
    // Names are sorted regardless of case, and ties are broken by case-sensitive order, so
    // identical names end up next to each other for std::unique.
    std::sort(families.begin(), families.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    // Only exact duplicates are dropped: two foundries' "C059" become one, but names that differ
    // only in letter case both stay.
    families.erase(std::unique(families.begin(), families.end()), families.end());
    return families;
}

} // namespace lumedra::editor
