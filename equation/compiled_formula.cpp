// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "equation/compiled_formula.h"

#include "equation/arithmetic.h"
#include "equation/formula_constants.h"
#include "equation/function_library.h"
#include "equation/variable_table.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>

namespace lumedra {

namespace {

using Q = arithmetic::QuietFaults;

// The tree checks nothing on its way up. An infinity or a NaN, once it appears (an overflow, a
// fault or a domain error given as NaN, a division left undone), is carried to the root by every
// operation, and run() checks the root's value once. The operations that could turn an infinite
// or NaN operand into a finite value (inf^0 is 1, x/inf is 0, atan(inf) is pi/2, exp(-inf) is 0,
// min(inf, 1) is 1, ...) check their operands instead.
double irregular()
{
    return arithmetic::irregularValue();
}

struct NegateOp {
    static double apply(double x) { return -x; }
};
struct AddOp {
    static double apply(double a, double b) { return a + b; }
};
struct SubtractOp {
    static double apply(double a, double b) { return a - b; }
};
struct MultiplyOp {
    static double apply(double a, double b) { return a * b; }
};
struct PowerOp {
    static double apply(double a, double b) { return arithmetic::power<Q>(a, b); }
};
// A divisor too small to divide by leaves the operation undone, which changes the course of the
// reduction: that is for the slots to follow.
struct DivideOp {
    static double apply(double a, double b)
    {
        if (!(std::fabs(b) > 0.000001 && std::fabs(b) <= std::numeric_limits<double>::max()))
            [[unlikely]]
            return irregular();
        return a / b;
    }
};
struct IntegerDivideOp {
    static double apply(double a, double b)
    {
        if (arithmetic::divisorTooSmall(b)) [[unlikely]]
            return irregular();
        return arithmetic::integerQuotient<Q>(a, b);
    }
};
struct RemainderOp {
    static double apply(double a, double b)
    {
        if (arithmetic::divisorTooSmall(b)) [[unlikely]]
            return irregular();
        return arithmetic::integerRemainder<Q>(a, b);
    }
};
struct IdentityOp {
    static double apply(double x) { return x; }
};

// The functions whose value can be finite for an infinite or NaN argument (exp only for -inf).
constexpr bool hidesIrregularArguments(Function f)
{
    using enum Function;
    return f == Arctan || f == Arccotan || f == Exp || f == Sgn || f == Min || f == Max ||
           f == Logn;
}

template <Function F> struct OneArgumentOp {
    static double apply(double x)
    {
        if constexpr (F == Function::Exp) {
            // exp(inf) is inf and exp(NaN) is NaN, carried on like an overflow; exp(-inf) is 0.
            // (One comparison: NaN fails it too.)
            if (!(x >= -std::numeric_limits<double>::max())) [[unlikely]]
                return irregular();
            return std::exp(x);
        } else {
            if constexpr (hidesIrregularArguments(F)) {
                if (!std::isfinite(x)) [[unlikely]]
                    return irregular();
            }
            return functions::evaluate<F, Q>(x, x);
        }
    }
};
template <Function F> struct TwoArgumentOp {
    static double apply(double x, double y)
    {
        if constexpr (hidesIrregularArguments(F)) {
            if (!std::isfinite(x) || !std::isfinite(y)) [[unlikely]]
                return irregular();
        }
        return functions::evaluate<F, Q>(x, y);
    }
};

} // namespace

// One evaluation function per operation and kind of operand, so that a node reads a constant
// or a variable in place and calls only the nodes below it.
class CompiledFormula::Evaluators {
public:
    template <Kind K> static double fetch(const Operand& o)
    {
        if constexpr (K == Kind::Constant)
            return o.constant;
        else if constexpr (K == Kind::Variable)
            return *o.variable;
        else
            return o.node->eval(*o.node);
    }

    // Runs a, then b if a's value is regular, and gives the value of b.
    static double sequence(const Node& n)
    {
        const double v = n.a.node->eval(*n.a.node);
        if (!std::isfinite(v)) [[unlikely]]
            return v;
        return n.b.node->eval(*n.b.node);
    }

    template <class Op, Kind A> static double unary(const Node& n)
    {
        return Op::apply(fetch<A>(n.a));
    }

    template <class Op, Kind A, Kind B> static double binary(const Node& n)
    {
        return Op::apply(fetch<A>(n.a), fetch<B>(n.b));
    }

    template <class Op> static Eval unaryFor(Kind a)
    {
        static constexpr Eval table[3] = {&unary<Op, Kind::Constant>, &unary<Op, Kind::Variable>,
                                          &unary<Op, Kind::Node>};
        return table[static_cast<int>(a)];
    }

    template <class Op> static Eval binaryFor(Kind a, Kind b)
    {
        constexpr Kind C = Kind::Constant, V = Kind::Variable, N = Kind::Node;
        static constexpr Eval table[3][3] = {
            {&binary<Op, C, C>, &binary<Op, C, V>, &binary<Op, C, N>},
            {&binary<Op, V, C>, &binary<Op, V, V>, &binary<Op, V, N>},
            {&binary<Op, N, C>, &binary<Op, N, V>, &binary<Op, N, N>},
        };
        return table[static_cast<int>(a)][static_cast<int>(b)];
    }

    // A one-argument function of "a op b" with a and b constants or variables, in one node:
    // sin(2*x), exp(0.3*t), sqr(x+1).
    template <Function F, class Op, Kind A, Kind B> static double fused(const Node& n)
    {
        return OneArgumentOp<F>::apply(Op::apply(fetch<A>(n.a), fetch<B>(n.b)));
    }

    template <Function F, class Op> static Eval fusedKinds(Kind a, Kind b)
    {
        constexpr Kind C = Kind::Constant, V = Kind::Variable;
        if (a == C && b == V)
            return &fused<F, Op, C, V>;
        if (a == V && b == C)
            return &fused<F, Op, V, C>;
        if (a == V && b == V)
            return &fused<F, Op, V, V>;
        return nullptr;
    }

    template <Function F> static Eval fusedOperator(TokenKind op, Kind a, Kind b)
    {
        switch (op) {
        case TokenKind::Add: return fusedKinds<F, AddOp>(a, b);
        case TokenKind::Subtract: return fusedKinds<F, SubtractOp>(a, b);
        case TokenKind::Multiply: return fusedKinds<F, MultiplyOp>(a, b);
        case TokenKind::Divide: return fusedKinds<F, DivideOp>(a, b);
        default: return nullptr;
        }
    }

    // The fused node for a one-argument function of an operator, or nullptr when there is none.
    static Eval forFusedFunction(Function function, TokenKind op, Kind a, Kind b);

    static Eval forOperator(TokenKind kind, Kind a, Kind b)
    {
        switch (kind) {
        case TokenKind::Negate: return unaryFor<NegateOp>(a);
        case TokenKind::Add: return binaryFor<AddOp>(a, b);
        case TokenKind::Subtract: return binaryFor<SubtractOp>(a, b);
        case TokenKind::Multiply: return binaryFor<MultiplyOp>(a, b);
        case TokenKind::Power: return binaryFor<PowerOp>(a, b);
        case TokenKind::Divide: return binaryFor<DivideOp>(a, b);
        case TokenKind::IntegerDivide: return binaryFor<IntegerDivideOp>(a, b);
        default: return binaryFor<RemainderOp>(a, b);
        }
    }

    // A function that draws no random numbers.
    static Eval forFunction(Function function, Kind a, Kind b)
    {
        using enum Function;
        switch (function) {
        case Min: return binaryFor<TwoArgumentOp<Min>>(a, b);
        case Max: return binaryFor<TwoArgumentOp<Max>>(a, b);
        case Mod: return binaryFor<TwoArgumentOp<Mod>>(a, b);
        case Logn: return binaryFor<TwoArgumentOp<Logn>>(a, b);
#define LUMEDRA_CASE(name)                                                                         \
    case name: return unaryFor<OneArgumentOp<name>>(a);
            LUMEDRA_ONE_ARGUMENT_FUNCTIONS(LUMEDRA_CASE)
#undef LUMEDRA_CASE
        case Rnd:
        case Random:
        case Rand: break;
        }
        return nullptr;
    }
};

CompiledFormula::Eval CompiledFormula::Evaluators::forFusedFunction(Function function, TokenKind op,
                                                                    Kind a, Kind b)
{
    using enum Function;
    switch (function) {
#define LUMEDRA_CASE(name)                                                                         \
    case name: return fusedOperator<name>(op, a, b);
        LUMEDRA_ONE_ARGUMENT_FUNCTIONS(LUMEDRA_CASE)
#undef LUMEDRA_CASE
    default: return nullptr;
    }
}

// Runs the slot reduction once on symbols instead of numbers: each slot holds nothing, the text
// of a token, or a value to be (a constant, a variable, or the node that computes it), and each
// step makes the node for its operation.
class CompiledFormula::Builder {
public:
    Builder(CompiledFormula& out, const TokenizedFormula& formula);
    void build();

private:
    struct Value {
        Kind kind = Kind::Constant;
        double constant = 0;
        uint32_t index = 0; // of the variable or the node
    };
    enum class Content : uint8_t { Empty, Text, Value };
    struct Slot {
        Content content = Content::Empty;
        int position = 0; // whose text the slot holds
        Value value;
    };
    int nextOperand(int p) const;
    int previousOperand(int p) const { return m_previous[p]; }
    void setEmpty(int p);
    void setValue(int p, const Value& v) { m_slots[p] = Slot{Content::Value, 0, v}; }
    // The value of slot q; false when reading it raises an error.
    bool valueOf(int q, Value& v);
    // The value of an operation on one or two operands: a constant when all its operands are
    // constants and it computes regularly now, a new node otherwise.
    Value operation(Eval eval, const Value& a, const Value* b);
    Value newNode(Eval eval, const Value& a, const Value* b);
    // A node running eval on the operands of the node inner, which it takes.
    Value fusedNode(Eval eval, uint32_t inner);
    // A value no operation takes. A node is run anyway, for its faults (every node nothing takes
    // is); a variable gets a node that reads it, for the check that it is finite.
    void setAside(const Value& v);
    // Leaves the operators with a constant at the top of the formula to the run, as its scale
    // and shift; gives the node below them, which gives the value before them.
    uint32_t leaveTopOperatorsToRun(uint32_t root);
    uint32_t variable(const std::string& name);
    Operand operand(const Value& v) const;
    // The tree cannot take this formula.
    void giveUp() { m_out.m_usable = false; }

    CompiledFormula& m_out;
    const TokenizedFormula& m_formula;
    std::vector<Slot> m_slots;
    std::vector<int> m_next;
    std::vector<int> m_previous;
    std::vector<int> m_depth;  // by node
    std::vector<char> m_taken; // by node: some operation takes its value
    std::unordered_map<std::string, uint32_t> m_variableIndex; // by folded name
    // By node: for a node computing "a op b" from constants and variables, which a one-argument
    // function may take into its own node, the operator and operands; Separator for others.
    struct LeafOperation {
        TokenKind op = TokenKind::Separator;
        Value a;
        Value b;
    };
    std::vector<LeafOperation> m_leafOperations;
    // By node: for "c op node", "node op c" (op one of * + -) and "-node", the operator, the
    // constant and the node; Separator for others.
    struct ConstantOperation {
        TokenKind op = TokenKind::Separator;
        bool constantFirst = false;
        double constant = 0;
        uint32_t node = 0;
    };
    std::vector<ConstantOperation> m_constantOperations;
};

CompiledFormula::Builder::Builder(CompiledFormula& out, const TokenizedFormula& formula)
    : m_out(out), m_formula(formula), m_slots(formula.size() + 2), m_next(formula.size() + 2),
      m_previous(formula.size() + 2)
{
    const int n = formula.size();
    int last = 0;
    for (int p = 1; p <= n + 1; ++p) {
        if (p <= n && formula.at(p).kind() == TokenKind::Separator)
            continue;
        if (p <= n)
            m_slots[p] = Slot{Content::Text, p, {}};
        m_next[last] = p;
        m_previous[p] = last;
        last = p;
    }
    // Nodes come from the steps (two at most for a function: its own and a value set aside)
    // and from values left in the slots at the end. Reserving keeps their addresses fixed.
    m_out.m_nodes.reserve(2 * formula.evalOrder().size() + formula.size() + 1);
}

int CompiledFormula::Builder::nextOperand(int p) const
{
    const int q = m_next[p];
    return q > m_formula.size() ? 0 : q;
}

void CompiledFormula::Builder::setEmpty(int p)
{
    if (m_slots[p].content == Content::Empty)
        return;
    m_slots[p].content = Content::Empty;
    m_next[m_previous[p]] = m_next[p];
    m_previous[m_next[p]] = m_previous[p];
}

bool CompiledFormula::Builder::valueOf(int q, Value& v)
{
    if (q == 0 || m_slots[q].content == Content::Empty)
        return false;
    const Slot& slot = m_slots[q];
    if (slot.content == Content::Value) {
        v = slot.value;
        return true;
    }
    double number = 0;
    if (arithmetic::readNumberText(m_formula.at(slot.position).text(), number) !=
        arithmetic::NumberText::Valid)
        return false;
    v = Value{Kind::Constant, number, 0};
    return true;
}

uint32_t CompiledFormula::Builder::variable(const std::string& name)
{
    const auto [it, added] =
        m_variableIndex.try_emplace(name, static_cast<uint32_t>(m_out.m_variableNames.size()));
    if (added)
        m_out.m_variableNames.push_back(name);
    return it->second;
}

CompiledFormula::Operand CompiledFormula::Builder::operand(const Value& v) const
{
    Operand o{};
    if (v.kind == Kind::Constant)
        o.constant = v.constant;
    else if (v.kind == Kind::Node)
        o.node = &m_out.m_nodes[v.index];
    else
        o.variable = nullptr; // set once the values have their place
    return o;
}

CompiledFormula::Builder::Value CompiledFormula::Builder::operation(Eval eval, const Value& a,
                                                                    const Value* b)
{
    if (a.kind == Kind::Constant && (b == nullptr || b->kind == Kind::Constant)) {
        // The same computation as at every run; when it is regular its value can stand in.
        const double v = eval(Node{eval, operand(a), b != nullptr ? operand(*b) : Operand{}});
        if (std::isfinite(v))
            return Value{Kind::Constant, v, 0};
    }
    return newNode(eval, a, b);
}

CompiledFormula::Builder::Value CompiledFormula::Builder::newNode(Eval eval, const Value& a,
                                                                  const Value* b)
{
    const Node node{eval, operand(a), b != nullptr ? operand(*b) : Operand{}};
    const auto index = static_cast<uint32_t>(m_out.m_nodes.size());
    int depth = 1;
    for (const Value* operandValue : {&a, b}) {
        if (operandValue == nullptr)
            continue;
        if (operandValue->kind == Kind::Node) {
            depth = std::max(depth, m_depth[operandValue->index] + 1);
            m_taken[operandValue->index] = 1;
        } else if (operandValue->kind == Kind::Variable) {
            m_out.m_variableUses.push_back(
                VariableUse{index, operandValue == b, operandValue->index});
        }
    }
    if (depth > kMaxDepth)
        giveUp();
    m_out.m_nodes.push_back(node);
    m_depth.push_back(depth);
    m_taken.push_back(0);
    m_leafOperations.emplace_back();
    m_constantOperations.emplace_back();
    return Value{Kind::Node, 0, index};
}

CompiledFormula::Builder::Value CompiledFormula::Builder::fusedNode(Eval eval, uint32_t inner)
{
    const auto index = static_cast<uint32_t>(m_out.m_nodes.size());
    const Node innerNode = m_out.m_nodes[inner];
    m_out.m_nodes.push_back(Node{eval, innerNode.a, innerNode.b});
    m_depth.push_back(1);
    m_taken.push_back(0);
    m_leafOperations.emplace_back();
    m_constantOperations.emplace_back();
    m_taken[inner] = 1;
    const LeafOperation& operation = m_leafOperations[inner];
    if (operation.a.kind == Kind::Variable)
        m_out.m_variableUses.push_back(VariableUse{index, false, operation.a.index});
    if (operation.b.kind == Kind::Variable)
        m_out.m_variableUses.push_back(VariableUse{index, true, operation.b.index});
    return Value{Kind::Node, 0, index};
}

void CompiledFormula::Builder::setAside(const Value& v)
{
    if (v.kind == Kind::Variable)
        newNode(&Evaluators::unary<IdentityOp, Kind::Variable>, v, nullptr);
}

// The run computes v * scale (then + shift) from the value v of the node below, and each operator
// taken off the top is an exact rewriting of that: v * 1 is v; c * v and v * c are one product;
// -v is v * -1 and -(v * m) is v * -m, exactly; v + c, c + v, v - c (v + -c) and c - v (-v + c)
// are one addition. The formula's order stays: at most one product, and an addition only at the
// very top.
uint32_t CompiledFormula::Builder::leaveTopOperatorsToRun(uint32_t root)
{
    double sign = 1;
    double scale = 1;
    double shift = 0;
    bool scaled = false;
    bool shifted = false;
    for (bool top = true;; top = false) {
        const ConstantOperation& operation = m_constantOperations[root];
        switch (operation.op) {
        case TokenKind::Add:
        case TokenKind::Subtract:
            if (!top)
                break;
            if (operation.op == TokenKind::Subtract && operation.constantFirst)
                sign = -sign;
            shift = operation.op == TokenKind::Subtract && !operation.constantFirst
                        ? -operation.constant
                        : operation.constant;
            shifted = true;
            m_taken[root] = 1; // never run: the run does its work
            root = operation.node;
            continue;
        case TokenKind::Multiply:
            if (scaled)
                break;
            scale = operation.constant;
            scaled = true;
            m_taken[root] = 1;
            root = operation.node;
            continue;
        case TokenKind::Negate:
            sign = -sign;
            m_taken[root] = 1;
            root = operation.node;
            continue;
        default: break;
        }
        break;
    }
    m_out.m_scale = sign * scale;
    m_out.m_shift = shift;
    m_out.m_shifted = shifted;
    return root;
}

void CompiledFormula::Builder::build()
{
    const std::vector<int>& order = m_formula.evalOrder();
    const int length = static_cast<int>(order.size());
    // Until its step, a position keeps its own text: reading it as an operand would raise an
    // error, and parentheses and functions only take slots inside them, whose steps come first.
    const auto ownText = [this](int p) {
        return m_slots[p].content == Content::Text && m_slots[p].position == p;
    };
    for (int i = 0; i < length && m_out.m_usable; ++i) {
        const int k = order[i];
        if (!ownText(k))
            return giveUp();
        const Token& token = m_formula.at(k);
        switch (token.kind()) {
        case TokenKind::Negate: {
            const int r = nextOperand(k);
            Value x;
            if (!valueOf(r, x))
                return giveUp();
            const Value v =
                operation(Evaluators::forOperator(token.kind(), x.kind, x.kind), x, nullptr);
            if (x.kind == Kind::Node)
                m_constantOperations[v.index] = ConstantOperation{token.kind(), false, 0, x.index};
            setValue(k, v);
            setEmpty(r);
            break;
        }
        case TokenKind::Multiply:
        case TokenKind::Add:
        case TokenKind::Subtract:
        case TokenKind::Power:
        case TokenKind::Divide:
        case TokenKind::IntegerDivide:
        case TokenKind::Remainder: {
            const int l = previousOperand(k);
            const int r = nextOperand(k);
            Value a, b;
            if (!valueOf(l, a) || !valueOf(r, b))
                return giveUp(); // an error, or a domain error for "/", "\" and "%"
            const Value v = operation(Evaluators::forOperator(token.kind(), a.kind, b.kind), a, &b);
            if (v.kind == Kind::Node && a.kind != Kind::Node && b.kind != Kind::Node)
                m_leafOperations[v.index] = LeafOperation{token.kind(), a, b};
            const bool constantOperation = token.kind() == TokenKind::Multiply ||
                                           token.kind() == TokenKind::Add ||
                                           token.kind() == TokenKind::Subtract;
            if (constantOperation && a.kind == Kind::Constant && b.kind == Kind::Node)
                m_constantOperations[v.index] =
                    ConstantOperation{token.kind(), true, a.constant, b.index};
            if (constantOperation && a.kind == Kind::Node && b.kind == Kind::Constant)
                m_constantOperations[v.index] =
                    ConstantOperation{token.kind(), false, b.constant, a.index};
            setValue(l, v);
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
                m_slots[k] = m_slots[v]; // copied unchanged, text or value
                setEmpty(v);
            } else {
                setValue(k, Value{Kind::Constant, 0, 0}); // nothing inside
            }
            setEmpty(c);
            break;
        }
        case TokenKind::FunctionOpener: {
            if (i + 1 >= length || !ownText(order[i + 1]))
                return giveUp();
            const int c = order[++i];
            const int a = nextOperand(k);
            Value x, y;
            if (a == 0 || a >= c || !valueOf(a, x))
                return giveUp();
            const int z = previousOperand(c);
            if (z <= k || !valueOf(z, y))
                return giveUp();
            setEmpty(z);
            setEmpty(a);
            setEmpty(c);
            const std::optional<Function> function = functionForOpener(token.text());
            if (!function || drawsRandomNumbers(*function))
                return giveUp();
            // A one-argument function leaves its last argument aside (but it was computed).
            if (!takesTwoArguments(*function) && z != a)
                setAside(y);
            if (!takesTwoArguments(*function) && x.kind == Kind::Node) {
                const LeafOperation& inner = m_leafOperations[x.index];
                const Eval fused =
                    Evaluators::forFusedFunction(*function, inner.op, inner.a.kind, inner.b.kind);
                if (fused != nullptr) {
                    // The inner node stays, taken by the new one, but is never run.
                    setValue(k, fusedNode(fused, x.index));
                    break;
                }
            }
            const Eval eval = Evaluators::forFunction(*function, x.kind, y.kind);
            setValue(k, operation(eval, x, takesTwoArguments(*function) ? &y : nullptr));
            break;
        }
        default: { // a name
            const std::string name = VariableTable::fold(token.text());
            if (name == "pi")
                setValue(k, Value{Kind::Constant, constants::kPi, 0});
            else if (name == "e")
                setValue(k, Value{Kind::Constant, constants::kE, 0});
            else if (name == "rnd")
                return giveUp();
            else
                setValue(k, Value{Kind::Variable, 0, variable(name)});
            break;
        }
        }
    }
    Value result;
    if (!m_out.m_usable || !valueOf(nextOperand(0), result))
        return giveUp();

    // The root: the node that gives the value, or one that reads the constant or variable.
    if (result.kind != Kind::Node) {
        const Eval read = result.kind == Kind::Constant
                              ? &Evaluators::unary<IdentityOp, Kind::Constant>
                              : &Evaluators::unary<IdentityOp, Kind::Variable>;
        result = newNode(read, result, nullptr);
    }
    result.index = leaveTopOperatorsToRun(result.index);
    // Values left in the slots besides the result: a variable read there must still be finite.
    for (int p = nextOperand(nextOperand(0)); p != 0; p = nextOperand(p)) {
        if (m_slots[p].content == Content::Value)
            setAside(m_slots[p].value);
    }
    std::vector<const Node*> run; // the nodes nothing takes, then the result
    for (uint32_t n = 0; n < m_taken.size(); ++n) {
        if (!m_taken[n] && n != result.index)
            run.push_back(&m_out.m_nodes[n]);
    }
    run.push_back(&m_out.m_nodes[result.index]);
    // Pairs of neighbours, level by level, keep the order and the last node last.
    m_out.m_sequence.reserve(run.size());
    while (run.size() > 1) {
        std::vector<const Node*> paired;
        for (size_t i = 0; i + 1 < run.size(); i += 2) {
            Node node{&Evaluators::sequence, {}, {}};
            node.a.node = run[i];
            node.b.node = run[i + 1];
            m_out.m_sequence.push_back(node);
            paired.push_back(&m_out.m_sequence.back());
        }
        if (run.size() % 2 == 1)
            paired.push_back(run.back());
        run = std::move(paired);
    }
    m_out.m_root = run.front();
    m_out.m_bound.assign(m_out.m_variableNames.size(), nullptr);
}

CompiledFormula::CompiledFormula(const TokenizedFormula& formula)
{
    Builder(*this, formula).build();
    if (!m_usable) {
        m_nodes.clear();
        m_sequence.clear();
        m_root = nullptr;
    }
}

double CompiledFormula::bindAndRun(const VariableTable& variables)
{
    if (!m_usable)
        return std::numeric_limits<double>::quiet_NaN();
    for (size_t i = 0; i < m_variableNames.size(); ++i) {
        m_bound[i] = variables.findFolded(m_variableNames[i]);
        if (m_bound[i] == nullptr) {
            m_readyGeneration = 0;
            return std::numeric_limits<double>::quiet_NaN(); // the slots raise its error in turn
        }
    }
    for (const VariableUse& use : m_variableUses) {
        Node& node = m_nodes[use.node];
        (use.second ? node.b : node.a).variable = m_bound[use.variable];
    }
    m_readyGeneration = variables.generation();
    return run(variables);
}

} // namespace lumedra
