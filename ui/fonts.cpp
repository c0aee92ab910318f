// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "ui/fonts.h"

#include <QStringList>

namespace lumedra::ui {

namespace {
// Pairs a face name as the designs write it with the free face that stands in for it.
struct Substitution {
    const char* design;
    const char* free;
};
// The one table read by both substituteFace and installFontSubstitutions, so the explicit lookup
// and Qt's substitution table map the same three names.
constexpr Substitution kSubstitutions[] = {
    {"Comic Sans MS", "Comic Neue"},
    {"MS Sans Serif", "Liberation Sans"},
    {"MS Serif", "Liberation Serif"},
};
} // namespace

QString substituteFace(const QString& face)
{
    for (const auto& s : kSubstitutions) {
        // The match ignores case, so "comic sans ms" also gives "Comic Neue"; any other name comes
        // back unchanged.
        if (face.compare(QLatin1String(s.design), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(s.free);
    }
    return face;
}

void installFontSubstitutions()
{
    for (const auto& s : kSubstitutions) {
        const QString design = QString::fromLatin1(s.design);
        // Registering with Qt lets a QFont made elsewhere from the design name, not through
        // designFont, still resolve to the free face.
        QFont::insertSubstitution(design, QString::fromLatin1(s.free));
        // The designs also write the first face in lower case ("Comic sans ms").
        QFont::insertSubstitution(design.toLower(), QString::fromLatin1(s.free));
    }
}

QFont designFont(const QString& face, double points, bool bold)
{
    QFont font(substituteFace(face));
    font.setPointSizeF(points);
    font.setBold(bold);
    // The hint comes from the design name, not the substitute: "MS Serif" gives Serif, while "MS
    // Sans Serif" and "Comic Sans MS" contain "Sans" and give SansSerif.
    font.setStyleHint(face.contains(QLatin1String("Serif"), Qt::CaseInsensitive) &&
                              !face.contains(QLatin1String("Sans"), Qt::CaseInsensitive)
                          ? QFont::Serif
                          : QFont::SansSerif);
    return font;
}

} // namespace lumedra::ui
