// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "reference_evaluator.h"

#include "equation/cls_equation.h"
#include "equation/compiled_formula.h"
#include "equation/tokenized_formula.h"
#include "equation/variable_table.h"

#include <QTest>

#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <string>

using namespace lumedra;
using test::Outcome;

namespace {

using Variables = std::map<std::string, double>;

// Used for the "inf" and "-inf" variable values and for the infinite entries in the generator's
// value table.
constexpr double kInf = std::numeric_limits<double>::infinity();
// Rows compare against this constant, so the overflow number is never written out as a literal in
// the tables.
constexpr int kOverflow = EquationError::kOverflow;

// What clsEquation gives for a formula and variables, read as a caller does.
Outcome interpreterOutcome(const std::string& formula, const Variables& variables)
{
    // A new instance for each call, so no formula, variable or cached result from an earlier
    // formula can reach this one. The formula is set before the variables, and the caller reads
    // nothing until Solution.
    clsEquation equation;
    equation.Equation(formula);
    for (const auto& [name, value] : variables)
        equation.Var(name, value);
    Outcome outcome;
    // Solution raises EquationError for real errors. A domain error is not raised: Solution
    // returns normally and DomainError is set, so the returned value (1000 in the rows below) is
    // kept in outcome.value.
    try {
        outcome.value = equation.Solution();
        if (equation.DomainError())
            outcome.kind = Outcome::Kind::DomainError;
    } catch (const EquationError& error) {
        outcome.kind = Outcome::Kind::Error;
        outcome.error = error.number();
        outcome.description = error.description();
        // An error from any other source gets a description that cannot equal the reference's, so
        // a wrong source shows up as a disagreement rather than passing silently.
        if (error.source() != "Interpretador")
            outcome.description = "wrong source " + error.source();
    }
    return outcome;
}

// The reference keys variables by lower-case name, so names are folded the same way here. If two
// names fold to the same key, the one later in map order wins: "X" sorts before "x", so x's value
// is kept.
Variables lowerCaseKeys(const Variables& variables)
{
    Variables lower;
    for (const auto& [name, value] : variables)
        lower[VariableTable::fold(name)] = value;
    return lower;
}

// Builds the text for failure messages only. Seventeen significant digits are enough to tell any
// two different doubles apart in print.
QString describe(const Outcome& o)
{
    switch (o.kind) {
    case Outcome::Kind::Value: return QString::number(o.value, 'g', 17);
    case Outcome::Kind::DomainError: return QStringLiteral("domain error");
    case Outcome::Kind::Error: break;
    }
    return QStringLiteral("error %1: %2").arg(o.error).arg(QString::fromStdString(o.description));
}

// Bit-exact outcome equality. Values compare by bit pattern, so 0.0 and -0.0 differ and a NaN
// matches only a NaN with the same bits. Two domain errors are equal whatever their values. Raised
// errors need both the number and the description to match.
bool same(const Outcome& a, const Outcome& b)
{
    if (a.kind != b.kind)
        return false;
    if (a.kind == Outcome::Kind::Value)
        return std::bit_cast<uint64_t>(a.value) == std::bit_cast<uint64_t>(b.value);
    // Reached only when both kinds are the same and are not Value, so a domain error needs nothing
    // more to match.
    return a.kind == Outcome::Kind::DomainError ||
           (a.error == b.error && a.description == b.description);
}

// Evaluates the formula with the reference reduction, and with the interpreter's evaluator both
// ways (its reduction on numbers and its tree), and checks that all three agree with the
// interpreter to the bit. Gives what the interpreter gave in outcome, and whether the tree gave
// the value by itself in treeDecided.
// Returns a description of any disagreement, or an empty text.
QString disagreement(const std::string& formula, const Variables& variables, Outcome& outcome,
                     bool* treeDecided = nullptr)
{
    // Filled first, so the caller gets the interpreter's outcome even when the function returns
    // early below.
    outcome = interpreterOutcome(formula, variables);
    const QString quoted = QStringLiteral("\"%1\"").arg(QString::fromStdString(formula));
    TokenizedFormula tokens;
    try {
        // Split from the folded text, so the reference, the reduction and the tree see the same
        // lower-case names as the keys made by lowerCaseKeys.
        tokens = TokenizedFormula::tokenize(VariableTable::fold(formula));
    } catch (const EquationError& error) {
        // Only the split failed: the interpreter must have raised the same.
        if (outcome.kind != Outcome::Kind::Error || outcome.error != error.number())
            return quoted + QStringLiteral(": the split raised %1, the interpreter gave %2")
                                .arg(error.number())
                                .arg(describe(outcome));
        // With no tokens there is nothing for the other evaluators to run. Only the error number
        // has been checked against the interpreter here, not the description.
        return {};
    }
    const Outcome reference =
        test::referenceEvaluate(tokens.tokens(), tokens.evalOrder(), lowerCaseKeys(variables));

    // Filled with the names as the caller spelled them, unlike the folded map given to the
    // reference.
    VariableTable table;
    for (const auto& [name, value] : variables)
        table.set(name, value);
    // The tree and the reduction below share this table. The random source is only there because
    // reduce takes one, as the generated formulas never draw random numbers.
    CompiledFormula tree(tokens);
    RandomSource random;
    Outcome slotOutcome;
    try {
        // An empty optional stands for a domain error. A raised error becomes an Error outcome
        // with value 0, in the same form as the reference's.
        const std::optional<double> v = tree.reduce(table, random);
        slotOutcome.kind = v ? Outcome::Kind::Value : Outcome::Kind::DomainError;
        slotOutcome.value = v.value_or(0);
    } catch (const EquationError& error) {
        slotOutcome = Outcome{Outcome::Kind::Error, 0, error.number(), error.description()};
    }
    // A non-finite result means the tree left the formula undecided, and its value is then
    // excluded from the comparison. Only finite results count towards treeDecided.
    const double treeValue = tree.run(table);
    if (treeDecided != nullptr)
        *treeDecided = std::isfinite(treeValue);

    // The interpreter shows 1000 for a domain error, while the reference's domain error carries no
    // meaningful value. same() ignores the value for that kind anyway.
    Outcome expected = reference;
    if (expected.kind == Outcome::Kind::DomainError)
        expected.value = 1000;
    // Three checks: the reduction must match the reference, and the interpreter must match the
    // reference. A finite tree value must match the reference as a Value, so a tree that gives a
    // number where the reference raised or hit a domain error is reported.
    if (same(reference, slotOutcome) && same(expected, outcome) &&
        (!std::isfinite(treeValue) ||
         same(reference, Outcome{Outcome::Kind::Value, treeValue, 0, {}})))
        return {};
    return quoted + QStringLiteral(": reference %1, reduction %2, tree %3, interpreter %4")
                        .arg(describe(reference), describe(slotOutcome),
                             QString::number(treeValue, 'g', 17), describe(outcome));
}

// "name=value name=value ...", with inf, -inf and nan as values too.
Variables parseVariables(const QString& text)
{
    Variables vars;
    // Empty text gives no variables. Each pair is split at its first '=', and names keep their
    // case.
    for (const QString& pair : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString name = pair.section(QLatin1Char('='), 0, 0);
        const QString value = pair.section(QLatin1Char('='), 1);
        vars[name.toStdString()] = value == "inf"    ? kInf
                                   : value == "-inf" ? -kInf
                                   : value == "nan"  ? std::numeric_limits<double>::quiet_NaN()
                                                     : value.toDouble();
    }
    return vars;
}

std::string nested(int depth, const std::string& inside)
{
    // The result is 2*depth plus the inside's length; for example, nested(2, "1") is "((1))".
    return std::string(depth, '(') + inside + std::string(depth, ')');
}

// "1+1+...+1", n characters long (n odd).
std::string longSum(int characters)
{
    // Each "+1" adds two characters, so an odd length is reached exactly and an even one falls one
    // short. longSum(32767) holds 16384 ones and evaluates to 16384.
    std::string s = "1";
    while (static_cast<int>(s.size()) + 2 <= characters)
        s += "+1";
    return s;
}

// Random formulas, mostly well formed, over the whole language except random numbers, with
// values that reach every fault and domain edge.
class FormulaGenerator {
public:
    // A fixed seed makes the same formulas come out on every run, so a failure can be reproduced
    // from its quoted formula.
    explicit FormulaGenerator(uint32_t seed) : m_rng(seed) {}

    std::string formula()
    {
        std::string f = expression(0);
        // About one formula in four gets between one and three random edits.
        const int mutations = pick(4) == 0 ? 1 + pick(3) : 0; // now and then a broken formula
        // Stops once the formula is empty, because pick(0) would build a distribution over the
        // empty range 0..-1.
        for (int i = 0; i < mutations && !f.empty(); ++i) {
            // The position is always an existing character, so an insertion lands before it and
            // never at the end. The literal's 14 characters are indexed by pick(14), which never
            // reaches its terminating null.
            const size_t at = pick(static_cast<int>(f.size()));
            if (pick(2) == 0)
                f.erase(at, 1);
            else
                f.insert(at, 1, "()+-*/\\%^,. x2"[pick(14)]);
        }
        return f;
    }

    Variables variables()
    {
        // The values sit on the edges the error rows probe: 709 and 800 lie either side of the exp
        // overflow, 2147483647.5 rounds past 32 bits, and tiny, huge, infinite and NaN values
        // reach the overflow and domain paths.
        static const double kValues[] = {0,
                                         1,
                                         -1,
                                         2.5,
                                         -3,
                                         0.5,
                                         1e-7,
                                         1e200,
                                         -1e200,
                                         709,
                                         800,
                                         1e9,
                                         -0.25,
                                         2147483647.5,
                                         kInf,
                                         -kInf,
                                         std::numeric_limits<double>::quiet_NaN()};
        Variables v;
        // Each of x, y and z is left undefined one time in eight to reach the unknown-variable
        // error. The name w, which term can also produce, is never defined here.
        for (const char* name : {"x", "y", "z"}) {
            if (pick(8) != 0)
                v[name] = kValues[pick(std::size(kValues))];
        }
        return v;
    }

private:
    // Uniform in [0, n-1]; n must be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }

    std::string expression(int depth)
    {
        // " * -" and "^-" put a negation right after an operator, the case the rows show is
        // accepted after "*" and rejected after "^".
        static const char* const kOperators[] = {"+", "-", "*", "/", "\\", "%", "^", " * -", "^-"};
        std::string e = term(depth);
        // Zero to two more operator and term pairs follow the first term.
        const int more = pick(3);
        for (int i = 0; i < more; ++i)
            e += std::string(kOperators[pick(std::size(kOperators))]) + term(depth);
        return e;
    }

    std::string term(int depth)
    {
        static const char* const kNumbers[] = {"2",
                                               "0.5",
                                               "3.41",
                                               "0",
                                               "7.5",
                                               "1000",
                                               ".5",
                                               "5.",
                                               "1.2.3",
                                               "0.0000001",
                                               "6.5",
                                               "2147483648",
                                               "100000000000000000000"};
        static const char* const kFunctions[] = {
            "abs(",    "arctg(",   "atn(",     "cos(",       "exp(",      "fix(",
            "int(",    "log(",     "ln(",      "sgn(",       "sin(",      "sen(",
            "sqr(",    "tg(",      "tan(",     "min(",       "max(",      "mod(",
            "logn(",   "sec(",     "cosec(",   "cotan(",     "cotg(",     "arcsin(",
            "arcsen(", "arccos(",  "arcsec(",  "arccosec(",  "arccotg(",  "arccotan(",
            "sinh(",   "senh(",    "cosh(",    "tgh(",       "tanh(",     "sech(",
            "cosech(", "cotgh(",   "cotanh(",  "arcsinh(",   "arcsenh(",  "arccosh(",
            "arctgh(", "arctanh(", "arcsech(", "arccosech(", "arccotgh(", "arccotanh(",
            "log10(",  "log2(",    "graus(",   "rad(",       "mant(",     "foo("};
        // Past depth 4 only choices 0 to 2 (a number, a name or a constant) can come out, and none
        // of them recurses, so generation always ends.
        const int choice = depth > 4 ? pick(3) : pick(8);
        switch (choice) {
        case 0: return kNumbers[pick(std::size(kNumbers))];
        case 1: return std::string(1, "xyzw"[pick(4)]);
        case 2: return pick(2) ? "pi" : "e";
        case 3: return "-" + term(depth + 1);
        case 4: return "(" + expression(depth + 1) + ")";
        // Empty parentheses one time in six; otherwise a "2" glued to the next term, for the
        // product written without "*".
        case 5: return pick(6) == 0 ? "()" : "2" + term(depth + 1);
        default: {
            std::string call = kFunctions[pick(std::size(kFunctions))];
            // One call in eight has no argument, to reach error 1104. Otherwise pick(3)==0 (one in
            // three) allows 1 to 3 arguments, else pick(1) is 0 and there is exactly one.
            const int arguments = pick(8) == 0 ? 0 : 1 + pick(pick(3) == 0 ? 3 : 1);
            for (int a = 0; a < arguments; ++a)
                call += (a ? "," : "") + expression(depth + 1);
            return call + ")";
        }
        }
    }

    std::mt19937 m_rng;
};

} // namespace

// Each slot named X_data supplies the rows for the slot X; Qt Test runs the slots in declaration
// order.
class TestEquation : public QObject {
    Q_OBJECT

private slots:
    void values_data();
    void values();
    void errors_data();
    void errors();
    void tokens_data();
    void tokens();
    void freshInstance();
    void stateAfterChange_data();
    void stateAfterChange();
    void domainErrorAndRaisedErrorStates();
    void variablesIgnoreCase();
    void valuesAfterNamesChange();
    void randomNumbers_data();
    void randomNumbers();
    void treeMatchesReductionOnRandomFormulas();
};

void TestEquation::values_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("variables"); // name=value pairs, space separated
    QTest::addColumn<double>("expected");

    // Every row goes through disagreement, so besides the expected value each formula must also
    // agree with the reference to the bit.
    const auto row = [](const char* name, const QString& formula, const char* variables,
                        double expected) {
        QTest::newRow(name) << formula << QString::fromLatin1(variables) << expected;
    };
    // Priorities, left to right within one, negation below "^".
    row("product before sum", "1 + 2 * 3", "", 7);
    row("parentheses", "(1 + 2) * 3", "", 9);
    // Left to right: (2^3)^2 = 8^2 = 64, not 2^9.
    row("power left to right", "2^3^2", "", 64);
    row("negation after power", "-2^2", "", -4);
    row("division left to right", "8/2/2", "", 2);
    row("subtraction left to right", "8-2-1", "", 5);
    row("product before remainder", "7 % 3 * 2", "", 1);
    row("negation after operator", "2 * -3", "", -6);
    row("negation of parentheses", "-(2+1)", "", -3);
    // "\" and "%" round to even, truncate, keep the left operand's sign.
    row("quotient", "7\\2", "", 3);
    row("quotient negative", "-7\\2", "", -3);
    row("quotient 7.5 rounds up", "7.5\\2", "", 4);
    row("quotient 6.5 rounds down", "6.5\\2", "", 3);
    row("remainder", "7%3", "", 1);
    row("remainder negative", "-7%3", "", -1);
    row("mod", "mod(7,3)", "", 1);
    // A tiny divisor leaves the division undone; the first slot gives the value.
    row("1/0 left undone", "1/0", "", 1);
    row("2+1/0", "2+1/0", "", 3);
    row("divisor at the limit", "1/0.000001", "", 1);
    // Numbers, names, products without "*".
    row("decimal", "3.41", "", 3.41);
    row("leading point", ".5", "", 0.5);
    row("trailing point", "5.", "", 5);
    row("digits across a space", "2 5", "", 25);
    row("2x", "2x", "x=3", 6);
    row("2 x", "2 x", "x=3", 6);
    row("x y is xy", "x y", "xy=4", 4);
    row("2(x+1)", "2(x+1)", "x=2", 6);
    row("upper case formula", "SEN(X)", "x=0", 0);
    // Tokens show the decimal point as a comma (see "3,41" in tokens_data), so a name written with
    // a point is defined here as "a,b".
    row("name with a point", "a.b*2", "a,b=1.5", 3);
    // pi stays the short decimal even with a variable pi defined.
    row("pi is the short decimal", "pi", "pi=1", 3.14159265358979);
    row("e is the short decimal", "e", "", 2.718281828);
    // Parentheses and arguments.
    row("empty parentheses", "()", "", 0);
    row("parenthesised number", "(5)", "", 5);
    // The second parenthesis stays in its slot, so the value is the first one's.
    row("two parentheses, no product", "(2)(3)", "", 2);
    row("first of a list", "(1,2)", "", 1);
    row("min", "min(3,1)", "", 1);
    row("max", "max(3,1)", "", 3);
    row("middle argument stays", "min(1,2,3)", "", 1);
    row("middle argument then taken", "min(1,2,3)+10", "", 1);
    row("last argument of one-argument function", "sen(0,2)", "", 0);
    row("level below zero and back", "1)+(2", "", 1);
    // The function table as written.
    row("graus(pi)", "graus(pi)", "", 3.14159265358979 * 57.2957795131);
    row("rad(180)", "rad(180)", "", 180 * 0.01745329251995);
    row("mant positive", "mant(2.75)", "", 0.75);
    // The fractional part is measured from the floor: -1.25 - (-2) = 0.75.
    row("mant negative", "mant(-1.25)", "", 0.75);
    row("log10 is ln x / ln 10", "log10(1000)", "", std::log(1000.0) / std::log(10.0));
    row("fix", "fix(-2.5)", "", -2);
    row("int", "int(-2.5)", "", -3);
    row("sgn", "sgn(-3)", "", -1);
    row("arccos(0)", "arccos(0)", "", 2 * std::atan(1.0));
    row("arcsec(-1)", "arcsec(-1)", "", 4 * std::atan(1.0));
    row("tanh", "tgh(1)", "", (std::exp(1.0) - std::exp(-1.0)) / (std::exp(-1.0) + std::exp(1.0)));
    // The caller's formula.
    row("spiral at 0", "(3.41*exp(0.3*t))", "t=0", 3.41);
    row("spiral at 2", "(3.41*exp(0.3*t))", "t=2", 3.41 * std::exp(0.3 * 2));
    // Operators with a constant at the top, in the formula's order (zeros keep their sign: the
    // comparison with the reference is to the bit).
    row("scale and shift at the top", "1 - 2*exp(x)", "x=1", 1 - 2 * std::exp(1.0));
    // exp(0) - 1 is +0, and its negation is -0.0. The bit comparison with the reference tells this
    // apart from the +0.0 of the next row.
    row("shift then negation", "-(exp(x) - 1)", "x=0", -0.0);
    row("negation then shift", "-exp(x) + 1", "x=0", 0.0);
    row("two products at the top", "3*(5*exp(x))", "x=0.7", 3 * (5 * std::exp(0.7)));
    row("shift below a product", "2*(exp(x) + 1)", "x=0.5", 2 * (std::exp(0.5) + 1));
    row("product by zero at the top", "-(0*exp(x))", "x=1", -0.0);
    // Domain errors end the walk quietly: the value shown is 1000.
    row("sqr(-1)", "sqr(-1)", "", 1000);
    row("log(0)", "log(0)", "", 1000);
    row("ln(-1)", "ln(-1)", "", 1000);
    row("arcsin(1)", "arcsin(1)", "", 1000);
    row("logn(8,0)", "logn(8,0)", "", 1000);
    row("domain error before an overflow", "10^400 + sqr(-1)", "", 1000);
    row("division with no operand", "/5", "", 1000);
    // The 16-bit limits, just inside.
    row("4680 nested parentheses", QString::fromStdString(nested(4680, "1")), "", 1);
    row("32767 characters", QString::fromStdString(longSum(32767)), "", 16384);
}

void TestEquation::values()
{
    QFETCH(QString, formula);
    QFETCH(QString, variables);
    QFETCH(double, expected);

    const Variables vars = parseVariables(variables);
    Outcome outcome;
    const QString mismatch = disagreement(formula.toStdString(), vars, outcome);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QVERIFY2(outcome.kind != Outcome::Kind::Error, qPrintable(describe(outcome)));
    // The expected value is compared with QCOMPARE's floating-point rules. The bit-exact check is
    // the one against the reference inside disagreement.
    QCOMPARE(outcome.value, expected);
}

void TestEquation::errors_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("variables");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("description");

    const char* const none = "";
    // Descriptions are matched character for character, accents included, so these texts must stay
    // exactly as the interpreter writes them.
    const QString parentheses = QStringLiteral("Número de parênteses incorrecto.");
    const QString invalid = QStringLiteral("Expressão inválida");
    const QString overflow = QStringLiteral("Capacidade excedida");
    const QString byZero = QStringLiteral("Divisão por zero");
    const QString call = QStringLiteral("Chamada de procedimento ou argumento inválido");
    const auto row = [](const char* name, const QString& formula, const char* variables, int number,
                        const QString& description) {
        QTest::newRow(name) << formula << QString::fromLatin1(variables) << number << description;
    };
    // Numbers 1100 to 1104 cover the split and lookup errors. 11 (division by zero), 5 (invalid
    // call) and kOverflow come from the arithmetic.
    row("one ( too many", "((1)", none, 1100, parentheses);
    row("one ) too many", "(1))", none, 1100, parentheses);
    row("unknown function", "foo(1)", none, 1101, QStringLiteral("Função não definida: foo()"));
    row("a name before ( is a function", "x(2)", "x=1", 1101,
        QStringLiteral("Função não definida: x()"));
    row("unknown variable", "x", none, 1102, QStringLiteral("Variável não definida: x"));
    row("no argument", "sen()", none, 1104,
        QStringLiteral("Argumento inválido na expressão: sen()"));
    row("no argument before unknown", "foo()", none, 1104,
        QStringLiteral("Argumento inválido na expressão: foo()"));
    row("empty formula", "", none, 1103, invalid);
    row("power before the negation after it", "2^-1", none, 1103, invalid);
    row("double negation", "--1", none, 1103, invalid);
    row("two points", "1.2.3", none, 1103, invalid);
    row("missing left operand", "*3", none, 1103, invalid);
    // The divisor 0.3 rounds to 0, so this is a division by zero even though 0.3 is not tiny. The
    // same holds for 0.4 in the next two rows.
    row("divisor rounds to 0", "1\\0.3", none, 11, byZero);
    row("remainder by 0.4", "7%0.4", none, 11, byZero);
    row("mod by 0.3", "mod(7,0.3)", none, 11, byZero);
    row("cotg(0)", "cotg(0)", none, 11, byZero);
    row("cosec(0)", "cosec(0)", none, 11, byZero);
    row("cotgh of a tiny number", "cotgh(x)", "x=1e-20", 11, byZero);
    row("power overflow", "10^400", none, kOverflow, overflow);
    row("exp overflow", "exp(710)", none, kOverflow, overflow);
    row("tgh overflows on the way", "tgh(800)", none, kOverflow, overflow);
    row("product overflow", "2*x", "x=1e308", kOverflow, overflow);
    row("product overflow at the top", "2*exp(x)", "x=709.5", kOverflow, overflow);
    row("exp of -inf", "3*exp(x)", "x=-inf", kOverflow, overflow);
    row("number beyond the double", QStringLiteral("1") + QString(400, QLatin1Char('0')), none,
        kOverflow, overflow);
    // 2147483647.5 rounds to even, giving 2147483648, one past the largest 32-bit value.
    row("rounding beyond 32 bits", "2147483647.5\\1", none, kOverflow, overflow);
    // The quotient 2147483648 lies just outside the 32-bit range, though both operands fit.
    row("quotient beyond 32 bits", "-2147483648\\-1", none, kOverflow, overflow);
    // ln 1 / ln 1 is 0/0, which is reported as an overflow, not as a domain error.
    row("0/0 inside logn", "logn(1,1)", none, kOverflow, overflow);
    row("infinite variable", "x", "x=inf", kOverflow, overflow);
    row("infinite variable aside", "sen(1,x)", "x=inf", kOverflow, overflow);
    row("infinite variable left in a slot", "(2)(x)", "x=-inf", kOverflow, overflow);
    row("NaN variable", "atn(x)", "x=nan", kOverflow, overflow);
    row("overflow aside", "sen(1,10^400)", none, kOverflow, overflow);
    row("overflow in the middle argument", "min(1,10^400,2)", none, kOverflow, overflow);
    row("overflow in a second parenthesis", "(2)(x*x)", "x=1e200", kOverflow, overflow);
    row("overflow hidden by atan", "atn(x*x)", "x=1e200", kOverflow, overflow);
    row("overflow hidden by exp", "exp(-x*x)", "x=1e200", kOverflow, overflow);
    row("overflow hidden by a division", "1/(x*x)", "x=1e200", kOverflow, overflow);
    row("negative base, fractional exponent", "(-8)^(1/3)", none, 5, call);
    row("zero to a negative power", "0^(-1)", none, 5, call);
    row("ln of 0 inside arcsinh", "arcsinh(-1000000000)", none, 5, call);
    row("4681 nested parentheses", QString::fromStdString(nested(4681, "1")), none, kOverflow,
        overflow);
    row("32768 characters", QString::fromStdString(longSum(32767) + " "), none, kOverflow,
        overflow);
    // Each "2()" is three characters, so 10922 copies are 32766. If each copy gives four tokens
    // (2, an inserted *, ( and ), as with 2(1) in tokens_data), there are 43688 tokens.
    QString manyTokens; // under 32767 characters, over 32767 tokens
    for (int i = 0; i < 10922; ++i)
        manyTokens += QStringLiteral("2()");
    row("more than 32767 tokens", manyTokens, none, kOverflow, overflow);
}

void TestEquation::errors()
{
    QFETCH(QString, formula);
    QFETCH(QString, variables);
    QFETCH(int, number);
    QFETCH(QString, description);

    const Variables vars = parseVariables(variables);
    Outcome outcome;
    const QString mismatch = disagreement(formula.toStdString(), vars, outcome);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // Number and exact description are both checked, beyond the agreement already required by
    // disagreement.
    QVERIFY2(outcome.kind == Outcome::Kind::Error, qPrintable(describe(outcome)));
    QCOMPARE(outcome.error, number);
    QCOMPARE(QString::fromStdString(outcome.description), description);
}

void TestEquation::tokens_data()
{
    QTest::addColumn<QString>("formula");
    // In these rows tokens with a positive priority are listed by falling priority, with ties left
    // to right. Numbers, separators and anything at priority 0 or below are left out.
    QTest::addColumn<QString>("tokens");    // text:priority, "_" for the separator mark
    QTest::addColumn<QString>("evalOrder"); // positions

    // A paren adds 7 to the level. Inside exp( at 14, "*" is 14+3 = 17 and t is 14+6 = 20, so the
    // order starts at t (position 7), then "*" (6), then exp( and its ) (4 and 8).
    QTest::newRow("the spiral") << "(3.41*exp(0.3*t))"
                                << "(:7 3,41:0 *:10 exp(:14 0,3:0 *:17 t:20 ):14 ):7"
                                << "7 6 4 8 3 1 9";
    QTest::newRow("product after a number") << "2x"
                                            << "2:0 *:3 x:6"
                                            << "3 2";
    QTest::newRow("space inside a name") << "x y"
                                         << "xy:6"
                                         << "1";
    QTest::newRow("negation and subtraction") << "-1-x"
                                              << "~:4 1:0 -:1 x:6"
                                              << "4 1 3";
    QTest::newRow("negation after operator and comma")
        << "min(2*-1,-x)"
        << "min(:7 2:0 *:10 ~:11 1:0 _:0 ~:11 x:13 ):7"
        << "8 4 7 3 1 9";
    QTest::newRow("product before parenthesis") << "2(1)"
                                                << "2:0 *:3 (:7 1:0 ):7"
                                                << "3 5 2";
    QTest::newRow("function opener") << "x(2)"
                                     << "x(:7 2:0 ):7"
                                     << "1 3";
    // Tilde and unknown signs are dropped, and the digits join across the space, leaving a single
    // number and no positive priority.
    QTest::newRow("tilde and unknown signs skipped") << "1~2 $#"
                                                     << "12:0"
                                                     << "";
    QTest::newRow("upper case") << "SEN(X)"
                                << "sen(:7 x:13 ):7"
                                << "2 1 3";
    // The ")" takes the level below zero, and "+" gets -6, so nothing lands in the order.
    QTest::newRow("below level zero") << "1)+(2"
                                      << "1:0 ):0 +:-6 (:0 2:0"
                                      << "";
}

void TestEquation::tokens()
{
    QFETCH(QString, formula);
    QFETCH(QString, tokens);
    QFETCH(QString, evalOrder);

    clsEquation equation;
    equation.Equation(formula.toStdString());
    // Evaluation errors are ignored: rows such as "x(2)" fail when solved, but their tokens and
    // order are still built.
    try {
        equation.Solve();
    } catch (const EquationError&) {
    }
    QStringList got;
    for (const Token& t : equation.Tokens()) {
        // A separator is printed as "_" in place of its text.
        const QString text = t.kind() == TokenKind::Separator ? QStringLiteral("_")
                                                              : QString::fromStdString(t.text());
        got << QStringLiteral("%1:%2").arg(text).arg(t.priority());
    }
    QCOMPARE(got.join(QLatin1Char(' ')), tokens);
    QStringList order;
    for (const int p : equation.EvalOrder())
        order << QString::number(p);
    QCOMPARE(order.join(QLatin1Char(' ')), evalOrder);
}

void TestEquation::freshInstance()
{
    clsEquation equation;
    // A new instance counts as parsed and not stale, with an empty formula.
    QVERIFY(!equation.Stale());
    QVERIFY(equation.Parsed());
    QVERIFY(!equation.Graus());
    QCOMPARE(equation.Equation(), std::string());
    // Solution gives 0 without raising here, while an explicit Solve raises 1103. Solution still
    // gives 0 after that failed Solve.
    QCOMPARE(equation.Solution(), 0.0); // nothing to evaluate, nothing raised
    try {
        equation.Solve();
        QFAIL("Solve without a formula must fail");
    } catch (const EquationError& error) {
        QCOMPARE(error.number(), 1103);
        QCOMPARE(error.source(), std::string("Interpretador"));
    }
    QCOMPARE(equation.Solution(), 0.0);
}

void TestEquation::stateAfterChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("stale");
    QTest::addColumn<bool>("parsed");

    // Only a new formula clears Parsed. Every change to variables, or to Graus, marks the instance
    // stale, even removing a name that was never set.
    QTest::newRow("Equation") << "Equation" << true << false;
    QTest::newRow("Var") << "Var" << true << true;
    QTest::newRow("VarRemove of an unknown name") << "VarRemove" << true << true;
    QTest::newRow("VarClear") << "VarClear" << true << true;
    QTest::newRow("Graus to the same value") << "GrausSame" << false << true;
    QTest::newRow("Graus changed") << "GrausChanged" << true << true;
    QTest::newRow("reading a variable") << "VarGet" << false << true;
}

void TestEquation::stateAfterChange()
{
    QFETCH(QString, change);
    QFETCH(bool, stale);
    QFETCH(bool, parsed);

    clsEquation equation;
    equation.Equation("X*2");
    equation.Var("x", 1);
    QCOMPARE(equation.Solution(), 2.0);
    QVERIFY(!equation.Stale());
    QVERIFY(equation.Parsed());
    // An unchanged buffer address is taken as the sign that the tokens were not split again.
    const Token* tokensBefore = equation.Tokens().data();

    if (change == "Equation")
        equation.Equation("x*3");
    else if (change == "Var")
        equation.Var("x", 5);
    else if (change == "VarRemove")
        equation.VarRemove("nothing");
    else if (change == "VarClear")
        equation.VarClear();
    else if (change == "GrausSame")
        equation.Graus(false);
    else if (change == "GrausChanged")
        equation.Graus(true);
    else if (change == "VarGet")
        QCOMPARE(equation.Var("y"), 0.0);
    QCOMPARE(equation.Stale(), stale);
    QCOMPARE(equation.Parsed(), parsed);
    if (parsed) // the tokens stay as they were: nothing is split again
        QCOMPARE(equation.Tokens().data(), tokensBefore);
}

void TestEquation::domainErrorAndRaisedErrorStates()
{
    clsEquation equation;
    equation.Equation("sqr(x)");
    equation.Var("x", -1);
    QCOMPARE(equation.Solution(), 1000.0);
    QVERIFY(equation.DomainError());
    QVERIFY(!equation.Stale());
    // Asking again gives the same 1000 and domain-error state until a variable or the formula
    // changes.
    QCOMPARE(equation.Solution(), 1000.0); // until something changes
    equation.Var("x", 4);
    QCOMPARE(equation.Solution(), 2.0);
    QVERIFY(!equation.DomainError());

    // An error leaves the instance stale, so every Solution raises it again.
    equation.Equation("1/x + foo(1)");
    // Each round raises 1101 again and leaves the instance stale and parsed.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            equation.Solution();
            QFAIL("foo( is not a function");
        } catch (const EquationError& error) {
            QCOMPARE(error.number(), 1101);
        }
        QVERIFY(equation.Stale());
        QVERIFY(equation.Parsed());
        QVERIFY(!equation.DomainError());
    }

    // A split that fails leaves the formula unparsed.
    equation.Equation("(1");
    // A failed split leaves Parsed false. A valid formula set afterwards parses again and
    // evaluates.
    QVERIFY_THROWS_EXCEPTION(EquationError, equation.Solve());
    QVERIFY(!equation.Parsed());
    equation.Equation("(1)");
    QCOMPARE(equation.Solution(), 1.0);
    QVERIFY(equation.Parsed());
}

void TestEquation::variablesIgnoreCase()
{
    clsEquation equation;
    equation.Var("X", 5);
    QCOMPARE(equation.Var("x"), 5.0);
    // Names are folded, so this replaces the value set under "X". The same folding covers accented
    // capitals, as the "Ângulo" lines show.
    equation.Var("x", 6); // replaces, does not add
    QCOMPARE(equation.Var("X"), 6.0);
    equation.Var("Ângulo", 1.5);
    QCOMPARE(equation.Var("ângulo"), 1.5);
    equation.VarRemove("X");
    QCOMPARE(equation.Var("x"), 0.0);
    equation.Equation("x");
    QVERIFY_THROWS_EXCEPTION(EquationError, equation.Solve());
    equation.Var("x", 2); // added again after its removal: the formula finds it
    QCOMPARE(equation.Solution(), 2.0);
    equation.VarClear();
    QCOMPARE(equation.Var("Ângulo"), 0.0);
}

// An evaluated formula reads its variables in place: adding, removing and clearing names in
// between must leave it reading the values the caller set last.
void TestEquation::valuesAfterNamesChange()
{
    clsEquation equation;
    equation.Equation("(3.41*exp(0.3*t))");
    equation.Var("t", 1);
    QCOMPARE(equation.Solution(), 3.41 * std::exp(0.3));
    // Adding another name and then changing t must not leave the formula reading t's old value.
    equation.Var("u", 9); // a new name
    equation.Var("t", 2);
    QCOMPARE(equation.Solution(), 3.41 * std::exp(0.3 * 2));
    equation.VarRemove("t");
    QVERIFY_THROWS_EXCEPTION(EquationError, equation.Solve());
    equation.Var("t", 3); // added again
    QCOMPARE(equation.Solution(), 3.41 * std::exp(0.3 * 3));
    equation.VarClear();
    QVERIFY_THROWS_EXCEPTION(EquationError, equation.Solve());
    equation.Var("T", 4);
    QCOMPARE(equation.Solution(), 3.41 * std::exp(0.3 * 4));
    equation.Var("t", 5); // the same variable under another spelling
    QCOMPARE(equation.Solution(), 3.41 * std::exp(0.3 * 5));
}

void TestEquation::randomNumbers_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<double>("low");  // included
    QTest::addColumn<double>("high"); // excluded
    QTest::addColumn<bool>("whole");  // a whole number

    // Ranges are half-open. For "1/(rnd+1)", rnd in [0, 1) gives values in (0.5, 1], so high sits
    // just above 1 to admit it.
    QTest::newRow("rnd") << "rnd" << 0.0 << 1.0 << false;
    QTest::newRow("rnd(") << "rnd(5)" << -10.0 << 10.0 << false;
    QTest::newRow("random(") << "random(2,3)" << 2.0 << 3.0 << false;
    QTest::newRow("rand(") << "rand(10)" << 0.0 << 10.0 << true;
    QTest::newRow("rnd in a division") << "1/(rnd+1)" << 0.5 << 1.0000001 << false;
}

void TestEquation::randomNumbers()
{
    QFETCH(QString, formula);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(bool, whole);

    clsEquation equation;
    equation.Equation(formula.toStdString());
    double first = 0;
    bool varies = false;
    // Solve is called each time, since Solution alone can return the cached value of an instance
    // that is not stale.
    for (int i = 0; i < 200; ++i) {
        equation.Solve();
        const double v = equation.Solution();
        QVERIFY2(v >= low && v < high, qPrintable(QString::number(v, 'g', 17)));
        if (whole)
            QCOMPARE(v, std::floor(v));
        // A float round-trip that leaves the value unchanged shows it was drawn in single
        // precision.
        if (formula.startsWith("rnd")) // drawn and kept in single precision
            QCOMPARE(v, static_cast<double>(static_cast<float>(v)));
        if (i == 0)
            first = v;
        // At least one of the 200 draws must differ from the first, so a constant result fails.
        varies = varies || v != first;
    }
    QVERIFY(varies);
}

// The compiled tree, the evaluator's reduction on numbers, the interpreter and the plain
// reference reduction agree to the bit on a few thousand random formulas.
void TestEquation::treeMatchesReductionOnRandomFormulas()
{
    // The seed only makes the formulas repeatable; each failure quotes the formula that caused it.
    FormulaGenerator generator(20260501);
    int treeDecided = 0;
    int values = 0;
    const int formulas = 4000;
    for (int i = 0; i < formulas; ++i) {
        const std::string formula = generator.formula();
        bool decided = false;
        Outcome outcome;
        const QString mismatch = disagreement(formula, generator.variables(), outcome, &decided);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        treeDecided += decided;
        values += outcome.kind == Outcome::Kind::Value;
    }
    qInfo("%d formulas: %d with a value, %d of them decided by the tree", formulas, values,
          treeDecided);
    // With 4000 formulas, more than 800 must have been decided by the tree, so its bit comparison
    // actually ran.
    QVERIFY(treeDecided > formulas / 5); // the comparison is not empty
}

// Builds a main function that runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestEquation)
#include "tst_equation.moc"
