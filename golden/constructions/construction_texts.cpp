// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The titles, menu groups and stop sentences of the 38 constructions. A stop's sentence says what
// the step before that stop drew: the gates of each construction are its co_yield
// page.WaitForContinue(), and its last stop is the finished figure. Colours are named as the
// explanatory pictures name them (QBColor 9 "azul", 10 "verde", 11 "ciano", 12 "vermelho",
// 13 "magenta", 14 "amarelo", 8 "cinzento", 0 "preto").
#include "golden/constructions/construction_texts.h"

#include <QCoreApplication>

#include <array>
#include <iterator>

namespace lumedra::golden {

namespace {

// The most stops a construction has: 19's eleven gates and its end.
constexpr int kMostStops = 12;

// A construction's title and what each of its stops added; the places after its last stop are
// null.
struct ConstructionText {
    // Source text of the construction's menu title. It is stored untranslated, as the literal that
    // QT_TRANSLATE_NOOP leaves behind, and is only turned into the user's language when
    // constructionTitle passes it through translated().
    const char* title;
    // Stop sentences in stop order, each one untranslated. Aggregate initialisation gives any
    // place without an initialiser the value nullptr, so an entry with three sentences has
    // stops[3] through stops[11] null. constructionStops relies on that to count the stops.
    // Construction 19 fills all twelve places, so it has no null place after its last sentence.
    std::array<const char*, kMostStops> stops;
};

// One entry per construction, in construction order, so construction n lives at index n − 1 and
// textOf relies on this. QT_TRANSLATE_NOOP only marks each literal for translation extraction and
// yields the literal unchanged. Giving an entry more than kMostStops sentences fails to compile as
// too many initialisers, so raising a construction's stop count past twelve needs kMostStops
// raised too. Inserting or removing an entry renumbers every construction after it and must be
// matched in kGroups.
const ConstructionText kTexts[] = {
    // 1
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Média e extrema razão"),
     {QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "O segmento AB, a azul, de comprimento x, e logo abaixo dele as suas duas "
                        "partes, a maior a vermelho e a menor a verde."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "As duas partes descem: a maior, a, a vermelho, e a menor, x − a, a verde; "
                        "em AB marca-se o ponto P que as separa."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A figura está completa; a última figura explicativa mostra que também a "
                        "parte maior está para a menor na razão φ.")}},
    // 2
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Triângulo rectângulo e bissectriz"),
     {QT_TRANSLATE_NOOP(
          "lumedra::golden::Constructions",
          "O triângulo ABC, a azul, rectângulo em B, de lados proporcionais a 3, 4 e 5."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A bissectriz do ângulo C, a verde, corta o lado AB no ponto O."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A figura está completa: a circunferência ciano de centro O que passa por "
                        "B corta a bissectriz em P e Q, e PQ/PC = φ.")}},
    // 3
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Triângulo equilátero inscrito"),
     {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "O triângulo equilátero ABC, a azul."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A circunferência circunscrita ao triângulo, a ciano."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A figura está completa: a recta vermelha pelos pontos médios R e S corta "
                        "a circunferência em P e Q; RQ/RS = RS/SQ = φ.")}},
    // 4
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Três circunferências concêntricas"),
     {QT_TRANSLATE_NOOP(
          "lumedra::golden::Constructions",
          "Três circunferências azuis de centro O, com raios proporcionais a 1, 2 e 4."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A figura está completa: a tangente vermelha à menor, em C, corta a do "
                        "meio em A e B e a maior em D; AD/AB = φ.")}},
    // 5
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Quadrado numa semicircunferência"),
     {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Uma circunferência azul."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "Um diâmetro horizontal, que a divide em duas semicircunferências."),
      QT_TRANSLATE_NOOP(
          "lumedra::golden::Constructions",
          "A figura está completa: o quadrado verde assenta no diâmetro, com os vértices de cima "
          "no arco; nos pontos vermelhos A, B e P, AP/AB = AB/BP = φ.")}},
    // 6
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "O pentágono regular"),
     {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "O pentágono regular, a azul."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "As duas diagonais que partem do vértice de cima, a vermelho."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A figura está completa: a diagonal verde AC corta uma das vermelhas em B; "
                        "AC/AB = φ, e AB é igual ao lado.")}},
    // 7
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Triângulo de catetos 1 e 2"),
     {QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "O triângulo ABC, a azul, rectângulo em A, com AC = 1 e AB = 2."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "O prolongamento da hipotenusa BC para lá de C, a ponteado."),
      QT_TRANSLATE_NOOP(
          "lumedra::golden::Constructions",
          "O arco de centro C que passa por A corta o prolongamento em P, marcado a vermelho."),
      QT_TRANSLATE_NOOP(
          "lumedra::golden::Constructions",
          "Dois arcos de igual raio, de centros B e P, cortam-se nos dois pontos verdes."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A figura está completa: a recta a ponteado pelos pontos verdes, mediatriz "
                        "de PB, dá o seu ponto médio Q, a vermelho; QB = φ e PQ/PC = φ.")}},
    // 8
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Dois triângulos equiláteros"),
     {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "O triângulo equilátero ABC, a azul."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A altura AD e, com ela por lado, o triângulo equilátero ADE, a ciano."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A figura está completa: o arco magenta de centro B vai de A até C e corta "
                        "o lado DE em P; DE/DP = φ.")}},
    // 9
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Três círculos numa semicircunferência"),
     {QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "Uma semicircunferência azul, com o seu diâmetro."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "Um círculo verde, à esquerda, tangente ao diâmetro e ao arco."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "Um círculo azul igual, ao meio, tangente ao verde e ao diâmetro."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A figura está completa: o círculo vermelho, à direita, e, por baixo, as "
                        "medidas R e r; R/(2r) = φ.")}},
    // 10
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Três segmentos iguais"),
     {QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "Três segmentos iguais, AB a azul, CD a verde e EF a vermelho, e uma "
                        "semi-recta preta com origem em P."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "AB é colocado em P, perpendicular à semi-recta, com A em P."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "CD parte do ponto médio C de AB e tem D na semi-recta."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A figura está completa: EF parte do ponto médio E de CD e tem F na "
                        "semi-recta; AF/AD = φ.")}},
    // 11
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Triângulo, quadrado e circunferência"),
     {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "O triângulo equilátero ABC, a azul."),
      QT_TRANSLATE_NOOP(
          "lumedra::golden::Constructions",
          "Um quadrado verde construído por fora sobre o lado BC; D é o seu vértice oposto a C."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A circunferência ciano de centro C que passa por D."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A figura está completa: o prolongamento vermelho de AB corta a "
                        "circunferência em E; AE/AB = φ.")}},
    // 12
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Um segmento e três circunferências"),
     {QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "O segmento AB, a azul, com o seu ponto médio M."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A circunferência azul de centro M e raio MB, que passa por A e B."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A circunferência azul de centro B e raio MB, que passa por M."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A circunferência magenta de centro A e raio AB; a vermelho, C, onde corta "
                        "a de centro B, e D, onde as azuis se cortam em baixo."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A figura está completa: a recta CD, a ponteado, corta AB em P, a "
                        "vermelho; MB/MP = MP/PB = φ.")}},
    // 13
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "O segmento áureo de AB"),
     {QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "O segmento AB, a azul, com o seu ponto médio M."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A perpendicular a AB em B, a ponteado verde."),
      QT_TRANSLATE_NOOP(
          "lumedra::golden::Constructions",
          "O arco ciano de centro B e raio BM corta a perpendicular em C, de modo que BC = BM."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A recta de A por C, a ponteado magenta."),
      QT_TRANSLATE_NOOP(
          "lumedra::golden::Constructions",
          "A circunferência verde de centro C que passa por B corta a recta AC em D."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A figura está completa: o arco vermelho de centro A e raio AD corta AB em "
                        "P, e AP é o segmento áureo: AB/AP = AP/PB = φ.")}},
    // 14
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Quatro circunferências"),
     {QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "Uma recta azul com dois pontos marcados, A e B."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A circunferência azul de centro A que passa por B; marca C na recta."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A circunferência azul de centro B que passa por A; marca D na recta e "
                        "corta a primeira em Q e R."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A circunferência verde de centro A que passa por D."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A circunferência ciano de centro B que passa por C."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A figura está completa: a recta vermelha pelos pontos de corte das "
                        "circunferências contém P, Q e R; RP/RQ = φ.")}},
    // 15
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Circunferências sobre AB"),
     {QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "O segmento AB, a azul, com os extremos marcados a vermelho."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "As circunferências azuis de centros A e B e raio AB cortam-se em C e D, e "
                        "traça-se o segmento CD."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A circunferência verde de centro C e raio AB corta a de centro A em F e o "
                        "segmento CD em E."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A figura está completa: a circunferência ciano de centro F que passa por "
                        "E corta a recta AB em P e Q; AB/AP = QB/QA = φ.")}},
    // 16
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Triângulo equilátero e circunferência"),
     {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Uma circunferência ciano."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "O triângulo equilátero ABC, a azul, inscrito na circunferência."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A recta magenta pelos pontos médios D de AB e E de AC, traçada de D até "
                        "F, na circunferência."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "O segmento verde BF, que corta AC em H."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "O segmento cinzento que une C a D."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A perpendicular vermelha a AB tirada por H: corta AB em G e DF em J."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A figura está completa: a perpendicular vermelha a CD tirada por H "
                        "corta-a em I; DF/DE = AC/AH = DC/DI = φ.")}},
    // 17
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Rectângulo de ouro com uma bissectriz"),
     {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "O quadrado ABCD, a azul."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "O segmento que une o vértice D ao ponto médio M do lado BC."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A bissectriz do ângulo ADM, a ponteado, corta o lado AB em P."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "O segmento PQ, paralelo a AD, com Q no lado DC."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A figura está completa: APQD, pintado de amarelo, é um rectângulo de "
                        "ouro; AB/AP = φ.")}},
    // 18
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Rectângulo de ouro com o compasso"),
     {QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "Um quadrado azul, cujo lado é a largura do rectângulo."),
      QT_TRANSLATE_NOOP(
          "lumedra::golden::Constructions",
          "Uma linha a ponteado do ponto médio da base até ao vértice de cima, à direita."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "Essa linha roda como a perna de um compasso até ao prolongamento da base, "
                        "e o arco que deixa fixa o vértice do rectângulo."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A figura está completa: o rectângulo de ouro, traçado a vermelho; "
                        "comprimento/largura = φ.")}},
    // 19
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                       "Circunferências tangentes e rectângulos de ouro"),
     {QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "Duas circunferências tangentes de diâmetro 1, a azul."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "Duas circunferências tangentes a ambas, uma em cima e outra em baixo."),
      QT_TRANSLATE_NOOP(
          "lumedra::golden::Constructions",
          "Mais duas, uma de cada lado, tangentes a essas duas e cada uma a uma das primeiras."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A circunferência que as envolve a todas."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "Os centros das seis circunferências de dentro, marcados com pontos."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "O ecrã limpa-se e a figura volta com um rectângulo de ouro de 2 por 2φ, a "
                        "amarelo com contorno vermelho, à volta das duas pequenas."),
      QT_TRANSLATE_NOOP(
          "lumedra::golden::Constructions",
          "Um rectângulo de ouro de 2φ² por 2φ, até aos centros das circunferências dos lados."),
      QT_TRANSLATE_NOOP(
          "lumedra::golden::Constructions",
          "Um rectângulo de ouro de 2φ² por 2φ³, da altura da circunferência que envolve todas."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "O ecrã limpa-se: a metade de cima da figura, com O, A, B e C na recta dos "
                        "centros, e um rectângulo de ouro de 1 por φ."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "Um rectângulo de ouro de φ² por φ, de O até B."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "Um rectângulo de ouro de φ² por φ³, de O até B."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A figura está completa: o último rectângulo, de φ⁴ por φ³; na recta, AO = "
                        "1, AB = φ, OB = φ² e OC = φ³.")}},
    // 20
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Dois gráficos e o rectângulo de ouro"),
     {QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "Os eixos e o gráfico de y = x², a azul."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "O gráfico de y = x + 1, a vermelho, e um ponteado do ponto de corte até à "
                        "raiz positiva, φ, marcada no eixo dos xx."),
      QT_TRANSLATE_NOOP(
          "lumedra::golden::Constructions",
          "A figura está completa: o rectângulo de ouro, de lados φ e 1, pintado de amarelo.")}},
    // 21
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Dois gráficos e o rectângulo de prata"),
     {QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "Os eixos e o gráfico de y = x², a azul."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "O gráfico de y = 2x + 1, a vermelho, e um ponteado do ponto de corte até "
                        "à raiz positiva, 1 + √2, marcada no eixo dos xx."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A figura está completa: o rectângulo de prata, de lados 1 + √2 e 1, "
                        "pintado de amarelo.")}},
    // 22
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Rectângulo de prata com o compasso"),
     {QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "Um rectângulo de dois quadrados iguais, a azul."),
      QT_TRANSLATE_NOOP(
          "lumedra::golden::Constructions",
          "Uma linha a ponteado do meio da base até ao vértice de cima mais afastado, à esquerda."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "Essa linha roda como a perna de um compasso, por cima dos quadrados, até "
                        "ao prolongamento da base, e o arco fixa o vértice do rectângulo."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A figura está completa: o rectângulo de prata, traçado a vermelho; "
                        "comprimento/largura = 1 + √2.")}},
    // 23
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Os números metálicos"),
     {QT_TRANSLATE_NOOP(
         "lumedra::golden::Constructions",
         "A figura está completa: os gráficos de y = x² − kx − 1, de k = 1 a 4, com os zeros "
         "positivos, os números metálicos, marcados na cor de cada gráfico.")}},
    // 24
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "As equações x² − x − p = 0"),
     {QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A figura está completa: os gráficos de y = x² − x − p, de p = 1 a 4, com "
                        "os zeros positivos marcados na cor de cada gráfico; o primeiro é φ.")}},
    // 25
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Figuras de ouro"),
     {QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "O rectângulo de ouro ABCD, a azul, em pé, com A em baixo, à esquerda."),
      QT_TRANSLATE_NOOP(
          "lumedra::golden::Constructions",
          "Os arcos de raio AD com centros em A e em B cortam-se em P, marcado a vermelho."),
      QT_TRANSLATE_NOOP(
          "lumedra::golden::Constructions",
          "O triângulo de ouro ABP, a vermelho, de ângulos 36°, 72° e 72°; AP/AB = φ."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "O ecrã limpa-se e fica um rectângulo ABCD de 13 por 8, quase de ouro."),
      QT_TRANSLATE_NOOP(
          "lumedra::golden::Constructions",
          "Os arcos de raio AD com centros em A e em B cortam-se em P, marcado a vermelho."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "O triângulo obtusângulo de ouro ABP, a vermelho, de ângulos perto de 36°, "
                        "36° e 108°; AB/AP ≈ φ."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "O ecrã limpa-se e fica de novo o rectângulo de 13 por 8."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "O losango de ouro PQRS, a vermelho, com os vértices nos pontos médios dos "
                        "lados; PR/SQ ≈ φ."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A figura está completa: a elipse de ouro, a vermelho, inscrita no "
                        "rectângulo de 13 por 8, com os eixos quase na razão φ.")}},
    // 26
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Espiral logarítmica de ouro"),
     {QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "Um rectângulo de ouro azul, de traço grosso, dividido a ponteado em "
                        "quadrados, e as duas diagonais verdes, a ponteado, perpendiculares."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A figura está completa: a espiral logarítmica de ouro, a vermelho, "
                        "enrola-se até ao ponto onde se cortam as diagonais verdes.")}},
    // 27
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Espiral de quartos de circunferência"),
     {QT_TRANSLATE_NOOP(
         "lumedra::golden::Constructions",
         "A figura está completa: um rectângulo de ouro azul dividido em seis quadrados e, a "
         "vermelho, a espiral de seis quartos de circunferência, um em cada quadrado.")}},
    // 28
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Triângulo de ouro e espiral «falsa»"),
     {QT_TRANSLATE_NOOP(
          "lumedra::golden::Constructions",
          "O triângulo de ouro ABC, a azul, com 36° em C, e o segmento BD, com D em AC e BD = BA."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "O segmento AE, com E em BD e AE = AD, corta outro gnómon e deixa um "
                        "triângulo de ouro φ vezes menor."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "O segmento DF, com F em AE e DF = DE, faz o mesmo no triângulo seguinte."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "O segmento EG, com G em DF e EG = EF."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A figura está completa: o quinto corte, FH, e a espiral «falsa» vermelha, "
                        "feita de arcos de circunferência, de C por B, A, D, E, F e G até H.")}},
    // 29
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                       "O pentágono regular e os triângulos de ouro"),
     {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "O pentágono regular, a azul."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "As duas diagonais que partem do vértice de cima."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "O triângulo de ouro entre as duas diagonais fica amarelo, e os dois "
                        "obtusângulos de ouro ao seu lado ficam verdes."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "O ecrã limpa-se: o pentágono com as suas cinco diagonais, que formam uma "
                        "estrela de cinco pontas."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "O pentágono do meio e as cinco pontas da estrela ficam amarelos; os cinco "
                        "triângulos entre a estrela e o pentágono ficam brancos."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "Nomeiam-se A, o vértice de cima, D e B, onde a diagonal horizontal corta "
                        "as que descem de A, e C e E, vértices da direita."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A figura está completa: a estrela azul sozinha, com uma estrela verde de "
                        "pernas para o ar dentro dela e, dentro desta, uma vermelha.")}},
    // 30
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "O decágono regular"),
     {QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A figura está completa: um decágono regular azul e os dez raios, que o "
                        "dividem em dez triângulos de ouro; o de cima está pintado de amarelo.")}},
    // 31
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "O octógono e o número de Córdova"),
     {QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A figura está completa: um octógono regular de centro O, com o lado AB a "
                        "vermelho e o raio OA a verde; OA/AB é o número de Córdova.")}},
    // 32
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Rectângulo de Córdova"),
     {QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "Uma circunferência azul de centro O, com os dois eixos; A, em cima, e B, "
                        "à direita, limitam o primeiro quadrante, AOB."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A bissectriz do quadrante AOB corta a circunferência em P."),
      QT_TRANSLATE_NOOP(
          "lumedra::golden::Constructions",
          "O segmento AP, a vermelho, lado do octógono regular inscrito na circunferência."),
      QT_TRANSLATE_NOOP(
          "lumedra::golden::Constructions",
          "A tangente à circunferência em A e, transportado para ela, o segmento AP, a vermelho."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A figura está completa: o rectângulo de Córdova, a amarelo, de lados OA, "
                        "a azul, e AP, a vermelho; OA/AP = 1,3066…")}},
    // 33
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "O número de Córdova num eixo"),
     {QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A circunferência azul de centro na origem e raio √2, com os eixos e as "
                        "marcas 0, 1 e 2."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A bissectriz do primeiro quadrante corta a circunferência em P."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A bissectriz do primeiro octante, a 22,5° do eixo dos xx, corta-a em Q."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A figura está completa: a perpendicular ao eixo dos xx tirada por Q "
                        "corta-o no ponto vermelho, o número de Córdova, 1,3066…")}},
    // 34
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Rectângulos de prata no octógono"),
     {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "O octógono regular, a azul."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "Um rectângulo de prata, deitado entre duas diagonais paralelas, a amarelo "
                        "com contorno vermelho."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "O ecrã limpa-se: o octógono com outro rectângulo de prata, em pé."),
      QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                        "A figura está completa: o octógono com um raio R, a verde, e um lado L, a "
                        "vermelho; R/L é o número de Córdova.")}},
    // 35
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Octaedro inscrito num cubo"),
     {QT_TRANSLATE_NOOP(
         "lumedra::golden::Constructions",
         "A figura está completa: um cubo em perspectiva cavaleira e o octaedro com os vértices "
         "nos centros das suas faces; as arestas estão na razão √2, e não φ.")}},
    // 36
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Uma função de grau 4"),
     {QT_TRANSLATE_NOOP(
         "lumedra::golden::Constructions",
         "A figura está completa: a quártica f(x) = x⁴ − 2x³ − 12x², a azul, e a recta vermelha "
         "dos seus pontos de inflexão, que a corta em P, Q, R e S; QR/PQ = φ.")}},
    // 37
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Seno, co-seno, tangente e co-secante"),
     {QT_TRANSLATE_NOOP(
         "lumedra::golden::Constructions",
         "A figura está completa: seno a verde, co-seno a azul, tangente a vermelho e co-secante a "
         "ciano; onde co-seno e tangente se cortam, o seno vale 0,618 e a co-secante 1,618.")}},
    // 38
    {QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Seno, co-seno, secante e co-tangente"),
     {QT_TRANSLATE_NOOP(
         "lumedra::golden::Constructions",
         "A figura está completa: seno a verde, co-seno a azul, secante a ciano e co-tangente a "
         "vermelho; onde seno e co-tangente se cortam, o co-seno vale 0,618 e a secante 1,618.")}},
};
// Keeps the table's length tied to the page's 38 constructions. Adding or dropping an entry
// without updating this count, and the 35–38 group that ends at the last construction, stops the
// build rather than leaving a button with no text.
static_assert(std::size(kTexts) == 38, "one entry a construction of the page");

// The groups of the "Construções" menu, as the page's buttons run.
const ConstructionGroup kGroups[] = {
    {1, 4, QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Média e extrema razão")},
    {5, 8, QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Quadrado, pentágono e triângulos")},
    {9, 12,
     QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Círculos, segmentos e circunferências")},
    {13, 16,
     QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "O segmento áureo com régua e compasso")},
    {17, 18,
     QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                       "O rectângulo de ouro a partir de um quadrado")},
    {19, 19,
     QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                       "Circunferências tangentes e rectângulos de ouro")},
    {20, 24,
     QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                       "Gráficos de funções e números metálicos")},
    {25, 27, QT_TRANSLATE_NOOP("lumedra::golden::Constructions", "Figuras de ouro e espirais")},
    {28, 30,
     QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                       "Triângulos de ouro, pentágono e decágono")},
    {31, 34,
     QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                       "O octógono: números de Córdova e de prata")},
    {35, 38,
     QT_TRANSLATE_NOOP("lumedra::golden::Constructions",
                       "Octaedro, quártica e gráficos trigonométricos")},
};

// Maps a 1-based construction number to its table entry. It returns nullptr for any number outside
// 1..38, so every public lookup below funnels its range check through here.
const ConstructionText* textOf(int n)
{
    // The size is cast to int so the comparison with the signed n stays signed; otherwise a
    // negative n would be converted to a huge unsigned value. For example, n = 0 or n = 39 fails
    // here, while n = 1 and n = 38 pass.
    if (n < 1 || n > int(std::size(kTexts)))
        return nullptr;
    // Converts the 1-based number to a 0-based index. For example, n = 19 yields &kTexts[18], the
    // entry with twelve stops. The pointer refers to static storage and stays valid for the whole
    // run.
    return &kTexts[n - 1];
}

// The single place where stored source text becomes a displayed string. Titles, group headings and
// stop sentences all go through it, so they share one translation context.
QString translated(const char* text)
{
    // QCoreApplication::translate returns the installed translator's text for this context and
    // source string, or the source text itself when none is found. With no translation loaded the
    // Portuguese literal is shown. A translation is only found if kConstructionTextsContext
    // matches the context the literals were marked with in QT_TRANSLATE_NOOP.
    return QCoreApplication::translate(kConstructionTextsContext, text);
}

} // namespace

// Menu or page title for construction n in the current language.
QString constructionTitle(int n)
{
    // textOf performs the 1..38 range check, so no separate check is needed here.
    const ConstructionText* text = textOf(n);
    // An out-of-range n yields a null, empty QString instead of failing, so a caller can test
    // isEmpty() to detect a number with no construction.
    return text ? translated(text->title) : QString();
}

// Menu groups in button order, eleven of them. Each entry's two numbers give the first and last
// construction of a run. The runs follow one another without gaps from 1 to 38, and construction
// 19 forms a run by itself as 19, 19. Headings are left untranslated here;
// constructionGroupHeading translates them.
std::span<const ConstructionGroup> constructionGroups()
{
    // The array converts implicitly to a span over static storage, so the span never dangles and
    // no copy is made. The span's length follows the array's initialiser count automatically.
    return kGroups;
}

// Translated heading of one group, normally an element taken from constructionGroups(). The group
// is only read for its heading text.
QString constructionGroupHeading(const ConstructionGroup& group)
{
    // Uses the same translated() lookup as titles and stop sentences, so a heading appears in the
    // installed language or, failing that, in Portuguese.
    return translated(group.heading);
}

// Number of stops construction n has, meaning the number of leading non-null sentences in its
// entry. For example, construction 4 gives 2, construction 23 gives 1 and construction 19 gives
// 12. An out-of-range n gives 0, which also makes stopDescription reject every k for that n.
int constructionStops(int n)
{
    // The range check on n happens inside textOf.
    const ConstructionText* text = textOf(n);
    // A number with no construction reports zero stops rather than failing, so callers can use the
    // result directly as a loop bound.
    if (!text)
        return 0;
    // Counting starts at zero and advances past each filled place until the first null one.
    int stops = 0;
    // The bound test comes first, and short-circuit evaluation depends on that order. For
    // construction 19 every place is filled, so the loop ends when stops reaches 12, before
    // stops[12], which is past the array, is ever read. The index is cast to size_t to match
    // std::array's index type. Because counting stops at the first null, a null placed between two
    // sentences would hide every sentence after it.
    while (stops < kMostStops && text->stops[size_t(stops)])
        ++stops;
    // The result is always between 0 and kMostStops inclusive.
    return stops;
}

// Translated sentence for stop k of construction n, with k counting from 1 as the gates are
// passed. For example, n = 1 and k = 3 selects stops[2], the finished-figure sentence of that
// construction. For every construction, k equal to constructionStops(n) is its last stop.
QString stopDescription(int n, int k)
{
    // One test rejects both a bad n and a bad k. For a bad n, constructionStops returns 0, so any
    // k ≥ 1 exceeds it. For n = 4, k = 3 exceeds the count of 2. Every rejected pair returns an
    // empty QString.
    if (k < 1 || k > constructionStops(n))
        return {};
    // Reaching this line means n is valid, so textOf(n) cannot be null. k − 1 is below the counted
    // stops, so the place read always holds a sentence and never a null.
    return translated(textOf(n)->stops[size_t(k - 1)]);
}

// Progress label shown with a stop, such as "paragem 2 de 5" for k = 2 and stops = 5. The two
// numbers are used as given, without checking that k lies within 1..stops.
QString stopCounter(int k, int stops)
{
    // The format string is translated as a whole, so a translation can reorder the markers. The
    // first arg call fills %1 with k and the second fills %2 with stops. This call names its
    // context as a literal instead of going through translated(), so it finds a translation only
    // if that literal matches the context under which this string was extracted.
    return QCoreApplication::translate("lumedra::golden::Constructions", "paragem %1 de %2")
        .arg(k)
        .arg(stops);
}

} // namespace lumedra::golden
