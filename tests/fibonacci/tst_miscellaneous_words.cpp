// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The figures of the "Diversos" tab, on a stage without widgets: the graphs probed at points
// computed here from their formulas, their frames and arrowheads, the table of the first 120
// Fibonacci numbers against exact decimal arithmetic, the Fibonacci-word curves' ends and
// extents.
#include "figures_fixture.h"

#include "canvas/graph_frame.h"
#include "fibonacci/figures/fibonacci_numbers.h"
#include "fibonacci/figures/fibonacci_word.h"
#include "fibonacci/figures/figures.h"

#include <QFile>
#include <QRegularExpression>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <map>

using namespace lumedra;
using namespace lumedra::fibonacci;
using namespace lumedra::fibonacci::testing;

namespace {

const double kSqrt5 = std::sqrt(5.0);
const double kPhi = (1 + kSqrt5) / 2;

// F(n) for any integer n, from F(-n) = (-1)^(n+1) F(n).
double fib(int n)
{
    double a = 0, b = 1;
    for (int k = 0; k < std::abs(n); ++k) {
        const double c = a + b;
        a = b;
        b = c;
    }
    return n < 0 && n % 2 == 0 ? -a : a;
}

// F(t) = (φ^t − φ^−t·(cos πt + i sin πt)) / √5, as (real part, imaginary part).
QPointF binet(double t)
{
    const double back = std::pow(kPhi, -t);
    return {(std::pow(kPhi, t) - back * std::cos(M_PI * t)) / kSqrt5,
            -back * std::sin(M_PI * t) / kSqrt5};
}

// The Fibonacci polynomial F_n(x) by its recurrence.
double polynomial(int n, double x)
{
    double previous = 0, current = 1; // F_0, F_1
    for (int k = 1; k < n; ++k) {
        const double next = x * current + previous;
        previous = current;
        current = next;
    }
    return current;
}

// The decimal digits of the first `count` Fibonacci numbers, by schoolbook addition.
QStringList decimalFibonacci(int count)
{
    QStringList numbers{QStringLiteral("0"), QStringLiteral("1")};
    while (numbers.size() <= count) {
        const QString a = numbers[numbers.size() - 2];
        const QString b = numbers[numbers.size() - 1];
        QString sum;
        int carry = 0;
        for (int i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
            const int d = carry + (i < a.size() ? a[a.size() - 1 - i].digitValue() : 0) +
                          (i < b.size() ? b[b.size() - 1 - i].digitValue() : 0);
            sum.prepend(QChar(u'0' + d % 10));
            carry = d / 10;
        }
        numbers << sum;
    }
    return numbers;
}

// A decimal integer rounded to 15 significant digits (half up: no Fibonacci number up to F(120)
// has an exact half past its 15th digit), in the print form.
QString printed(const QString& digits)
{
    if (digits.size() <= 15)
        return QLatin1Char(' ') + digits + QLatin1Char(' ');
    QString kept = digits.left(15);
    int exponent = int(digits.size()) - 1;
    if (digits[15] >= u'5') {
        int i = 14;
        while (i >= 0 && kept[i] == u'9')
            kept[i--] = u'0';
        if (i < 0) {
            kept.prepend(u'1');
            kept.chop(1);
            ++exponent;
        } else {
            kept[i] = QChar(kept[i].unicode() + 1);
        }
    }
    while (kept.endsWith(u'0'))
        kept.chop(1);
    const QString mantissa = kept.size() > 1 ? kept.left(1) + u'.' + kept.mid(1) : kept;
    return QStringLiteral(" %1E+%2 ").arg(mantissa).arg(exponent);
}

// Pixels of a colour in the box of the image between two world corners.
int countColor(Canvas& c, QPointF topLeft, QPointF bottomRight, QRgb color)
{
    const QRect box =
        QRect(c.toPixel(topLeft.x(), topLeft.y()), c.toPixel(bottomRight.x(), bottomRight.y()))
            .intersected(QRect(QPoint(0, 0), c.pixelSize()));
    const QImage& image = c.image();
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            n += (image.pixel(x, y) | 0xff000000u) == (color | 0xff000000u);
    return n;
}

// Two pixels that are the same or side by side: a corner given in world units may round either
// way.
bool samePixel(QPoint a, QPoint b)
{
    return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1;
}

// The text lines in a band of the canvas: runs of rows that hold the colour, between blank rows.
int textLines(Canvas& c, double left, double right, QRgb color)
{
    const int x1 = c.toPixel(left, 0).x();
    const int x2 = c.toPixel(right, 0).x();
    const QImage& image = c.image();
    int lines = 0;
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
        bool inked = false;
        for (int x = x1; x < x2 && !inked; ++x)
            inked = (image.pixel(x, y) | 0xff000000u) == (color | 0xff000000u);
        lines += inked && !inLine;
        inLine = inked;
    }
    return lines;
}

// The graph bounds of BotãoD2..D7.
const GraphBounds kBounds[8] = {{},
                                {},
                                {-8, 8, -8, 8},
                                {-2, 2, -2, 6},
                                {-1, 25, -0.3, 0.3},
                                {-1, 10, -0.3, 0.3},
                                {-10, 6, -10, 10},
                                {-1, 25, -3, 3}};

} // namespace

class TestMiscellaneousWords : public QObject {
    Q_OBJECT
private slots:
    // Points every graph passes through, computed from the formulas: the real extension
    // through F(n) at the integers, each polynomial in its colour, the complex path and the
    // numbers on the real axis, the quotients and the black first one.
    void graphProbes_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QRgb>("color");
        const QRgb blue = QBColor(9);
        const QRgb red = QBColor(12);
        for (int n = -6; n <= 6; ++n)
            QTest::addRow("D2 F(%d)", n) << 2 << double(n) << fib(n) << blue;
        QTest::newRow("D2 x = 1.5") << 2 << 1.5 << std::pow(kPhi, 1.5) / kSqrt5 << blue;
        QTest::newRow("D2 x = -4.5") << 2 << -4.5 << std::pow(kPhi, -4.5) / kSqrt5 << blue;
        const struct {
            int n;
            double x;
            int color;
        } polynomials[] = {{1, 1.5, 9}, {2, -1.5, 10}, {3, 1, 11},  {3, -1, 11},
                           {4, 1, 12},  {4, -0.5, 12}, {5, -1, 13}, {6, 0.5, 8}};
        for (const auto& p : polynomials)
            QTest::addRow("D3 F%d(%g)", p.n, p.x)
                << 3 << p.x << polynomial(p.n, p.x) << QBColor(p.color);
        for (double t : {1.5, 2.5, 3.5, 4.5})
            QTest::addRow("D4 t = %g", t) << 4 << binet(t).x() << binet(t).y() << blue;
        for (int n = 3; n <= 8; ++n)
            QTest::addRow("D4 F(%d)", n) << 4 << fib(n) << 0.0 << red;
        for (double t : {1.25, 1.5, 1.75, 3.5})
            QTest::addRow("D5 t = %g", t) << 5 << binet(t).x() << binet(t).y() << blue;
        for (int n = 1; n <= 6; ++n)
            QTest::addRow("D5 F(%d)", n) << 5 << fib(n) << 0.0 << red;
        for (double t : {-0.5, -1.5, -2.5, -3.5, -4.5})
            QTest::addRow("D6 t = %g", t) << 6 << binet(t).x() << binet(t).y() << blue;
        for (int n = -6; n <= -1; ++n)
            QTest::addRow("D6 F(%d)", n) << 6 << fib(n) << 0.0 << red;
        QTest::newRow("D7 first, black") << 7 << 1.0 << 1.0 << QBColor(0);
        for (int n = 2; n <= 24; n += 2)
            QTest::addRow("D7 F(%d)/F(%d)", n + 1, n)
                << 7 << double(n) << fib(n + 1) / fib(n) << blue;
    }
    void graphProbes()
    {
        QFETCH(int, button);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QRgb, color);
        TestStage stage;
        DrawMiscellaneous(stage, button);
        QVERIFY2(colorNear(stage.Picture1(), x, y, color, 1),
                 qPrintable(colorName(stage.Picture1().Point(float(x), float(y)))));
    }

    // Every graph stands on the frame of its bounds, with both arrowheads shown at the ends of
    // the axes; the table and Pascal's triangle have none.
    void framesAndArrowheads()
    {
        for (int button = 1; button <= 8; ++button) {
            TestStage stage;
            DrawMiscellaneous(stage, button);
            QCOMPARE(stage.explanation(), button);
            const bool graph = button >= 2 && button <= 7;
            QCOMPARE(stage.visible(FibonacciStage::Overlay::SetaH), graph);
            QCOMPARE(stage.visible(FibonacciStage::Overlay::SetaV), graph);
            QCOMPARE(stage.visible(FibonacciStage::Overlay::Image5), button == 1);
            if (!graph)
                continue;
            const GraphBounds& b = kBounds[button];
            Canvas& c = stage.Picture1();
            const double xPad = (b.xMax - b.xMin) / 50;
            const double yPad = (b.yMax - b.yMin) / 50;
            QCOMPARE(c.ScaleLeft(), float(b.xMin - 2 * xPad));
            QCOMPARE(c.ScaleTop(), float(b.yMax + 2 * yPad));
            const QPointF arrowX = stage.placed(FibonacciStage::Overlay::SetaH);
            const QPointF arrowY = stage.placed(FibonacciStage::Overlay::SetaV);
            QVERIFY(samePixel(c.toPixel(arrowX.x(), arrowX.y()),
                              c.toPixel(b.xMax + xPad, 0) + QPoint(-3, -4)));
            QVERIFY(samePixel(c.toPixel(arrowY.x(), arrowY.y()),
                              c.toPixel(0, b.yMax + yPad) + QPoint(-4, 0)));
        }
    }

    // The polynomials are kept for -2 <= y <= 6: none of their colours beyond, in the frame's
    // margins.
    void polynomialsKeptInTheirBand()
    {
        TestStage stage;
        DrawMiscellaneous(stage, 3);
        Canvas& c = stage.Picture1();
        const double px = -c.pixelsToWorldY(1);
        for (int color : {9, 10, 11, 12, 13, 8}) {
            QCOMPARE(countColor(c, {-2.2, 6.4}, {2.2, 6 + 2 * px}, QBColor(color)), 0);
            QCOMPARE(countColor(c, {-2.2, -2 - 2 * px}, {2.2, -2.4}, QBColor(color)), 0);
            QVERIFY(countColor(c, {-2.2, 6}, {2.2, -2}, QBColor(color)) > 100);
        }
    }

    // The quotients' line: dotted red, on the row of φ and not beside it.
    void quotientLineAtPhi()
    {
        TestStage stage;
        DrawMiscellaneous(stage, 7);
        Canvas& c = stage.Picture1();
        const int row = c.toPixel(0, kPhi).y();
        const int from = c.toPixel(0, 0).x() + 1;
        const int to = c.pixelSize().width() - 1;
        const QImage& image = c.image();
        int red = 0;
        int redBeside = 0;
        for (int x = from; x <= to; ++x) {
            red += (image.pixel(x, row) | 0xff000000u) == QBColor(12);
            redBeside += (image.pixel(x, row - 2) | 0xff000000u) == QBColor(12);
            redBeside += (image.pixel(x, row + 2) | 0xff000000u) == QBColor(12);
        }
        QVERIFY2(red > (to - from) / 4, qPrintable(QString::number(red)));
        QVERIFY2(red < (to - from) * 3 / 4, "dotted, not solid");
        QCOMPARE(redBeside, 0);
    }

    // The table's numbers, exact, and their print forms, against decimal arithmetic; below 2^53
    // the print form is also the one of the number as a double.
    void tableOfNumbers()
    {
        const QStringList decimal = decimalFibonacci(120);
        for (int i = 1; i <= 120; ++i) {
            QCOMPARE(decimalDigits(Fibonacci(i)), decimal[i]);
            QCOMPARE(fibonacciTableLine(i), Canvas::formatNumber(i) + printed(decimal[i]));
            if (i <= 78)
                QCOMPARE(formatNatural(Fibonacci(i)), Canvas::formatNumber(double(Fibonacci(i))));
        }
        QCOMPARE(fibonacciTableLine(73), QStringLiteral(" 73  806515533049393 "));
        QCOMPARE(fibonacciTableLine(74), QStringLiteral(" 74  1.30496954492866E+15 "));
        QCOMPARE(fibonacciTableLine(120), QStringLiteral(" 120  5.35835925499097E+24 "));
        QCOMPARE(decimalDigits(Fibonacci(120)), QStringLiteral("5358359254990966640871840"));
        // Where adding doubles drifts, the exact value's rounding holds.
        QCOMPARE(formatNatural(Fibonacci(110)), QStringLiteral(" 4.35667762588548E+22 "));
        QCOMPARE(formatNatural(Fibonacci(118)), QStringLiteral(" 2.04671111147398E+24 "));
        QCOMPARE(formatNatural(Fibonacci(104)), QStringLiteral(" 2.42789322839998E+21 "));
    }

    // Rounding at the 15th digit: a carry through the nines, halves to even, trailing zeros.
    void printForm_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("form");
        QTest::newRow("15 digits") << "999999999999999"
                                   << " 999999999999999 ";
        QTest::newRow("carry") << "9999999999999995"
                               << " 1E+16 ";
        QTest::newRow("half to even, down") << "1000000000000005"
                                            << " 1E+15 ";
        QTest::newRow("half to even, up") << "1000000000000015"
                                          << " 1.00000000000002E+15 ";
        QTest::newRow("past a half") << "10000000000000050000001"
                                     << " 1.00000000000001E+22 ";
        QTest::newRow("zero") << "0"
                              << " 0 ";
    }
    void printForm()
    {
        QFETCH(QString, digits);
        QFETCH(QString, form);
        Natural value = 0;
        for (QChar d : digits)
            value = value * 10 + Natural(d.digitValue());
        QCOMPARE(formatNatural(value), form);
    }

    // The table on the canvas: three columns of 40 lines in the pen colour the last drawing
    // left, nothing past the third.
    void tableOnTheCanvas()
    {
        TestStage stage;
        DrawFibonacciWord(stage, 1); // leaves a light-blue pen
        DrawMiscellaneous(stage, 8);
        Canvas& c = stage.Picture1();
        QCOMPARE(c.ScaleLeft(), -20.0f);
        QCOMPARE(c.ScaleTop(), 25.0f);
        for (double left : {-18.0, -7.0, 8.0}) {
            QVERIFY(countColor(c, {left, 22}, {left + 3, 21}, QBColor(9)) > 0); // first line
            QCOMPARE(textLines(c, left, left + 10, QBColor(9)), 40);
        }
        QCOMPARE(countColor(c, {-20, 25}, {-18.2, -25}, QBColor(9)), 0);
        QCOMPARE(countColor(c, {-20, 22.2}, {20, 25}, QBColor(9)), 0);
    }

    // The words, and each curve's start, end and extent (FW1, FW2 and FW6 as the design gives
    // them, the others as computed independently); every step one unit across or up.
    void wordCurves_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("end");
        QTest::addColumn<QRect>("extent"); // left, bottom, right, top as x1, y1, x2, y2
        QTest::newRow("FW1") << 1 << QPoint(-50, -30) << QPoint(48, -30)
                             << QRect(QPoint(-50, -31), QPoint(48, 38));
        QTest::newRow("FW2") << 2 << QPoint(10, -60) << QPoint(-59, 9)
                             << QRect(QPoint(-59, -60), QPoint(58, 57));
        QTest::newRow("FW3") << 3 << QPoint(-25, -60) << QPoint(-11, 28)
                             << QRect(QPoint(-57, -60), QPoint(52, 62));
        QTest::newRow("FW4") << 4 << QPoint(-55, -55) << QPoint(54, 34)
                             << QRect(QPoint(-55, -56), QPoint(55, 54));
        QTest::newRow("FW5") << 5 << QPoint(-20, -55) << QPoint(61, 26)
                             << QRect(QPoint(-64, -55), QPoint(61, 50));
        QTest::newRow("FW6") << 6 << QPoint(20, -80) << QPoint(35, 79)
                             << QRect(QPoint(-68, -80), QPoint(56, 80));
    }
    void wordCurves()
    {
        QFETCH(int, button);
        QFETCH(QPoint, start);
        QFETCH(QPoint, end);
        QFETCH(QRect, extent);
        const std::vector<QPoint> path = FibonacciWordPath(button);
        QCOMPARE(int(path.size()), 1595);
        QCOMPARE(path.front(), start);
        QCOMPARE(path.back(), end);
        int left = 0, right = 0, bottom = 0, top = 0;
        for (size_t k = 0; k < path.size(); ++k) {
            left = k ? std::min(left, path[k].x()) : path[k].x();
            right = k ? std::max(right, path[k].x()) : path[k].x();
            bottom = k ? std::min(bottom, path[k].y()) : path[k].y();
            top = k ? std::max(top, path[k].y()) : path[k].y();
            if (k)
                QCOMPARE((path[k] - path[k - 1]).manhattanLength(), 1);
        }
        QCOMPARE(QRect(QPoint(left, bottom), QPoint(right, top)), extent);

        // On the canvas, in the button's world: the first and last steps in light blue.
        TestStage stage;
        DrawFibonacciWord(stage, button);
        Canvas& c = stage.Picture1();
        const float half = button == 6 ? 100 : 70;
        QCOMPARE(c.ScaleLeft(), -half);
        QCOMPARE(c.ScaleTop(), half);
        QCOMPARE(stage.explanation(), 9);
        for (size_t k : {size_t(1), path.size() - 1}) {
            const QPointF middle = QPointF(path[k - 1] + path[k]) / 2;
            QVERIFY(colorNear(c, middle.x(), middle.y(), QBColor(9), 0));
        }
    }

    void words()
    {
        const std::vector<QString> fw1 = FibonacciWords(1, 20);
        QCOMPARE(fw1[2], QStringLiteral("01"));
        QCOMPARE(fw1[3], QStringLiteral("010"));
        QCOMPARE(fw1[4], QStringLiteral("01001"));
        QCOMPARE(fw1[19].size(), 6765);
        QVERIFY(fw1[19].startsWith(QStringLiteral("01001010")));
        QCOMPARE(FibonacciWords(2, 4)[3], QStringLiteral("101"));
        QCOMPARE(FibonacciWords(3, 4)[3], QStringLiteral("0010001"));
        // The first step of FW1: a "0" at an odd place turns right.
        QCOMPARE(FibonacciWordPath(1)[1], QPoint(-49, -30));
    }

    // The word the picture of the curves defines (its seeds F(0) and F(1), its rule, its
    // examples, read from the picture's source) is the word button 1 steers by.
    void explainedWord()
    {
        QFile source(QStringLiteral(LUMEDRA_SOURCE_DIR "/assets/src/fibonacci/imagediv_9.tex"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QString tex = QString::fromUtf8(source.readAll());
        const QRegularExpressionMatch rule =
            QRegularExpression(QStringLiteral(R"(F\(n\)=F\(n-(\d)\)\\cdot F\(n-(\d)\))"))
                .match(tex);
        QVERIFY2(rule.hasMatch(), "the picture states no rule F(n) = F(n-a)·F(n-b)");
        std::map<int, QString> stated; // F(n) as the picture writes it
        static const QRegularExpression value(QStringLiteral(R"(F\((\d+)\)=([01]+))"));
        for (const QRegularExpressionMatch& m : value.globalMatch(tex))
            stated[m.captured(1).toInt()] = m.captured(2);
        QVERIFY(stated.count(0) && stated.count(1));
        QVERIFY(stated.size() >= 4); // the seeds and examples

        // The picture's F(n) is button 1's S(n + 1).
        std::vector<QString> word = {stated[0], stated[1]};
        for (int n = 2; n < 20; ++n)
            word.push_back(word[size_t(n - rule.captured(1).toInt())] +
                           word[size_t(n - rule.captured(2).toInt())]);
        for (const auto& [n, w] : stated)
            QCOMPARE(word[size_t(n)], w);
        QCOMPARE(word.back(), FibonacciWords(1, 20).back());
    }
};

QTEST_MAIN(TestMiscellaneousWords)
#include "tst_miscellaneous_words.moc"
