// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "faces/fonts.h"

namespace lumedra::faces {

namespace {

// Each row holds a design face and its two replacements.
struct Substitution {
    const char* design;
    const char* controls; // smooth text on the pages
    const char* raster;   // pixel-exact text on a canvas
};

constexpr Substitution kSubstitutions[] = {
    {"Comic Sans MS", "Comic Neue", "Comic Neue"},
    {"MS Sans Serif", "Liberation Sans", "DejaVu Sans"},
    {"MS Serif", "Liberation Serif", "DejaVu Serif"},
};

// The face is matched against each design name regardless of case. The result is nullptr when the
// face is not one of the three.
const Substitution* find(const QString& face)
{
    for (const auto& s : kSubstitutions) {
        if (face.compare(QLatin1String(s.design), Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}

QFont::StyleHint hintFor(const QString& face)
{
    // A face counts as serif only if its name contains "Serif" and not "Sans", so "MS Sans Serif"
    // gets the SansSerif hint.
    const bool serif = face.contains(QLatin1String("Serif"), Qt::CaseInsensitive) &&
                       !face.contains(QLatin1String("Sans"), Qt::CaseInsensitive);
    return serif ? QFont::Serif : QFont::SansSerif;
}

} // namespace

QString substituteFace(const QString& face)
{
    const Substitution* s = find(face);
    return s ? QString::fromLatin1(s->controls) : face;
}

QString rasterFace(const QString& face)
{
    const Substitution* s = find(face);
    return s ? QString::fromLatin1(s->raster) : face;
}

void installFontSubstitutions()
{
    for (const auto& s : kSubstitutions) {
        const QString design = QString::fromLatin1(s.design);
        QFont::insertSubstitution(design, QString::fromLatin1(s.controls));
        // The designs also write the first face in lower case ("Comic sans ms").
        QFont::insertSubstitution(design.toLower(), QString::fromLatin1(s.controls));
    }
}

QFont designFont(const QString& face, double points, bool bold)
{
    QFont font(substituteFace(face));
    font.setPointSizeF(points);
    font.setBold(bold);
    // The hint comes from the name as given, not from the replacement, so a face that is not
    // mapped still gets a fallback family.
    font.setStyleHint(hintFor(face));
    return font;
}

QFont rasterFont(const QString& face, double points, bool bold)
{
    QFont font(rasterFace(face));
    font.setPointSizeF(points);
    font.setBold(bold);
    // The NoAntialias passed with the hint is set again by the next call on its own.
    font.setStyleHint(hintFor(face), QFont::NoAntialias);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace lumedra::faces
