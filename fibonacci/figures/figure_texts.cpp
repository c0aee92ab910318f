// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The titles and descriptions of the Fibonacci page's figures, and its tabs' titles. A
// description says what the figure shows once drawn; colours are named as the explanatory
// pictures name them (QBColor 9 "azul", 10 "verde", 11 "ciano", 12 "vermelho", 13 "magenta",
// 8 "cinzento").
#include "fibonacci/figures/figure_texts.h"

#include <QCoreApplication>

#include <iterator>
#include <span>

namespace lumedra::fibonacci {

namespace {

// A figure's title and description.
struct FigureText {
    // Kept as the untranslated source text: translated() looks it up when asked, so the entry is
    // only marked by QT_TRANSLATE_NOOP here. Entry n - 1 of a kind's table belongs to figure n.
    const char* title;
    // Like the title, a source text that goes through translated() only when
    // fibonacciFigureDescription asks for it.
    const char* description;
};

// The rabbits' table after each month, January (as loaded) to June.
const FigureText kRabbitMonths[] = {
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Coelhos de Fibonacci, Janeiro"),
     QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures",
                       "Janeiro: um casal acabado de nascer, o Abacílio e a Anelberga, ainda não "
                       "fértil, na linha do 1.º mês. Há 1 casal.")},
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Coelhos de Fibonacci, Fevereiro"),
     QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures",
                       "Fevereiro: o Abacílio e a Anelberga, ainda não férteis, passam para a "
                       "linha do 2.º mês. Continua a haver 1 casal.")},
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Coelhos de Fibonacci, Março"),
     QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures",
                       "Março: o Abacílio e a Anelberga, já férteis, vão à coelheira e voltam com "
                       "os gémeos Bagófanes e Babília. Há 2 casais.")},
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Coelhos de Fibonacci, Abril"),
     QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures",
                       "Abril: o Abacílio e a Anelberga trazem o Celidónio e a Calpúrnia; o "
                       "Bagófanes e a Babília ainda não são férteis. Há 3 casais.")},
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Coelhos de Fibonacci, Maio"),
     QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures",
                       "Maio: o Abacílio e a Anelberga trazem o Delucídio e a Desolina, e o "
                       "Bagófanes e a Babília, já férteis, o Erociano e a Eremilda. Há 5 casais.")},
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Coelhos de Fibonacci, Junho"),
     QT_TRANSLATE_NOOP(
         "lumedra::fibonacci::Figures",
         "Junho: os três casais férteis trazem o Faramundo e a Fredegunda, o Gratulino e a "
         "Galdência e o Helânio e a Henedina. Há 8 casais: 1, 1, 2, 3, 5, 8.")},
};
// figureCount(RabbitMonth) returns this table's length, so adding or dropping a month changes the
// count that callers see; the assert makes that change a deliberate edit of this number.
static_assert(std::size(kRabbitMonths) == 6);

// Dominó1..5: the tilings of the box of 2 by n.
const FigureText kDominoes[] = {
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Dominós 2 × 1"),
     QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures",
                       "A única maneira de encher com dominós uma caixa de 2 por 1: um só dominó, "
                       "em pé, a azul.")},
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Dominós 2 × 2"),
     QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures",
                       "As 2 maneiras de encher com dominós uma caixa de 2 por 2: dois dominós em "
                       "pé, ou dois deitados, um sobre o outro.")},
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Dominós 2 × 3"),
     QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures",
                       "As 3 maneiras de encher com dominós uma caixa de 2 por 3; as cores, azul, "
                       "verde e ciano, só distinguem os dominós.")},
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Dominós 2 × 4"),
     QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures",
                       "As 5 maneiras de encher com dominós uma caixa de 2 por 4; as cores, azul, "
                       "verde, ciano e vermelho, só distinguem os dominós.")},
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Dominós 2 × 5"),
     QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures",
                       "As 8 maneiras de encher com dominós uma caixa de 2 por 5. Para as cinco "
                       "caixas há 1, 2, 3, 5 e 8 maneiras: números de Fibonacci.")},
};
// The table's length is figureCount(Domino): five boxes, 2 × 1 to 2 × 5, so textOf rejects n = 6.
static_assert(std::size(kDominoes) == 5);

// BotãoI1..6, titled as their explanatory pictures are.
const FigureText kIllusions[] = {
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Ilusão 1: 64 = 65?"),
     QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures",
                       "Em cima, um quadrado de 8 por 8, de área 64; em baixo, as mesmas quatro "
                       "peças formam um rectângulo de 13 por 5, de área 65.")},
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Ilusão 2: 169 = 168?"),
     QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures",
                       "Em cima, um quadrado de 13 por 13, de área 169; em baixo, as mesmas quatro "
                       "peças formam um rectângulo de 21 por 8, de área 168.")},
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Ilusão 3: 65 = 63?"),
     QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures",
                       "Em cima, um rectângulo de 13 por 11 com dois rectângulos amarelos de 8 por "
                       "5, e quatro peças que parecem ocupar 63 quadrados; em baixo, as mesmas "
                       "peças formam um de 13 por 5.")},
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Ilusão 4: 168 = 170?"),
     QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures",
                       "Em cima, um rectângulo de 21 por 18 com dois rectângulos amarelos de 13 "
                       "por 8, e quatro peças que parecem ocupar 170 quadrados; em baixo, as "
                       "mesmas peças formam um de 21 por 8.")},
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Ilusão 5: o quadrado que falta"),
     QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures",
                       "Dois triângulos de catetos 13 e 5 feitos das mesmas quatro peças; em "
                       "baixo, com as peças trocadas, fica um quadrado branco de lado 1.")},
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Ilusão 6: 10 = 9?"),
     QT_TRANSLATE_NOOP(
         "lumedra::fibonacci::Figures",
         "Dois triângulos de catetos 21 e 8 feitos das mesmas quatro peças; em cima fica em branco "
         "um rectângulo de 2 por 5, em baixo um quadrado de 3 por 3.")},
};
// The table's length is figureCount(Illusion), kept at six, the illusions that DrawIllusion
// accepts.
static_assert(std::size(kIllusions) == 6);

// BotãoD1..8, titled as their explanatory pictures are.
const FigureText kMiscellaneous[] = {
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "O triângulo de Pascal"),
     QT_TRANSLATE_NOOP(
         "lumedra::fibonacci::Figures",
         "O triângulo de Pascal, linhas 0 a 9; setas azuis seguem as diagonais que sobem para a "
         "direita até às suas somas, a vermelho: 1, 1, 2, 3, 5, 8, 13, 21, 34 e 55.")},
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Fibonacci para lá dos naturais"),
     QT_TRANSLATE_NOOP(
         "lumedra::fibonacci::Figures",
         "O gráfico azul da função que estende os números de Fibonacci aos reais pela fórmula de "
         "Binet: passa por F(n) em todos os inteiros e oscila cada vez mais para x negativo.")},
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Polinómios de Fibonacci"),
     QT_TRANSLATE_NOOP(
         "lumedra::fibonacci::Figures",
         "Os gráficos dos seis primeiros polinómios de Fibonacci, de F₁(x) = 1 a F₆(x) = x⁵ + 4x³ "
         "+ 3x, a azul, verde, ciano, vermelho, magenta e cinzento.")},
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "A fórmula de Binet"),
     QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures",
                       "O caminho azul, no plano complexo, do valor F(t) da fórmula de Binet, de t "
                       "= 0 a 10, e os números de Fibonacci até 21, a vermelho, no eixo real.")},
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Uma volta perto de 1"),
     QT_TRANSLATE_NOOP(
         "lumedra::fibonacci::Figures",
         "O mesmo caminho de F(t), com o eixo real de −1 a 10: depois de passar por 1, volta atrás "
         "para repetir F(1) = F(2) = 1; a vermelho, os números de Fibonacci até 8.")},
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Valores negativos de t"),
     QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures",
                       "O caminho de F(t) para t de −10 a 0: uma espiral azul que se abre e corta "
                       "o eixo real nos pontos vermelhos 1, −1, 2, −3, 5 e −8.")},
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "O quociente tende para φ"),
     QT_TRANSLATE_NOOP(
         "lumedra::fibonacci::Figures",
         "Os quocientes F(n + 1)/F(n), de n = 1 a 24, em bolas azuis (a primeira, 1, a preto), "
         "alternadamente acima e abaixo da recta y = φ, a ponteado vermelho.")},
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Os primeiros 120 termos"),
     QT_TRANSLATE_NOOP(
         "lumedra::fibonacci::Figures",
         "Os primeiros 120 números de Fibonacci, em três colunas de 40, cada um com a sua ordem à "
         "esquerda; do 74.º em diante aparecem arredondados, em notação científica.")},
};
// The table's length is figureCount(Miscellaneous): eight entries, one for each button of
// "Diversos".
static_assert(std::size(kMiscellaneous) == 8);

// FW1..6, by the two words each starts from.
const FigureText kWords[] = {
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Palavra de Fibonacci: 1 e 0"),
     QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures",
                       "A curva da palavra de Fibonacci de S(1) = 1 e S(2) = 0: 1594 passos de uma "
                       "unidade, a azul, em frente num 1 e com um quarto de volta num 0.")},
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Palavra de Fibonacci: 0 e 1"),
     QT_TRANSLATE_NOOP(
         "lumedra::fibonacci::Figures",
         "A curva da palavra de Fibonacci de S(1) = 0 e S(2) = 1, a da figura explicativa: 1594 "
         "passos de uma unidade, a azul, guiados pelas suas letras.")},
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Palavra 3-Fibonacci: 0 e 001"),
     QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures",
                       "A curva da palavra 3-Fibonacci, de S(1) = 0 e S(2) = 001: 1594 passos de "
                       "uma unidade, a azul, guiados pelas suas letras.")},
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Palavra 4-Fibonacci: 0 e 0001"),
     QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures",
                       "A curva da palavra 4-Fibonacci, de S(1) = 0 e S(2) = 0001: 1594 passos de "
                       "uma unidade, a azul, guiados pelas suas letras.")},
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Palavra 5-Fibonacci: 0 e 00001"),
     QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures",
                       "A curva da palavra 5-Fibonacci, de S(1) = 0 e S(2) = 00001: 1594 passos de "
                       "uma unidade, a azul, guiados pelas suas letras.")},
    {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Palavra de Fibonacci: 1 e 0001"),
     QT_TRANSLATE_NOOP(
         "lumedra::fibonacci::Figures",
         "A curva da palavra de S(1) = 1 e S(2) = 0001, feita pela regra de Fibonacci: 1594 passos "
         "de uma unidade, a azul, guiados pelas suas letras.")},
};
// The table's length is figureCount(Word), kept at six, as many as the FW buttons.
static_assert(std::size(kWords) == 6);

// SSTab1's tabs, in order.
const char* const kTabs[] = {QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Coelhos"),
                             QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Dominós"),
                             QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Ilusões"),
                             QT_TRANSLATE_NOOP("lumedra::fibonacci::Figures", "Diversos")};
// tabTitle bounds its index by kFigureTabs, so this equality is what keeps kTabs[tab] inside the
// array for every tab it accepts.
static_assert(std::size(kTabs) == kFigureTabs);

// Maps a kind to its table as a span whose size comes from the array itself, so the counts and
// bounds checks below follow the tables without a separate length constant.
std::span<const FigureText> textsOf(FigureKind kind)
{
    switch (kind) {
    case FigureKind::RabbitMonth: return kRabbitMonths;
    case FigureKind::Domino: return kDominoes;
    case FigureKind::Illusion: return kIllusions;
    case FigureKind::Miscellaneous: return kMiscellaneous;
    case FigureKind::Word: return kWords;
    }
    // Reached only by a FigureKind value that no case names, for example one cast from an integer;
    // the empty span then gives a count of 0, and every n is out of range.
    return {};
}

// Figures are numbered from 1, so figure n is element n - 1. For example, Domino with n = 4 gives
// kDominoes[3], "Dominós 2 × 4", while n = 6 fails the check (6 > 5) and yields nullptr, as do n =
// 0 and any negative n.
const FigureText* textOf(FigureKind kind, int n)
{
    const std::span<const FigureText> texts = textsOf(kind);
    // The size is converted to int before the comparison so that a negative n is compared as
    // signed; compared against size_t it would wrap to a huge value, but it would still be
    // rejected, and only because of the n < 1 test.
    if (n < 1 || n > int(texts.size()))
        return nullptr;
    // Once n >= 1 holds, n - 1 is never negative, so the conversion to size_t cannot wrap.
    return &texts[size_t(n - 1)];
}

// The context has to match the literal used in every QT_TRANSLATE_NOOP above character for
// character; if it differs, lookups in an installed translator miss, and the Portuguese source
// comes back unchanged.
QString translated(const char* text)
{
    // The text pointer must be the one stored in the table, not a copy of a different string,
    // because the translator uses its contents as the key.
    return QCoreApplication::translate(kFigureTextsContext, text);
}

} // namespace

// Counts come straight from the table sizes: 6, 5, 6, 8 and 6 for the five kinds, and 0 for an
// unnamed kind.
int figureCount(FigureKind kind)
{
    return int(textsOf(kind).size());
}

// A null result from textOf becomes an empty QString, so callers can pass any n without checking
// the range first.
QString fibonacciFigureTitle(FigureKind kind, int n)
{
    const FigureText* text = textOf(kind, n);
    // Only the chosen title is translated, at each call, so a translator installed after start-up
    // takes effect the next time a title is asked for.
    return text ? translated(text->title) : QString();
}

// Follows the same path as the title, but reads the description member of the same table entry.
QString fibonacciFigureDescription(FigureKind kind, int n)
{
    const FigureText* text = textOf(kind, n);
    return text ? translated(text->description) : QString();
}

// Tab numbers are the indexes into kTabs, so the value returned here can be given straight to
// tabTitle.
int figureTab(FigureKind kind)
{
    switch (kind) {
    case FigureKind::RabbitMonth: return 0;
    case FigureKind::Domino: return 1;
    case FigureKind::Illusion: return 2;
    // Miscellaneous has no statement of its own, so it falls through to Word's case: both kinds
    // live on tab 3, "Diversos".
    case FigureKind::Miscellaneous:
    case FigureKind::Word: return 3;
    }
    // Returned only for a kind that no case names; tabTitle turns -1 into an empty string.
    return -1;
}

// Accepts 0 to kFigureTabs - 1; any other number, including the -1 that figureTab gives for an
// unknown kind, returns an empty QString rather than indexing kTabs.
QString tabTitle(int tab)
{
    if (tab < 0 || tab >= kFigureTabs)
        return {};
    // Tab titles share the same translation context as the figure texts, so one translator file
    // covers the whole page.
    return translated(kTabs[tab]);
}

} // namespace lumedra::fibonacci
