// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "canvas/canvas.h"
#include "canvas/step_runner.h"
#include "ui/page_id.h"
#include "ui/page_window.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;

namespace lumedra {
class CanvasView;
namespace ui {
class LineShape;
class PictureBox;
} // namespace ui
} // namespace lumedra

namespace lumedra::fibonacci {

class WorldPicture;

// The Fibonacci page, "SUCESSÃO DE FIBONACCI": the square canvas Picture1 on the left and, on
// the right, the tabs "Coelhos", "Dominós", "Ilusões" and "Diversos", each with a frame of
// buttons and pictures. The rabbits tab tells Fibonacci's rabbit problem month by month with
// pictures of rabbit pairs that slide over the canvas.
//
// Constructing the page runs its Load. The rabbit animation is cut into nine segments, started
// by the nine timers Timer1(1..9); each segment is a step script that the page's runner
// resumes, and while one runs the page takes no input of its own (clicks and keys on its
// controls are dropped; its menus, repaints and tooltips stay live). Leaving the page destroys
// it, and with it any segment in progress.
//
// Names with accents in the page design are written without them in code: Botão is Botao,
// Mês is Mes, FrameDominó is FrameDomino (the widgets' object names keep the accents).
class Form3 : public ui::PageWindow {
    Q_OBJECT
public:
    static constexpr int kMonths = 6;
    static constexpr int kRabbitButtons = 5; // Botão(1..5)
    static constexpr int kTimers = 9;        // Timer1(1..9)
    static constexpr int kFertile = 7;       // Image1(1..7)
    static constexpr int kYoung = 13;        // Image2(1..13)

    explicit Form3(QWidget* parent = nullptr);
    ~Form3() override;

    // ---- the canvas and what lies over it ------------------------------------------------
    Canvas& Picture1() { return m_canvas; }
    CanvasView* canvasView() const { return m_view; }

    // The device pixel of a world point of the illusions' square world of width
    // polygonWorldWidth centred on the origin: 317.5 + 635 x / S across, 317.5 - 635 y / S
    // down, rounded to the nearest integer, halves to even.
    static QPoint WorldToPixel(double x, double y, double polygonWorldWidth);

    // Empties the canvas and hides every picture, label and line laid over it. The world, the
    // drawing state, the frames, the buttons and the timers stay as they are.
    void ClearFibonacciCanvas();

    // Still pictures of the pairs: fertile Image1(1..7), young Image2(1..13).
    WorldPicture* Image1(int k) const;
    WorldPicture* Image2(int k) const;
    // The sprites that slide: 'A'..'E' (A, C, D fertile; B, E young).
    WorldPicture* sprite(char name) const;
    QLabel* Mes(int k) const;    // "1º".."6º"
    QLabel* Casais(int k) const; // "1", "1", "2", "3", "5", "8"
    QLabel* Label2() const { return m_label2; }
    QLabel* Label5() const { return m_label5; }
    QLabel* Label7() const { return m_label7; }
    QLabel* Label8() const { return m_label8; }
    QLabel* Label13() const { return m_label13; }
    ui::LineShape* Line1() const { return m_line1; }
    ui::LineShape* Line2() const { return m_line2; }
    ui::PictureBox* Image10() const { return m_image10; }
    ui::PictureBox* Image5() const { return m_image5; }
    ui::PictureBox* SetaH() const { return m_setaH; }
    ui::PictureBox* SetaV() const { return m_setaV; }

    // ---- the page title and the tabs --------------------------------------------------------
    QLabel* Label9() const { return m_label9; }
    QTabWidget* SSTab1() const { return m_tabs; }
    QGroupBox* FrameCoelhos() const { return m_frames[0]; }
    QGroupBox* FrameDomino() const { return m_frames[1]; }
    QGroupBox* FrameIlusoes() const { return m_frames[2]; }
    QGroupBox* FrameDiversos() const { return m_frames[3]; }

    // Rabbits tab.
    QPushButton* Botao(int i) const;
    QCheckBox* Check1() const { return m_check1; }
    QPushButton* Reiniciar() const { return m_reiniciar; }
    ui::PictureBox* Image3(int k) const; // the month texts, 0..5
    // Dominoes tab.
    QPushButton* Domino(int n) const;
    ui::PictureBox* ImageDO() const { return m_imageDO; }
    // Illusions tab.
    QPushButton* BotaoI(int n) const;
    ui::PictureBox* ImageI(int n) const;
    // Miscellaneous tab.
    QPushButton* BotaoD(int n) const;
    QPushButton* FW(int n) const;
    ui::PictureBox* ImageDiv(int n) const;

    // ---- the rabbit animation ---------------------------------------------------------------
    // Timer1(n), n = 1..9: an enabled timer starts its segment 10 ms later.
    bool timerEnabled(int n) const;
    void setTimerEnabled(int n, bool enabled);
    StepRunner& runner() { return m_runner; }
    // A segment runs, or a timer is about to start one.
    bool rabbitsBusy() const;

    // ---- events -------------------------------------------------------------------------
    void SSTab1_Click();
    void Reiniciar_Click();
    // Botão(i), i = 1..5: starts month i + 1.
    void Botao_Click(int i);
    void Timer1_Timer(int n);

signals:
    // "Instruções": show that page over this one, which stays as it is.
    void showRequested(ui::PageId page);
    // "Número de ouro", "Comentários", "Fechar esta página" or a close request: leave this
    // page, then show the target (None: no target).
    void leaveRequested(ui::PageId target);
    // "Abandonar o programa".
    void quitRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void buildCanvasOverlays();
    void buildRabbitsFrame(QGroupBox* frame);
    void buildDominoFrame(QGroupBox* frame);
    void buildIllusionsFrame(QGroupBox* frame);
    void buildMiscFrame(QGroupBox* frame);
    void buildMenus();
    void Load();

    Canvas m_canvas;
    CanvasView* m_view = nullptr;
    StepRunner m_runner;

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
