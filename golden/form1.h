// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "canvas/canvas.h"
#include "canvas/step_runner.h"
#include "ui/page_id.h"
#include "ui/page_window.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace lumedra {
class CanvasView;
namespace ui {
class LineShape;
class PictureBox;
} // namespace ui
} // namespace lumedra

namespace lumedra::golden {

// The golden-number page, "NÚMERO DE OURO": 38 numbered buttons, each drawing one construction
// step by step on the canvas Picture1 beside its explanatory picture, pausing at the
// stop-and-continue gate until the reader presses "Continuar".
//
// Constructing the page runs its Load. The constructions are step scripts that the page's
// runner resumes; they draw through Picture1() and the page routines below. Leaving the page
// destroys it, and with it any construction in progress.
class Form1 : public ui::PageWindow {
    Q_OBJECT
public:
    static constexpr int kConstructions = 38;
    static constexpr int kExplanations = 43; // Image2(0..42)

    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // ---- what the constructions draw with -----------------------------------------------
    Canvas& Picture1() { return m_canvas; }
    CanvasView* canvasView() const { return m_view; }

    // Clears the canvas and resets the pen, fill, raster mode, world (-10, 10)-(10, -10) and
    // bold text; hides the bars and Image1 and shows the canvas. Font name and size stay.
    void ResetCanvas();
    void DisableConstructionButtons();
    void EnableConstructionButtons();
    void HideExplanations();
    // The gate: "Continuar" turns yellow and enabled and the flag is cleared; the script then
    // yields the returned wait and goes on at the next "Continuar" click:
    //     co_yield page.WaitForContinue();
    Wait WaitForContinue();
    // The end of a construction: "Continuar" grey and disabled, the 38 buttons enabled.
    void FinishConstruction();

    // Fills the area around a world point of the default world with QBColor(colorIndex).
    void FloodFillAt(float x, float y, int colorIndex);
    // The device pixel of a world point of the default world (-10, 10)-(10, -10), rounded to
    // the nearest integer, halves to even.
    QPoint WorldToPixel(double x, double y) const;

    // The explanatory pictures Image2(0..42).
    void setExplanationVisible(int index, bool visible);
    bool isExplanationVisible(int index) const;
    ui::PictureBox* Image2(int index) const;
    // Image1, the bitmap graph shown in place of the canvas.
    ui::PictureBox* Image1() const { return m_image1; }
    void setCanvasVisible(bool visible);

    // The bars Shape1..Shape3 over the canvas, placed by their left end in world coordinates.
    ui::LineShape* Shape(int k) const;
    void placeShape(int k, float left, float top);
    void setShapeVisible(int k, bool visible);

    // ---- page state ---------------------------------------------------------------------
    QPushButton* Command9(int n) const;
    QPushButton* Continuar() const { return m_continuar; }
    QLabel* Label3() const { return m_label3; }
    bool ContinuePressed() const { return m_continuePressed; }
    float CanvasPixelWidth() const { return m_canvasPixelWidth; }
    float CanvasPixelHeight() const { return m_canvasPixelHeight; }
    StepRunner& runner() { return m_runner; }

    // The picture of construction n: Image2(n), or (41) for 37 and (42) for 38.
    static int explanationOf(int n);

    // ---- events -------------------------------------------------------------------------
    // The dispatch of button n: hide the pictures, write n, show its picture, start its routine.
    void Command9_Click(int n);
    void Continuar_Click();

signals:
    // "Instruções": show that page over this one, which stays as it is.
    void showRequested(ui::PageId page);
    // "Fibonacci", "Comentários", "Fechar esta página" or a close request: leave this page,
    // then show the target (None: no target).
    void leaveRequested(ui::PageId target);
    // "Abandonar o programa".
    void quitRequested();

private:
    void buildLayout();
    void buildMenus();
    void Load();
    void setContinuarFace(bool yellow);

    Canvas m_canvas;
    CanvasView* m_view = nullptr;
    StepRunner m_runner;
    QLabel* m_label3 = nullptr;
    QGroupBox* m_frame2 = nullptr;
    std::array<QPushButton*, kConstructions + 1> m_command9{};
    QPushButton* m_continuar = nullptr;
    std::array<ui::PictureBox*, kExplanations> m_image2{};
    ui::PictureBox* m_image1 = nullptr;
    std::array<ui::LineShape*, 4> m_shapes{};
    bool m_continuePressed = false;
    float m_canvasPixelWidth = 0;
    float m_canvasPixelHeight = 0;
};

} // namespace lumedra::golden
