// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "equation/compiled_formula.h"

#include "equation/arithmetic.h"
#include "equation/formula_constants.h"
#include "equation/function_library.h"
#include "equation/random_source.h"
#include "equation/variable_table.h"

#include <cmath>
#include <optional>

namespace lumedra {

// The operations. The functions come first, in the order of Function, so that a function's
// operation is Op(function).
enum class CompiledFormula::Op : uint8_t {
    Abs, Arctan, Cos, Exp, Fix, Int, Log, Rnd, Sgn, Sin, Sqr, Tan,
    Min, Max, Random, Mod, Logn, Rand,
    Sec, Cosec, Cotan, Arcsin, Arccos, Arcsec, Arccosec, Arccotan,
    Sinh, Cosh, Tanh, Sech, Cosech, Cotanh,
    Arcsinh, Arccosh, Arctanh, Arcsech, Arccosech, Arccotanh,
    Log10, Log2, Graus, Rad, Mant,
    Negate,        // target := -a
    Add,           // target := a + b, and so on
    Subtract,
    Multiply,
    Power,
    Divide,        // stops with NeedsSlots when b is too small a divisor
    IntegerDivide,
    Remainder,
    GuardDivisor,  // stops with NeedsSlots when b is too small a divisor
    RandomNumber,  // target := the constant "rnd"
    DomainEnd,     // ends the walk on a domain error
    Raise,         // throws the error numbered target in the list
    Return,        // the value of the formula is a
};

// Runs the slot reduction once on symbols instead of values: each slot holds nothing, the text
// of a token, or a register; each step emits the operation that computes its value.
class CompiledFormula::Builder {
public:
    Builder(CompiledFormula& out, const TokenizedFormula& formula);
    void build();

private:
    enum class Content : uint8_t { Empty, Text, Register };
    struct Slot {
        Content content = Content::Empty;
        uint32_t index = 0; // a position for a text, a register number for a register
    };

    int nextOperand(int p) const;
    int previousOperand(int p) const;
    void setEmpty(int p);
    void setRegister(int p, uint32_t reg) { m_slots[p] = Slot{Content::Register, reg}; }
    // The register holding the value of slot q; false after emitting the error that reading it
    // raises.
    bool valueOf(int q, uint32_t& reg);
    // Whether reading slot q gives a value rather than an error.
    bool readable(int q) const;
    uint32_t constant(double value);
    uint32_t newRegister() { return constant(0); }
    uint32_t variable(const std::string& name);
    void emit(Op op, uint32_t target = 0, uint32_t a = 0, uint32_t b = 0)
    {
        m_out.m_code.push_back(Instruction{op, target, a, b});
    }
    void raise(EquationError error);
    // A step whose course cannot be worked out in advance: every run goes to the slots.
    void giveUp() { m_out.m_needsSlots = true; }

    CompiledFormula& m_out;
    const TokenizedFormula& m_formula;
    std::vector<Slot> m_slots;
    std::vector<int> m_next;
    std::vector<int> m_previous;
    std::vector<int64_t> m_numberRegister; // by position, -1 until the number is first read
    bool m_guards = false;
    bool m_random = false;
};

CompiledFormula::Builder::Builder(CompiledFormula& out, const TokenizedFormula& formula)
    : m_out(out),
      m_formula(formula),
      m_slots(formula.size() + 2),
      m_next(formula.size() + 2),
      m_previous(formula.size() + 2),
      m_numberRegister(formula.size() + 2, -1)
{
    constant(0); // register 0: every operation may read its first operand, used or not
    const int n = formula.size();
    int last = 0;
    for (int p = 1; p <= n + 1; ++p) {
        if (p <= n && formula.at(p).kind() == TokenKind::Separator)
            continue;
        if (p <= n)
            m_slots[p] = Slot{Content::Text, static_cast<uint32_t>(p)};
        m_next[last] = p;
        m_previous[p] = last;
        last = p;
    }
}

int CompiledFormula::Builder::nextOperand(int p) const
{
    const int q = m_next[p];
    return q > m_formula.size() ? 0 : q;
}

int CompiledFormula::Builder::previousOperand(int p) const { return m_previous[p]; }

void CompiledFormula::Builder::setEmpty(int p)
{
    if (m_slots[p].content == Content::Empty)
        return;
    m_slots[p].content = Content::Empty;
    m_next[m_previous[p]] = m_next[p];
    m_previous[m_next[p]] = m_previous[p];
}

uint32_t CompiledFormula::Builder::constant(double value)
{
    m_out.m_registers.push_back(value);
    return static_cast<uint32_t>(m_out.m_registers.size() - 1);
}

uint32_t CompiledFormula::Builder::variable(const std::string& name)
{
    for (const Variable& v : m_out.m_variables) {
        if (v.name == name)
            return v.reg;
    }
    const uint32_t reg = newRegister();
    m_out.m_variables.push_back(Variable{name, reg, nullptr});
    return reg;
}

void CompiledFormula::Builder::raise(EquationError error)
{
    m_out.m_errors.push_back(std::move(error));
    emit(Op::Raise, static_cast<uint32_t>(m_out.m_errors.size() - 1));
}

bool CompiledFormula::Builder::readable(int q) const
{
    if (q == 0 || m_slots[q].content == Content::Empty)
        return false;
    if (m_slots[q].content == Content::Register)
        return true;
    double value = 0;
    return arithmetic::readNumberText(m_formula.at(m_slots[q].index).text(), value) ==
           arithmetic::NumberText::Valid;
}

bool CompiledFormula::Builder::valueOf(int q, uint32_t& reg)
{
    const Slot slot = q == 0 ? Slot{} : m_slots[q];
    if (slot.content == Content::Register) {
        reg = slot.index;
        return true;
    }
    if (slot.content == Content::Text) {
        int64_t& cached = m_numberRegister[slot.index];
        if (cached >= 0) {
            reg = static_cast<uint32_t>(cached);
            return true;
        }
        double value = 0;
        switch (arithmetic::readNumberText(m_formula.at(slot.index).text(), value)) {
        case arithmetic::NumberText::Valid:
            reg = constant(value);
            cached = reg;
            return true;
        case arithmetic::NumberText::Overflow:
            raise(EquationError(EquationError::kOverflow));
            return false;
        case arithmetic::NumberText::NotANumber:
            break;
        }
    }
    raise(EquationError(EquationError::kInvalidExpression));
    return false;
}

void CompiledFormula::Builder::build()
{
    const std::vector<int>& order = m_formula.evalOrder();
    const int length = static_cast<int>(order.size());
    const auto ownText = [this](int p) {
        return m_slots[p].content == Content::Text && m_slots[p].index == static_cast<uint32_t>(p);
    };
    for (int i = 0; i < length; ++i) {
        const int k = order[i];
        // Until its step, a position keeps its own text (reading it as an operand would have
        // raised an error, and parentheses and functions only take slots inside them, which
        // come earlier). A formula where that does not hold goes to the slots.
        if (!ownText(k))
            return giveUp();
        const Token& token = m_formula.at(k);
        switch (token.kind()) {
        case TokenKind::Negate: {
            const int r = nextOperand(k);
            uint32_t x;
            if (!valueOf(r, x))
                return;
            const uint32_t target = newRegister();
            emit(Op::Negate, target, x);
            setRegister(k, target);
            setEmpty(r);
            break;
        }
        case TokenKind::Multiply:
        case TokenKind::Add:
        case TokenKind::Subtract:
        case TokenKind::Power: {
            const int l = previousOperand(k);
            const int r = nextOperand(k);
            uint32_t a, b;
            if (!valueOf(l, a) || !valueOf(r, b))
                return;
            const Op op = token.kind() == TokenKind::Multiply ? Op::Multiply
                          : token.kind() == TokenKind::Add    ? Op::Add
                          : token.kind() == TokenKind::Subtract ? Op::Subtract
                                                                : Op::Power;
            const uint32_t target = newRegister();
            emit(op, target, a, b);
            setRegister(l, target);
            setEmpty(r);
            setEmpty(k);
            break;
        }
        case TokenKind::Divide:
        case TokenKind::IntegerDivide:
        case TokenKind::Remainder: {
            const int l = previousOperand(k);
            const int r = nextOperand(k);
            if (l == 0 || r == 0)
                return emit(Op::DomainEnd);
            uint32_t a, b;
            if (!valueOf(r, b))
                return;
            m_guards = true;
            if (!readable(l)) {
                // The left operand is read only once the divisor has passed its test.
                emit(Op::GuardDivisor, 0, 0, b);
                valueOf(l, a);
                return;
            }
            valueOf(l, a);
            const Op op = token.kind() == TokenKind::Divide          ? Op::Divide
                          : token.kind() == TokenKind::IntegerDivide ? Op::IntegerDivide
                                                                     : Op::Remainder;
            const uint32_t target = newRegister();
            emit(op, target, a, b);
            setRegister(l, target);
            setEmpty(r);
            setEmpty(k);
            break;
        }
        case TokenKind::Open: {
            if (i + 1 >= length || !ownText(order[i + 1]))
                return giveUp();
            const int c = order[++i];
            const int v = nextOperand(k);
            if (v == 0)
                return giveUp();
            if (v < c) {
                m_slots[k] = m_slots[v]; // copied unchanged, text or register
                setEmpty(v);
            } else {
                setRegister(k, 0); // nothing inside: 0
            }
            setEmpty(c);
            break;
        }
        case TokenKind::FunctionOpener: {
            if (i + 1 >= length || !ownText(order[i + 1]))
                return giveUp();
            const int c = order[++i];
            const int a = nextOperand(k);
            if (a >= c)
                return raise(EquationError::invalidArgument(token.text()));
            uint32_t x, y;
            if (!valueOf(a, x))
                return;
            const int z = previousOperand(c);
            if (z <= k)
                return raise(EquationError::invalidArgument(token.text()));
            if (!valueOf(z, y))
                return;
            setEmpty(z);
            setEmpty(a);
            setEmpty(c);
            const std::optional<Function> function = functionForOpener(token.text());
            if (!function)
                return raise(EquationError::undefinedFunction(token.text()));
            if (drawsRandomNumbers(*function))
                m_random = true;
            const uint32_t target = newRegister();
            emit(static_cast<Op>(*function), target, x, y);
            setRegister(k, target);
            break;
        }
        default: { // a name
            const std::string name = VariableTable::fold(token.text());
            if (name == "pi") {
                setRegister(k, constant(constants::kPi));
            } else if (name == "e") {
                setRegister(k, constant(constants::kE));
            } else if (name == "rnd") {
                m_random = true;
                const uint32_t target = newRegister();
                emit(Op::RandomNumber, target);
                setRegister(k, target);
            } else {
                setRegister(k, variable(name));
            }
            break;
        }
        }
    }
    uint32_t result;
    if (valueOf(nextOperand(0), result))
        emit(Op::Return, 0, result);
    // A run that stops at a small divisor starts again on the slots; random numbers drawn
    // before the stop would then be drawn twice.
    if (m_guards && m_random)
        giveUp();
}

CompiledFormula::CompiledFormula(const TokenizedFormula& formula)
{
    static_assert(static_cast<int>(Op::Mant) == static_cast<int>(Function::Mant));
    static_assert(static_cast<int>(Op::Negate) == kFunctionCount);
    Builder(*this, formula).build();
    m_code.shrink_to_fit();
    m_registers.shrink_to_fit();
}

void CompiledFormula::bind(const VariableTable& variables)
{
    m_allBound = true;
    for (Variable& v : m_variables) {
        v.value = variables.findFolded(v.name);
        if (v.value == nullptr)
            m_allBound = false;
    }
    m_boundGeneration = variables.generation();
}

CompiledFormula::Outcome CompiledFormula::run(const VariableTable& variables, RandomSource& random,
                                              double& value)
{
    if (m_needsSlots) [[unlikely]]
        return Outcome::NeedsSlots;
    if (m_boundGeneration != variables.generation()) [[unlikely]]
        bind(variables);
    if (!m_allBound) [[unlikely]]
        return Outcome::NeedsSlots; // the slots raise the missing variable's error in its turn
    double* const R = m_registers.data();
    for (const Variable& v : m_variables) {
        const double x = *v.value;
        if (!std::isfinite(x)) [[unlikely]]
            return Outcome::NeedsSlots;
        R[v.reg] = x;
    }

    namespace f = functions;
    namespace ar = arithmetic;
#define LUMEDRA_PARTIAL(expr)                                                                      \
    {                                                                                              \
        const std::optional<double> v = (expr);                                                    \
        if (!v) [[unlikely]]                                                                       \
            return Outcome::DomainError;                                                           \
        R[p->target] = *v;                                                                         \
        break;                                                                                     \
    }
    for (const Instruction* p = m_code.data();; ++p) {
        const double x = R[p->a];
        switch (p->op) {
        case Op::Abs: R[p->target] = f::abs(x); break;
        case Op::Arctan: R[p->target] = f::arctan(x); break;
        case Op::Cos: R[p->target] = f::cos(x); break;
        case Op::Exp: R[p->target] = f::exp(x); break;
        case Op::Fix: R[p->target] = f::fix(x); break;
        case Op::Int: R[p->target] = f::intFloor(x); break;
        case Op::Log: LUMEDRA_PARTIAL(f::log(x))
        case Op::Rnd: R[p->target] = f::rnd(random); break;
        case Op::Sgn: R[p->target] = f::sgn(x); break;
        case Op::Sin: R[p->target] = f::sin(x); break;
        case Op::Sqr: LUMEDRA_PARTIAL(f::sqr(x))
        case Op::Tan: R[p->target] = f::tan(x); break;
        case Op::Min: R[p->target] = f::min(x, R[p->b]); break;
        case Op::Max: R[p->target] = f::max(x, R[p->b]); break;
        case Op::Random: R[p->target] = f::random(x, R[p->b], random); break;
        case Op::Mod: R[p->target] = f::mod(x, R[p->b]); break;
        case Op::Logn: LUMEDRA_PARTIAL(f::logn(x, R[p->b]))
        case Op::Rand: R[p->target] = f::rand(x, random); break;
        case Op::Sec: R[p->target] = f::sec(x); break;
        case Op::Cosec: R[p->target] = f::cosec(x); break;
        case Op::Cotan: R[p->target] = f::cotan(x); break;
        case Op::Arcsin: LUMEDRA_PARTIAL(f::arcsin(x))
        case Op::Arccos: LUMEDRA_PARTIAL(f::arccos(x))
        case Op::Arcsec: LUMEDRA_PARTIAL(f::arcsec(x))
        case Op::Arccosec: LUMEDRA_PARTIAL(f::arccosec(x))
        case Op::Arccotan: R[p->target] = f::arccotan(x); break;
        case Op::Sinh: R[p->target] = f::sinh(x); break;
        case Op::Cosh: R[p->target] = f::cosh(x); break;
        case Op::Tanh: R[p->target] = f::tanh(x); break;
        case Op::Sech: R[p->target] = f::sech(x); break;
        case Op::Cosech: LUMEDRA_PARTIAL(f::cosech(x))
        case Op::Cotanh: LUMEDRA_PARTIAL(f::cotanh(x))
        case Op::Arcsinh: R[p->target] = f::arcsinh(x); break;
        case Op::Arccosh: LUMEDRA_PARTIAL(f::arccosh(x))
        case Op::Arctanh: LUMEDRA_PARTIAL(f::arctanh(x))
        case Op::Arcsech: LUMEDRA_PARTIAL(f::arcsech(x))
        case Op::Arccosech: LUMEDRA_PARTIAL(f::arccosech(x))
        case Op::Arccotanh: LUMEDRA_PARTIAL(f::arccotanh(x))
        case Op::Log10: LUMEDRA_PARTIAL(f::log10(x))
        case Op::Log2: LUMEDRA_PARTIAL(f::log2(x))
        case Op::Graus: R[p->target] = f::graus(x); break;
        case Op::Rad: R[p->target] = f::rad(x); break;
        case Op::Mant: R[p->target] = f::mant(x); break;
        case Op::Negate: R[p->target] = -x; break;
        case Op::Add: R[p->target] = ar::add(x, R[p->b]); break;
        case Op::Subtract: R[p->target] = ar::subtract(x, R[p->b]); break;
        case Op::Multiply: R[p->target] = ar::multiply(x, R[p->b]); break;
        case Op::Power: R[p->target] = ar::power(x, R[p->b]); break;
        case Op::Divide:
            if (ar::divisorTooSmall(R[p->b])) [[unlikely]]
                return Outcome::NeedsSlots;
            R[p->target] = ar::divide(x, R[p->b]);
            break;
        case Op::IntegerDivide:
            if (ar::divisorTooSmall(R[p->b])) [[unlikely]]
                return Outcome::NeedsSlots;
            R[p->target] = ar::integerQuotient(x, R[p->b]);
            break;
        case Op::Remainder:
            if (ar::divisorTooSmall(R[p->b])) [[unlikely]]
                return Outcome::NeedsSlots;
            R[p->target] = ar::integerRemainder(x, R[p->b]);
            break;
        case Op::GuardDivisor:
            if (ar::divisorTooSmall(R[p->b])) [[unlikely]]
                return Outcome::NeedsSlots;
            break;
        case Op::RandomNumber: R[p->target] = random.next(); break;
        case Op::DomainEnd: return Outcome::DomainError;
        case Op::Raise: throw m_errors[p->target];
        case Op::Return: value = x; return Outcome::Value;
        }
    }
#undef LUMEDRA_PARTIAL
}

} // namespace lumedra
