// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "ui/page_window.h"

#include <QFuture>
#include <QImage>

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;

namespace lumedra::ui {
class PictureBox;
}

namespace lumedra::app {

// The instructions viewer, "INSTRUÇÕES": eleven pages of instructions, each a vector picture of
// 8835 x 9375 twips, shown one at a time, with arrows to turn them, the counter "Página n de  11"
// and "Fechar". It always opens at page 1.
//
// Page 1 is drawn when the viewer opens; the others are drawn one after another on a worker
// thread meanwhile, so that turning to any of them shows it at once.
//
// Some pages show a screenshot of the page they describe. The screenshots are made by the
// program itself (tools/screenshots) into PNG files that carry, as a text entry, the place in
// pixels that their page's picture keeps free for them; the viewer lays each one there the first
// time its page is shown.
//
// The viewer is modeless: the page that opened it stays usable beneath. "Fechar", or a
// window-manager close, asks to leave it; whoever owns the pages then unloads it. The arrow keys
// and Page Up/Page Down turn the pages as the arrow buttons do.
//
// The names on the page are those of its design:
//   Image1    the pages, Image1(1..11); Image1(0) holds a copy of page 1 and is never shown
//   Command3  "Fechar"
//   Label1    "Página"      Label2  the number of the page on view      Label3  "de  11"
//   SetaE     the left arrow: the previous page      SetaD  the right arrow: the next page
class Form5 : public ui::PageWindow {
    Q_OBJECT
public:
    static constexpr int kPages = 11;

    explicit Form5(QWidget* parent = nullptr);
    ~Form5() override;

    // The page on view, 1 to 11.
    int currentPage() const { return m_currentPage; }

    // A page's picture and its screenshot, as resources (the screenshot: empty when the page
    // has none).
    static QString pageSource(int page);
    static QString screenshotSource(int page);
    // The text entry of a screenshot's PNG that holds its place on the page: "x,y" in pixels
    // (tools/screenshots writes it).
    static constexpr const char* kPlaceKey = "Lumedra-Place";

    // ---- events -------------------------------------------------------------------------
    void SetaD_Click();
    void SetaE_Click();
    void Command3_Click();

private:
    void buildLayout();
    void Load();
    bool isShown(int page) const;
    void showPage(int page);
    void hidePage(int page);
    void layScreenshot(int page);
    void drawPages();

    std::array<ui::PictureBox*, kPages + 1> m_image1{};
    std::array<bool, kPages + 1> m_screenshotLaid{};
    QFuture<QImage> m_drawing; // pages 2 to 11, drawn in turn on a worker thread
    QLabel* m_label2 = nullptr;
    QPushButton* m_setaE = nullptr;
    QPushButton* m_setaD = nullptr;
    std::int16_t m_currentPage = 1; // CurrentPage
};

} // namespace lumedra::app
