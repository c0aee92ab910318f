// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "drawing/drawing_page.h"
#include "golden/construction_host.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace lumedra::ui {
class LineShape;
class PictureBox;
} // namespace lumedra::ui

namespace lumedra::golden {

// The golden-number page, "NÚMERO DE OURO": 38 numbered buttons, each drawing one construction
// step by step on the canvas Picture1 beside its explanatory picture, pausing at the
// stop-and-continue gate until the reader presses "Continuar".
//
// Constructing the page runs its Load. The constructions are step scripts that the page's
// runner resumes; each sees the page only as its ConstructionHost (whose routines the page
// offers through that interface alone). Leaving the page destroys
// it, and with it any construction in progress.
//
// The names on the page are those of its design:
//   Label1     the page title "NÚMERO DE OURO"        Shape4    the red box around Label2/3
//   Label2     "Está visível o exemplo"               Label3    the number of the construction
//   Frame2     "Construção número ...", the buttons    Command9  the 38 numbered buttons (1..38)
//   Continuar  the stop-and-continue button           Picture1  the canvas
//   Image2     the explanatory pictures (0..42)       Image1    a picture in the canvas's place
//   Shape1..3  the bars of construction 1, over the canvas (red, green, blue)
class Form1 : public drawing::DrawingPage, public ConstructionHost {
    Q_OBJECT
public:
    static constexpr int kConstructions = 38;
    static constexpr int kExplanations = 43; // Image2(0..42)

    explicit Form1(StepRunner::Speed speed = StepRunner::Speed::Default, QWidget* parent = nullptr);
    ~Form1() override;

    // Whether this version of the program draws construction n.
    static bool drawsConstruction(int n);
    // The picture of construction n: Image2(n), or (41) for 37 and (42) for 38.
    static int explanationOf(int n);

    // The device pixel of a world point of the default world (-10, 10)-(10, -10), as the
    // flood fill finds it: from the canvas's inner size read at load, rounded to the nearest
    // integer, halves to even.
    QPoint WorldToPixel(double x, double y) const;

    // ---- events -------------------------------------------------------------------------
    // The dispatch of button n: hide the pictures, write n, show its picture, start its routine.
    void Command9_Click(int n);
    void Continuar_Click();

    // The canvas (the page's and its constructions').
    Canvas& Picture1() override { return DrawingPage::Picture1(); }

    // What a reader sees in the canvas's place: Image1 while it is on view, else the canvas.
    QImage snapshot() override;

private:
    // ConstructionHost: what the constructions draw with (reached through the interface).
    void ResetCanvas() override;
    void DisableConstructionButtons() override;
    void EnableConstructionButtons() override;
    Wait WaitForContinue() override;
    void FinishConstruction() override;
    void FloodFillAt(float x, float y, int colorIndex) override;
    void setExplanationVisible(int index, bool visible) override;
    void placeShape(int k, float left, float top) override;
    void setShapeVisible(int k, bool visible) override;
    void showImage1(const QImage& picture) override;

    void buildLayout();
    void Load();
    void HideExplanations();
    void setCanvasVisible(bool visible);
    void setContinuarFace(bool yellow);
    ui::LineShape* Shape(int k) const;

    QLabel* m_label3 = nullptr;
    QGroupBox* m_frame2 = nullptr;
    std::array<QPushButton*, kConstructions + 1> m_command9{};
    QPushButton* m_continuar = nullptr;
    std::array<ui::PictureBox*, kExplanations> m_image2{};
    ui::PictureBox* m_image1 = nullptr;
    std::array<ui::LineShape*, 4> m_shapes{};
    bool m_continuePressed = false; // ContinuePressed: set by "Continuar", cleared by the gate
    float m_canvasPixelWidth = 0;   // CanvasPixelWidth, CanvasPixelHeight: the canvas's inner
    float m_canvasPixelHeight = 0;  // size in pixels, read at load for the flood fill
};

} // namespace lumedra::golden
