// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QString>

namespace lumedra::fibonacci {

// The words the program says about the figures of the Fibonacci page: a short title for each
// figure (for its button's tooltip, the window title, an export or a print), one or two
// sentences of what it shows once drawn (for the canvas's accessible description), and the
// titles of the page's tabs.
//
// Every text is written in Portuguese, in a table of the source file under the translation
// context below (QT_TRANSLATE_NOOP), and returned through QCoreApplication::translate: with no
// translator installed the Portuguese comes back byte for byte.
inline constexpr char kFigureTextsContext[] = "lumedra::fibonacci::Figures";

// The kinds of figure, each numbered from 1 to figureCount(kind).
enum class FigureKind {
    RabbitMonth,   // the rabbits' table after month 1..6: January (as loaded) to June
    Domino,        // Dominó1..5: every tiling of the box of 2 by n
    Illusion,      // BotãoI1..6: the dissection illusions
    Miscellaneous, // BotãoD1..8 of "Diversos"
    Word,          // FW1..6: the curves of the Fibonacci words
};
inline constexpr FigureKind kFigureKinds[] = {FigureKind::RabbitMonth, FigureKind::Domino,
                                              FigureKind::Illusion, FigureKind::Miscellaneous,
                                              FigureKind::Word};

// How many figures of the kind there are: 6, 5, 6, 8 and 6.
int figureCount(FigureKind kind);

// The title of figure n of the kind, whole (e.g. "Dominós 2 × 4", "Ilusão 1: 64 = 65?"), unique
// on the page. Empty for an n out of range.
QString fibonacciFigureTitle(FigureKind kind, int n);

// One or two sentences: what figure n of the kind shows once drawn (for the rabbits, what the
// month added and how many pairs there are). Empty for an n out of range.
QString fibonacciFigureDescription(FigureKind kind, int n);

// The page's tabs, SSTab1: 0 "Coelhos", 1 "Dominós", 2 "Ilusões", 3 "Diversos".
inline constexpr int kFigureTabs = 4;
// The tab a kind of figure is on (the words are on "Diversos").
int figureTab(FigureKind kind);
// The title of tab `tab` (0..3), translated; empty for another number.
QString tabTitle(int tab);

} // namespace lumedra::fibonacci
