// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

namespace lumedra {
class Canvas;
}

namespace lumedra::fibonacci {

class Sprite;

// What a figure of the Fibonacci page sees of the page: the canvas Picture1, the routine that
// empties it, the controls laid over it and the explanatory pictures of the tabs, by name and
// number. Nothing else of the page (no widget) reaches a figure.
class FibonacciStage {
public:
    // Controls laid over the canvas that figures show: the dominoes' legend "Dominós:"
    // (Label13), Pascal's triangle (Image5), and the graph frame's arrowheads (SetaH, SetaV).
    enum class Overlay { Label13, Image5, SetaH, SetaV };
    // The explanatory pictures of the tabs, each group shown one at a time: ImageI(1..6) of the
    // illusions, ImageDiv(1..9) of "Diversos".
    enum class Explanations { Illusions, Miscellaneous };

    virtual Canvas& Picture1() = 0;
    // Empties the canvas and hides every picture, label and line laid over it; the world, the
    // drawing state, the frames, the buttons and the timers stay as they are.
    virtual void ClearFibonacciCanvas() = 0;
    virtual void setOverlayVisible(Overlay overlay, bool visible) = 0;
    // Moves an overlay, keeping its size, so that its top-left corner lies at a world point of
    // the canvas's current scale.
    virtual void placeOverlay(Overlay overlay, double left, double top) = 0;
    // Hides every picture of the group, then shows picture n of it (0: none).
    virtual void showExplanation(Explanations group, int n) = 0;

protected:
    ~FibonacciStage() = default;
};

// What the rabbit animation sees of the page besides the canvas: the sliding pictures, the still
// pictures of the table, the month counts, the month buttons, the timers that chain the
// segments, and whether the lines to the young are wanted.
class RabbitStage {
public:
    virtual Canvas& Picture1() = 0;
    // The sprites 'A'..'E' (A, C and D show a fertile pair, B and E a young pair).
    virtual Sprite& sprite(char name) = 0;
    // Shows the still picture of a pair: fertile Image1(k), k = 1..7, or young Image2(k),
    // k = 1..13.
    virtual void showStill(bool fertile, int k) = 0;
    // Shows the number of pairs of month k, Casais(k).
    virtual void showCount(int month) = 0;
    // Enables or disables the month button Botão(i), i = 1..5.
    virtual void setMonthButtonEnabled(int i, bool enabled) = 0;
    // Enables or disables Timer1(n), n = 1..9: an enabled timer starts segment n shortly.
    virtual void setTimerEnabled(int n, bool enabled) = 0;
    // "Com linhas a apontar a descendência" is ticked.
    virtual bool linesWanted() const = 0;

protected:
    ~RabbitStage() = default;
};

} // namespace lumedra::fibonacci
