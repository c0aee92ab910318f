// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "drawing/drawing_page.h"
#include "fibonacci/figures/stage.h"

#include <array>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;

namespace lumedra::ui {
class LineShape;
class PictureBox;
} // namespace lumedra::ui

namespace lumedra::fibonacci {

class WorldPicture;

// The Fibonacci page, "SUCESSÃO DE FIBONACCI": the square canvas Picture1 on the left and, on
// the right, the tabs "Coelhos", "Dominós", "Ilusões" and "Diversos", each with a frame of
// buttons and pictures. The rabbits tab tells Fibonacci's rabbit problem month by month with
// pictures of rabbit pairs that slide over the canvas.
//
// Constructing the page runs its Load. The rabbit animation is cut into nine segments, started
// by the nine timers Timer1(1..9); each segment is a step script that the page's runner resumes
// and that sees the page only as its RabbitStage. While one runs the page takes no input of its
// own, but for "Reiniciar" and the tabs (its menus, repaints and tooltips stay live). Leaving
// the page destroys it, and with it any segment in progress.
//
// The names on the page are those of its design (accents dropped in code: Botão is Botao, Mês
// is Mes; the widgets' object names keep them):
//   Label9          the page title                  SSTab1        the four tabs
//   FrameCoelhos, FrameDominó, FrameIlusões, FrameDiversos        the tabs' frames
//   Picture1        the canvas
//   over the canvas: Label2 "Mês", Label7/Label8 "Número de casais" (column headings),
//     Line1/Line2 the column rules, Mês(1..6) the month numbers, Casais(1..6) the counts,
//     Label5 the month's name, Image10 the hutch, Image1(1..7) fertile pairs, Image2(1..13)
//     young pairs, ImageA..ImageE the sliding pairs, Label13 "Dominós:", Image5 Pascal's
//     triangle, SetaH/SetaV the graph's arrowheads
//   rabbits tab: Botão(1..5) the months, Check1 the lines to the young, Reiniciar the restart,
//     Image3(0..5) the month texts, Timer1(1..9) the segments
//   dominoes tab: Dominó1..5, ImageDO; illusions tab: BotãoI1..6, ImageI(1..6), Label10..12;
//   "Diversos" tab: BotãoD1..8, FW1..6 (the Fibonacci words), Label14, ImageDiv(1..9)
class Form3 : public drawing::DrawingPage, public FibonacciStage, public RabbitStage {
    Q_OBJECT
public:
    static constexpr int kMonths = 6;
    static constexpr int kRabbitButtons = 5; // Botão(1..5)
    static constexpr int kTimers = 9;        // Timer1(1..9)
    static constexpr int kFertile = 7;       // Image1(1..7)
    static constexpr int kYoung = 13;        // Image2(1..13)

    // speed: how the page's figures are paced; canvasScale: the resolution of its canvas (device
    // pixels per pixel of the layout).
    explicit Form3(StepRunner::Speed speed = StepRunner::Speed::Default, double canvasScale = 1.0,
                   QWidget* parent = nullptr);
    ~Form3() override;

    // A segment runs, or a timer is about to start one.
    bool rabbitsBusy() const;
    // Timer1(n), n = 1..9, is enabled: its segment starts shortly.
    bool timerEnabled(int n) const;

    // The canvas (the page's and its figures').
    Canvas& Picture1() override { return DrawingPage::Picture1(); }

    // Selects tab `index` (0 "Coelhos" .. 3 "Diversos") as a click on it does.
    void selectTab(int index);

    // ---- events -------------------------------------------------------------------------
    void SSTab1_Click();
    void Reiniciar_Click();
    // Botão(i), i = 1..5: starts month i + 1.
    void Botao_Click(int i);
    void Timer1_Timer(int n);
    // Dominó1..5, BotãoI1..6, BotãoD1..8, FW1..6: the figures of the other tabs.
    void Domino_Click(int n);
    void BotaoI_Click(int n);
    void BotaoD_Click(int n);
    void FW_Click(int n);

    // ---- in front of a class --------------------------------------------------------------
    // The presenter's key on this page: the next month of the rabbits (the enabled month
    // button), when the rabbits' tab is on view and no month is under way.
    void goOn() override;
    // The figure on view, for an export or a print.
    bool hasFigure() const override;
    QImage renderFigure(double scale) override;
    QString figureTitle() const override;
    QString explanationSource() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // FibonacciStage and RabbitStage: what the figures and the rabbits see of the page (reached
    // through those interfaces).
    void ClearFibonacciCanvas() override;
    void setOverlayVisible(Overlay overlay, bool visible) override;
    void placeOverlay(Overlay overlay, double left, double top) override;
    void showExplanation(Explanations group, int n) override;
    Sprite& sprite(char name) override;
    void showStill(bool fertile, int k) override;
    void showCount(int month) override;
    void setMonthButtonEnabled(int i, bool enabled) override;
    void setTimerEnabled(int n, bool enabled) override;
    bool linesWanted() const override;

    void buildLayout();
    void buildCanvasOverlays();
    void buildRabbitsFrame(QGroupBox* frame);
    void buildDominoFrame(QGroupBox* frame);
    void buildIllusionsFrame(QGroupBox* frame);
    void buildMiscFrame(QGroupBox* frame);
    void blockInputWhileASegmentRuns();
    void Load();
    QWidget* overlay(Overlay which) const;
    // Runs every segment whose timer is enabled, one after the other, without the event loop
    // (a page drawing at once for an export).
    void runPendingSegments();

    // The figure on view: the kind of the last button pressed (0 none, 1 rabbits, 2 dominoes,
    // 3 illusions, 4 "Diversos", 5 words) and its number; for the rabbits, the months pressed
    // since the table was last cleared.
    int m_shownKind = 0;
    int m_shownNumber = 0;
    std::vector<int> m_monthsShown;

    QLabel* m_label9 = nullptr;
    QTabWidget* m_tabs = nullptr;
    std::array<QGroupBox*, 4> m_frames{};

    // Over the canvas.
    QLabel* m_label2 = nullptr;
    QLabel* m_label5 = nullptr;
    QLabel* m_label7 = nullptr;
    QLabel* m_label8 = nullptr;
    QLabel* m_label13 = nullptr;
    ui::LineShape* m_line1 = nullptr;
    ui::LineShape* m_line2 = nullptr;
    std::array<QLabel*, kMonths + 1> m_mes{};
    std::array<QLabel*, kMonths + 1> m_casais{};
    std::array<WorldPicture*, kFertile + 1> m_image1{};
    std::array<WorldPicture*, kYoung + 1> m_image2{};
    std::array<WorldPicture*, 5> m_sprites{}; // A..E
    ui::PictureBox* m_image10 = nullptr;
    ui::PictureBox* m_image5 = nullptr;
    ui::PictureBox* m_setaH = nullptr;
    ui::PictureBox* m_setaV = nullptr;

    // Rabbits tab.
    std::array<QPushButton*, kRabbitButtons + 1> m_botao{};
    QCheckBox* m_check1 = nullptr;
    QPushButton* m_reiniciar = nullptr;
    std::array<ui::PictureBox*, kMonths> m_image3{};
    std::array<QTimer*, kTimers + 1> m_timers{};
    std::array<bool, kTimers + 1> m_timerEnabled{};
    // Dominoes tab.
    std::array<QPushButton*, 6> m_domino{};
    ui::PictureBox* m_imageDO = nullptr;
    // Illusions tab.
    std::array<QPushButton*, 7> m_botaoI{};
    std::array<ui::PictureBox*, 7> m_imageI{};
    // Miscellaneous tab.
    std::array<QPushButton*, 9> m_botaoD{};
    std::array<QPushButton*, 7> m_fw{};
    std::array<ui::PictureBox*, 10> m_imageDiv{};
};

} // namespace lumedra::fibonacci
