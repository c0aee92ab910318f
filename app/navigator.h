// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "canvas/step_runner.h"
#include "ui/page_id.h"

#include <QObject>

class QSettings;

#include <functional>
#include <memory>

namespace lumedra::golden {
class Form1;
}
namespace lumedra::fibonacci {
class Form3;
}
namespace lumedra::editor {
class Form4;
}
namespace lumedra::ui {
class PageWindow;
}

namespace lumedra::app {

class Form2;
class Form5;

// Owns the pages and moves the reader between them.
//
// - show: load the page if it is not loaded and bring it up, over the others, without waiting.
// - leave (the golden-number, Fibonacci and comments pages): unload the page (everything drawn
//   or set on it is lost, and a construction in progress with it), load it again at once,
//   hidden and fresh, then show the target page, if any. Leaving without a target uncovers the
//   title page, or whichever page was open beneath.
// - the instructions viewer is unloaded when it is closed and starts afresh the next time.
// - show brings the page up whatever its state: a minimised page is restored.
// - quit: end the program at once, from any page and in any state.
// Leaving the comments editor, or ending the program, first lets the editor ask about unsaved
// notes; when the reader cancels, nothing happens.
// The title page is shown at start and is never hidden.
class Navigator : public QObject {
    Q_OBJECT
public:
    // speed: how the drawing pages pace their figures.
    explicit Navigator(StepRunner::Speed speed = StepRunner::Speed::Default);
    // The program's: the speed chosen in a "Velocidade" menu is kept in `settings` and read
    // from there at the next start.
    explicit Navigator(QSettings* settings);
    ~Navigator() override;

    // Shows the title page.
    void start();

    void show(ui::PageId page);
    void leave(ui::PageId page, ui::PageId target);
    void quit();

    // The page's window while it is loaded, else nullptr.
    ui::PageWindow* page(ui::PageId page) const;

    // What ending the program does (by default: leave the event loop).
    void setQuitFunction(std::function<void()> quit) { m_quit = std::move(quit); }

private:
    void load(ui::PageId page);
    void unload(ui::PageId page);
    void connectPage(ui::PageId id, ui::PageWindow* window);

    void speedChosen(StepRunner::Speed speed);

    QSettings* m_settings = nullptr;
    StepRunner::Speed m_speed;
    std::unique_ptr<Form2> m_form2;
    std::unique_ptr<golden::Form1> m_form1;
    std::unique_ptr<fibonacci::Form3> m_form3;
    std::unique_ptr<editor::Form4> m_form4;
    std::unique_ptr<Form5> m_form5;
    std::function<void()> m_quit;
    bool m_quitting = false; // the program is ending: no more questions
};

} // namespace lumedra::app
