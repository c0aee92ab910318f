// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "equation/compiled_formula.h"

#include "equation/arithmetic.h"
#include "equation/formula_constants.h"
#include "equation/function_library.h"
#include "equation/random_source.h"
#include "equation/slot_reduction.h"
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
// reduction: that is for the reduction on numbers to follow.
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

// The steps of the reduction on symbols: a value is a constant, a variable, or the node that
// computes it at run time, and each operation makes its node (on constants alone, it computes now
// what every run would compute). The tree grows as the reduction walks the formula.
class CompiledFormula::TreeBuilder {
public:
    struct Value {
        Kind kind = Kind::Constant;
        double constant = 0;
        uint32_t index = 0; // of the variable or the node
    };
    // The formula has no tree: the reduction on numbers evaluates it every time.
    struct NoTree {};

    TreeBuilder(CompiledFormula& out, const TokenizedFormula& formula);
    // Runs the reduction on symbols and sets the tree's root. Throws NoTree or EquationError
    // when the formula can have no tree.
    void build();

    // The steps of the reduction.
    static Value number(double v) { return Value{Kind::Constant, v, 0}; }
    Value variable(const std::string& folded, std::string_view)
    {
        return Value{Kind::Variable, 0, variableIndex(folded)};
    }
    [[noreturn]] static Value randomNumber() { throw NoTree{}; }
    Value negate(const Value& x);
    Value operate(TokenKind kind, const Value& a, const Value& b);
    // A divisor known now is decided now; the node of any other checks it at run time.
    static bool leftUndone(const Value& divisor)
    {
        return divisor.kind == Kind::Constant && arithmetic::divisorTooSmall(divisor.constant);
    }
    std::optional<Value> function(Function function, const Value& x, const Value& y, bool oneSlot);

private:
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
    uint32_t variableIndex(const std::string& name);
    Operand operand(const Value& v) const;

    CompiledFormula& m_out;
    const TokenizedFormula& m_formula;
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

CompiledFormula::TreeBuilder::TreeBuilder(CompiledFormula& out, const TokenizedFormula& formula)
    : m_out(out), m_formula(formula)
{
    // Nodes come from the steps (two at most for a function: its own and a value set aside)
    // and from values left in the slots at the end. Reserving keeps their addresses fixed.
    m_out.m_nodes.reserve(2 * formula.evalOrder().size() + formula.size() + 1);
}

uint32_t CompiledFormula::TreeBuilder::variableIndex(const std::string& name)
{
    const auto [it, added] =
        m_variableIndex.try_emplace(name, static_cast<uint32_t>(m_out.m_variableNames.size()));
    if (added)
        m_out.m_variableNames.push_back(name);
    return it->second;
}

CompiledFormula::Operand CompiledFormula::TreeBuilder::operand(const Value& v) const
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

CompiledFormula::TreeBuilder::Value
CompiledFormula::TreeBuilder::operation(Eval eval, const Value& a, const Value* b)
{
    if (a.kind == Kind::Constant && (b == nullptr || b->kind == Kind::Constant)) {
        // The same computation as at every run; when it is regular its value can stand in.
        const double v = eval(Node{eval, operand(a), b != nullptr ? operand(*b) : Operand{}});
        if (std::isfinite(v))
            return Value{Kind::Constant, v, 0};
    }
    return newNode(eval, a, b);
}

CompiledFormula::TreeBuilder::Value CompiledFormula::TreeBuilder::newNode(Eval eval, const Value& a,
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
        throw NoTree{}; // the run recurses through the tree
    m_out.m_nodes.push_back(node);
    m_depth.push_back(depth);
    m_taken.push_back(0);
    m_leafOperations.emplace_back();
    m_constantOperations.emplace_back();
    return Value{Kind::Node, 0, index};
}

CompiledFormula::TreeBuilder::Value CompiledFormula::TreeBuilder::fusedNode(Eval eval,
                                                                            uint32_t inner)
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

void CompiledFormula::TreeBuilder::setAside(const Value& v)
{
    if (v.kind == Kind::Variable)
        newNode(&Evaluators::unary<IdentityOp, Kind::Variable>, v, nullptr);
}

CompiledFormula::TreeBuilder::Value CompiledFormula::TreeBuilder::negate(const Value& x)
{
    const Value v =
        operation(Evaluators::forOperator(TokenKind::Negate, x.kind, x.kind), x, nullptr);
    if (x.kind == Kind::Node)
        m_constantOperations[v.index] = ConstantOperation{TokenKind::Negate, false, 0, x.index};
    return v;
}

CompiledFormula::TreeBuilder::Value
CompiledFormula::TreeBuilder::operate(TokenKind kind, const Value& a, const Value& b)
{
    const Value v = operation(Evaluators::forOperator(kind, a.kind, b.kind), a, &b);
    if (v.kind == Kind::Node && a.kind != Kind::Node && b.kind != Kind::Node)
        m_leafOperations[v.index] = LeafOperation{kind, a, b};
    const bool constantOperation =
        kind == TokenKind::Multiply || kind == TokenKind::Add || kind == TokenKind::Subtract;
    if (constantOperation && a.kind == Kind::Constant && b.kind == Kind::Node)
        m_constantOperations[v.index] = ConstantOperation{kind, true, a.constant, b.index};
    if (constantOperation && a.kind == Kind::Node && b.kind == Kind::Constant)
        m_constantOperations[v.index] = ConstantOperation{kind, false, b.constant, a.index};
    return v;
}

std::optional<CompiledFormula::TreeBuilder::Value>
CompiledFormula::TreeBuilder::function(Function function, const Value& x, const Value& y,
                                       bool oneSlot)
{
    if (drawsRandomNumbers(function))
        throw NoTree{};
    const bool twoArguments = takesTwoArguments(function);
    // A one-argument function leaves its last argument aside (but it was computed).
    if (!twoArguments && !oneSlot)
        setAside(y);
    if (!twoArguments && x.kind == Kind::Node) {
        const LeafOperation& inner = m_leafOperations[x.index];
        const Eval fused =
            Evaluators::forFusedFunction(function, inner.op, inner.a.kind, inner.b.kind);
        if (fused != nullptr) // the inner node stays, taken by the new one, but is never run
            return fusedNode(fused, x.index);
    }
    const Eval eval = Evaluators::forFunction(function, x.kind, y.kind);
    return operation(eval, x, twoArguments ? &y : nullptr);
}

// The run computes v * scale (then + shift) from the value v of the node below, and each operator
// taken off the top is an exact rewriting of that: v * 1 is v; c * v and v * c are one product;
// -v is v * -1 and -(v * m) is v * -m, exactly; v + c, c + v, v - c (v + -c) and c - v (-v + c)
// are one addition. The formula's order stays: at most one product, and an addition only at the
// very top.
uint32_t CompiledFormula::TreeBuilder::leaveTopOperatorsToRun(uint32_t root)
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

void CompiledFormula::TreeBuilder::build()
{
    SlotReduction<TreeBuilder> reduction(m_formula, m_out.m_facts);
    const std::optional<Value> value = reduction.run(*this);
    if (!value) // a domain error whatever the values
        throw NoTree{};

    // The root: the node that gives the value, or one that reads the constant or variable.
    Value result = *value;
    if (result.kind != Kind::Node) {
        const Eval read = result.kind == Kind::Constant
                              ? &Evaluators::unary<IdentityOp, Kind::Constant>
                              : &Evaluators::unary<IdentityOp, Kind::Variable>;
        result = newNode(read, result, nullptr);
    }
    result.index = leaveTopOperatorsToRun(result.index);
    // Values left in the slots besides the result: a variable read there must still be finite.
    reduction.forEachValueLeft([this](const Value& v) { setAside(v); });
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

// The steps of the reduction on numbers: an evaluation, which raises every fault as its error.
class CompiledFormula::NumberSteps {
public:
    using Value = double;
    using P = arithmetic::RaiseFaults;

    NumberSteps(const VariableTable& variables, RandomSource& random)
        : m_variables(variables), m_random(random)
    {
    }

    static double number(double v) { return v; }
    double variable(const std::string& folded, std::string_view text) const
    {
        const double* value = m_variables.findFolded(folded);
        if (value == nullptr)
            throw EquationError::undefinedVariable(text);
        return arithmetic::finite<P>(*value);
    }
    double randomNumber() { return m_random.next(); }
    static double negate(double x) { return -x; }
    static double operate(TokenKind kind, double a, double b)
    {
        switch (kind) {
        case TokenKind::Multiply: return arithmetic::multiply<P>(a, b);
        case TokenKind::Add: return arithmetic::add<P>(a, b);
        case TokenKind::Subtract: return arithmetic::subtract<P>(a, b);
        case TokenKind::Power: return arithmetic::power<P>(a, b);
        case TokenKind::Divide: return arithmetic::divide<P>(a, b);
        case TokenKind::IntegerDivide: return arithmetic::integerQuotient<P>(a, b);
        default: return arithmetic::integerRemainder<P>(a, b);
        }
    }
    static bool leftUndone(double divisor) { return arithmetic::divisorTooSmall(divisor); }
    std::optional<double> function(Function function, double x, double y, bool)
    {
        return applyFunction(function, x, y, m_random);
    }

private:
    const VariableTable& m_variables;
    RandomSource& m_random;
};

CompiledFormula::CompiledFormula(const TokenizedFormula& formula)
    : m_facts(readTokenFacts(formula)),
      m_reduction(std::make_unique<SlotReduction<NumberSteps>>(formula, m_facts))
{
    try {
        TreeBuilder(*this, formula).build();
    } catch (const TreeBuilder::NoTree&) {
        m_usable = false;
    } catch (const EquationError&) { // an error whatever the values
        m_usable = false;
    }
    if (!m_usable) {
        m_nodes.clear();
        m_sequence.clear();
        m_variableNames.clear();
        m_variableUses.clear();
        m_root = nullptr;
    }
}

CompiledFormula::~CompiledFormula() = default;

std::optional<double> CompiledFormula::reduce(const VariableTable& variables, RandomSource& random)
{
    NumberSteps steps(variables, random);
    return m_reduction->run(steps);
}

double CompiledFormula::bindAndRun(const VariableTable& variables)
{
    if (!m_usable)
        return std::numeric_limits<double>::quiet_NaN();
    for (size_t i = 0; i < m_variableNames.size(); ++i) {
        m_bound[i] = variables.findFolded(m_variableNames[i]);
        if (m_bound[i] == nullptr) {
            m_readyGeneration = 0;
            return std::numeric_limits<double>::quiet_NaN(); // the reduction raises its error in
                                                             // turn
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
