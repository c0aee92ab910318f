// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "drawing/drawing_page.h"
#include "golden/constructions/construction_host.h"
#include "golden/constructions/constructions.h"

#include <array>
#include <memory>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
class QShortcut;

namespace lumedra::ui {
class LineShape;
class PictureBox;
} // namespace lumedra::ui

namespace lumedra::drawing {
class FullScreenView;
}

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
    static constexpr int kExplanations = 43; // Image2(0..42)

    // speed: how the page's figures are paced; canvasScale: the resolution of its canvas (device
    // pixels per pixel of the layout).
    explicit Form1(StepRunner::Speed speed = StepRunner::Speed::Default, double canvasScale = 1.0,
                   QWidget* parent = nullptr);
    ~Form1() override;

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

    // ---- in front of a class --------------------------------------------------------------
    // The presenter's keys: go on (a "Continuar" at a gate; while a step draws, that step
    // finished at once), go back one gate (the construction drawn again at once from its start
    // to the gate before and waiting there), and replay the construction from its start at the
    // chosen speed. Without a construction on view they do nothing.
    void goOn() override;
    void goBack() override;
    void replay() override;
    // "Ecrã inteiro" (F11): the canvas and its picture fill the screen, drawn anew at the
    // screen's resolution (the first frame shows this page's, enlarged, until then), and the
    // construction goes on there; leaving (Escape, F11) brings this page to where the
    // construction stands.
    void setFullScreen(bool on);
    bool isFullScreenShown() const { return m_fullScreen != nullptr; }

    // The figure on view, for an export or a print.
    bool hasFigure() const override { return m_onView > 0; }
    QImage renderFigure(double scale) override;
    QString figureTitle() const override;
    QString explanationSource() const override;
    // The construction on view (0: none) and the gate it waits at or has passed last.
    int constructionOnView() const { return m_onView; }
    int gateOnView() const;
    // Draws construction n again, at once up to gate `atGate`, where it waits (0: from the
    // start at the chosen speed; past its last gate: to its end).
    void startConstruction(int n, int atGate);
    // Brings `other` to where this page's construction stands: the same construction, drawn at
    // once to the same gate (and on from it when this one was drawing past it).
    void followOnto(Form1& other) const;

    // The canvas (the page's and its constructions').
    Canvas& Picture1() override { return DrawingPage::Picture1(); }

    // What a reader sees in the canvas's place: Image1 while it is on view, else the canvas.
    QImage snapshot() override;
    QImage finalSnapshot() override;

private:
    // ConstructionHost: what the constructions draw with (reached through the interface).
    void ResetCanvas() override;
    void DisableConstructionButtons() override;
    void EnableConstructionButtons() override;
    Wait WaitForContinue() override;
    void FinishConstruction() override;
    void FloodFillAt(float x, float y, QRgb color) override;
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
    int m_onView = 0;                    // the construction on view, 0 for none
    std::vector<QShortcut*> m_shortcuts; // the presenter's keys
    std::unique_ptr<Form1> m_replica;    // in full screen: the page that draws there
    std::unique_ptr<drawing::FullScreenView> m_fullScreen;
    float m_canvasPixelWidth = 0;  // CanvasPixelWidth, CanvasPixelHeight: the canvas's inner
    float m_canvasPixelHeight = 0; // size in pixels, read at load for the flood fill
};

} // namespace lumedra::golden
