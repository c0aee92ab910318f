// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "app/cli.h"

#include "equation/cls_equation.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace lumedra::app {

// `lumedra eval FORMULA [NAME=VALUE ...]`: sets the formula and the variables, reads Solution
// and prints it with 17 significant digits. An interpreter error prints "erro N: DESCRIPTION"
// on stderr and gives exit status 1.
int evalCommand(const QStringList& args)
{
    if (args.isEmpty()) {
        printError(QStringLiteral("falta a fórmula: lumedra eval FÓRMULA [NOME=VALOR ...]"));
        return 2;
    }
    std::vector<std::pair<std::string, double>> variables;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        const qsizetype equals = arg.indexOf(QLatin1Char('='));
        bool ok = false;
        const double value = equals > 0 ? arg.mid(equals + 1).toDouble(&ok) : 0.0;
        if (!ok || !std::isfinite(value)) {
            printError(
                QStringLiteral("variável inválida: %1 (escreve-se NOME=VALOR, por exemplo t=2)")
                    .arg(arg));
            return 2;
        }
        variables.emplace_back(arg.left(equals).toStdString(), value);
    }

    clsEquation equation;
    try {
        equation.Equation(args.first().toStdString());
        for (const auto& [name, value] : variables)
            equation.Var(name, value);
        const double solution = equation.Solution();
        std::printf("%.17g\n", solution);
        return 0;
    } catch (const EquationError& error) {
        std::fprintf(stderr, "erro %d: %s\n", error.number(),
                     QString::fromStdString(error.description()).toLocal8Bit().constData());
        return 1;
    }
}

} // namespace lumedra::app
