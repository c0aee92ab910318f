// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "app/cli.h"

#include "app/startup.h"
#include "canvas/step_runner.h"
#include "fibonacci/form3.h"
#include "files/output_file.h"
#include "golden/form1.h"

#include <QApplication>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QImage>
#include <QRegularExpression>

#include <limits>
#include <optional>

namespace lumedra::app {

namespace {

// Filled by renderCommand from the arguments, then handed to render; by then figure and output are
// both non-empty.
struct RenderRequest {
    QString figure;
    QString output;
    int gate = 0;  // 0: pass every gate
    int scale = 1; // device pixels of the picture for each pixel of the canvas
};

// What a figure renders to, or the one-line reason it cannot be rendered.
struct Rendered {
    // Null when error is set; callers test error, not the image.
    QImage image;
    QString error;
};

// Sets up the page's step runner before the click that runs construction n. With a gate asked,
// reaching fewer gates is an error: a construction with 3 stops and --gate 5 reports 3 stops and
// no stop 5, and one with none says --gate does not apply.
Rendered renderGolden(int n, int gate, double scale)
{
    if (n < 1 || n > golden::kConstructions)
        return {{}, QStringLiteral("não há construção %1 (1 a 38)").arg(n)};

    golden::Form1 page(StepRunner::Speed::Instant, scale);
    StepRunner& runner = page.runner();
    runner.setAutoContinue(true);
    runner.setStopAtGate(gate);
    page.show();
    page.Command9_Click(n);
    // A gate of 0 skips this check.
    if (gate > 0 && runner.gatesReached() < gate) {
        const int stops = runner.gatesReached();
        if (stops == 0)
            return {
                {},
                QStringLiteral("a construção %1 não tem paragens; --gate não se aplica").arg(n)};
        return {{},
                QStringLiteral("a construção %1 tem %2 %3; não há paragem %4")
                    .arg(n)
                    .arg(stops)
                    .arg(stops == 1 ? QStringLiteral("paragem") : QStringLiteral("paragens"))
                    .arg(gate)};
    }
    return {page.finalSnapshot(), {}};
}

// The rabbits' table after month M's animation ended (1: as the page loads, 6: June), with
// the lines to the young.
Rendered renderRabbits(int month, int gate, double scale)
{
    if (month < 1 || month > fibonacci::Form3::kMonths)
        return {{}, QStringLiteral("não há mês %1 (1 a 6)").arg(month)};
    // Any gate is refused for the rabbits, before a page is built.
    if (gate > 0)
        return {{}, QStringLiteral("os coelhos não têm paragens; --gate não se aplica")};

    fibonacci::Form3 page(StepRunner::Speed::Instant, scale);
    page.show();
    // The months before the asked one are played in turn: month 3 clicks months 1 and 2, and month
    // 1 clicks none and gives the table as the page loads.
    for (int i = 1; i < month; ++i) {
        page.Botao_Click(i);
        // The month's segments follow one another through the page's timers.
        const QDeadlineTimer deadline(10000);
        // Each month gets 10000 ms; WaitForMoreEvents blocks until an event comes, so the wait
        // does not spin.
        while (page.rabbitsBusy() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // If the page is still busy after the deadline, the error names i + 1, the month that
        // click leads to.
        if (page.rabbitsBusy())
            return {{}, QStringLiteral("o mês %1 não terminou").arg(i + 1)};
    }
    return {page.finalSnapshot(), {}};
}

// A figure of the "Dominós", "Ilusões" or "Diversos" tab: a fresh page, its tab selected, its
// button pressed, as a reader reaches it.
Rendered renderFibonacciFigure(const QString& kind, int n, int gate, double scale)
{
    // name is the kind captured by the pattern, tab goes to selectTab, count bounds n, and click
    // is the Form3 member pressed with n; misc and word share tab 3.
    struct Kind {
        const char* name;
        int tab;
        int count;
        void (fibonacci::Form3::*click)(int);
    };
    static const Kind kKinds[] = {
        {"domino", 1, 5, &fibonacci::Form3::Domino_Click},
        {"illusion", 2, 6, &fibonacci::Form3::BotaoI_Click},
        {"misc", 3, 8, &fibonacci::Form3::BotaoD_Click},
        {"word", 3, 6, &fibonacci::Form3::FW_Click},
    };
    for (const Kind& k : kKinds) {
        if (kind != QLatin1String(k.name))
            continue;
        // The range is checked before the gate, so "misc/9 --gate 1" reports the range.
        if (n < 1 || n > k.count)
            return {{},
                    QStringLiteral("não há figura %1/%2 (1 a %3)").arg(kind).arg(n).arg(k.count)};
        if (gate > 0)
            return {{},
                    QStringLiteral("as figuras de Fibonacci não têm paragens; --gate não se "
                                   "aplica")};
        fibonacci::Form3 page(StepRunner::Speed::Instant, scale);
        page.show();
        page.selectTab(k.tab);
        (page.*k.click)(n);
        return {page.finalSnapshot(), {}};
    }
    // Reached only for a kind missing from the table, which the pattern in render does not let
    // through.
    return {};
}

Rendered render(const RenderRequest& request)
{
    // Built once. At most three digits keeps toInt far from overflow: "golden/007" gives 7,
    // "golden/039" matches and is refused by the range check, and "golden/1000" matches neither
    // pattern and is an unknown figure.
    static const QRegularExpression golden(QStringLiteral("^golden/(\\d{1,3})$"));
    static const QRegularExpression fibonacci(
        QStringLiteral("^fibonacci/(rabbits|domino|illusion|misc|word)/(\\d{1,3})$"));
    if (const auto m = golden.match(request.figure); m.hasMatch())
        return renderGolden(m.captured(1).toInt(), request.gate, request.scale);
    if (const auto m = fibonacci.match(request.figure); m.hasMatch()) {
        // The rabbits take no tab or click from the table, so they go their own way.
        if (m.captured(1) == QLatin1String("rabbits"))
            return renderRabbits(m.captured(2).toInt(), request.gate, request.scale);
        return renderFibonacciFigure(m.captured(1), m.captured(2).toInt(), request.gate,
                                     request.scale);
    }
    return {{},
            QStringLiteral("figura desconhecida: %1 (lumedra --help mostra as figuras)")
                .arg(request.figure)};
}

} // namespace

int renderCommand(const QStringList& args)
{
    RenderRequest request;
    QStringList given; // each option once: a second -o would silently win over the first
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("-o") || a == QLatin1String("--gate") ||
            a == QLatin1String("--scale")) {
            // An option given as the last argument has no value.
            if (i + 1 >= args.size()) {
                printError(QStringLiteral("render: falta o valor de %1").arg(a));
                return 2;
            }
            if (given.contains(a)) {
                printError(QStringLiteral("render: a opção %1 foi dada mais de uma vez").arg(a));
                return 2;
            }
            given << a;
            // The value is taken whatever it looks like: "-o --gate" sets the output to "--gate".
            const QString value = args[++i];
            if (a == QLatin1String("-o")) {
                request.output = value;
            } else if (a == QLatin1String("--scale")) {
                bool ok = false;
                // toInt fails on text, fractions and overflow; 0 and 9 parse but fail the range.
                request.scale = value.toInt(&ok);
                if (!ok || request.scale < 1 || request.scale > 8) {
                    printError(QStringLiteral("render: --scale quer um número inteiro de 1 a 8, "
                                              "não %1")
                                   .arg(value));
                    return 2;
                }
            } else {
                bool ok = false;
                request.gate = value.toInt(&ok);
                // Tells overflow from other text: "99999999999" matches the integer pattern but
                // fails toInt, so it is out of range; "2.5" or "x" fail both and, like "0" or
                // "-3", get the positive-integer message.
                static const QRegularExpression integer(QStringLiteral("^[+-]?\\d+$"));
                if (!ok && integer.match(value).hasMatch()) {
                    printError(QStringLiteral("render: --gate %1 está fora do intervalo "
                                              "(1 a %2)")
                                   .arg(value)
                                   .arg(std::numeric_limits<int>::max()));
                    return 2;
                }
                if (!ok || request.gate < 1) {
                    printError(QStringLiteral("render: --gate quer um número inteiro positivo, "
                                              "não %1")
                                   .arg(value));
                    return 2;
                }
            }
        } else if (a.startsWith(QLatin1Char('-'))) {
            // Checked after the known options, so every other argument beginning with "-", "-"
            // alone included, is refused.
            printError(QStringLiteral("render: opção desconhecida: %1").arg(a));
            return 2;
        } else if (request.figure.isEmpty()) {
            // The first plain argument is the figure; any second one is an error.
            request.figure = a;
        } else {
            printError(QStringLiteral("render: argumento a mais: %1").arg(a));
            return 2;
        }
    }
    if (request.figure.isEmpty()) {
        printError(QStringLiteral("render: falta a figura (por exemplo golden/1)"));
        return 2;
    }
    if (request.output.isEmpty()) {
        printError(QStringLiteral("render: falta -o FICHEIRO.png"));
        return 2;
    }

    // Runs only after the arguments are valid, on the QApplication that runCommandLine built for
    // render.
    setUpApplication(*qApp);
    const Rendered rendered = render(request);
    // Render faults, such as an unfinished month, exit with 2 like usage faults; failures to
    // encode or save exit with 1.
    if (!rendered.error.isEmpty()) {
        printError(QStringLiteral("render: %1").arg(rendered.error));
        return 2;
    }
    // The picture is made in memory, then saved whole or not at all: a failed write leaves an
    // existing file as it was. A pipe or a device is written into, "-" is the standard output.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QString reason;
    // A null image, or one the PNG writer refuses, gets its own reason and skips writing, so the
    // output is not touched.
    if (!rendered.image.save(&buffer, "PNG")) {
        reason = QStringLiteral("a imagem não pôde ser codificada em PNG");
    } else if (writeOutput(request.output, png, &reason)) {
        return 0;
    }
    printError(
        QStringLiteral("render: não foi possível gravar %1: %2").arg(request.output, reason));
    return 1;
}

} // namespace lumedra::app
