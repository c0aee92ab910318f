// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QString>

#include <span>

namespace lumedra::golden {

// The words the program says about the 38 constructions of the golden-number page: a short
// title for each, the groups the "Construções" menu lists them in, and one sentence for each
// stop, what the step before it added to the canvas (for the canvas's accessible description).
//
// Every text is written in Portuguese, in a table of the source file under the translation
// context below (QT_TRANSLATE_NOOP), and returned through QCoreApplication::translate: with no
// translator installed the Portuguese comes back byte for byte.
inline constexpr char kConstructionTextsContext[] = "lumedra::golden::Constructions";

// The short title of construction n (1..38), e.g. "Rectângulo de ouro com uma bissectriz"; the
// number is not part of it (the page writes "17. " in front). Empty for another n.
QString constructionTitle(int n);

// The groups the "Construções" menu lists the constructions in, in order: first..last, and the
// group's heading (UTF-8, translated by constructionGroupHeading).
struct ConstructionGroup {
    int first;
    int last;
    const char* heading;
};
std::span<const ConstructionGroup> constructionGroups();
// The heading of a group, translated.
QString constructionGroupHeading(const ConstructionGroup& group);

// The stops of construction n: the gates it waits at, then its finished figure (a construction
// drawn in one go has one stop). 0 for another n.
int constructionStops(int n);

// One sentence: what stop k (1..constructionStops(n)) of construction n added to the figure;
// the last stop's says the figure is complete and what it shows. Empty for another n or k.
QString stopDescription(int n, int k);

// "paragem K de N": where stop k of a construction of `stops` stops stands, translated.
QString stopCounter(int k, int stops);

} // namespace lumedra::golden
