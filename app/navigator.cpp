// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "app/navigator.h"

#include "app/form2.h"
#include "app/form5.h"
#include "editor/form4.h"
#include "fibonacci/form3.h"
#include "golden/form1.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

namespace lumedra::app {

using ui::PageId;

// Ending the program leaves the event loop at once (m_quit). QCoreApplication::quit() would first
// ask every window to close, and a page answers a close request with its own way out: the title
// page's is ending the program, which would ask again, for ever.
Navigator::Navigator(StepRunner::Speed speed)
    : m_speed(speed), m_quit([] { QCoreApplication::exit(0); })
{
    m_form2 = std::make_unique<Form2>();
    connectPage(PageId::Title, m_form2.get());
}

namespace {

// The speeds as the settings file spells them.
constexpr std::pair<StepRunner::Speed, const char*> kSpeedNames[] = {
    {StepRunner::Speed::Slow, "lenta"},
    {StepRunner::Speed::Default, "normal"},
    {StepRunner::Speed::Fast, "rapida"},
    {StepRunner::Speed::Instant, "instantanea"},
};
const char kSpeedKey[] = "velocidade";

StepRunner::Speed savedSpeed(QSettings* settings)
{
    const QString name = settings->value(QLatin1String(kSpeedKey)).toString();
    for (const auto& [speed, text] : kSpeedNames) {
        if (name == QLatin1String(text))
            return speed;
    }
    return StepRunner::Speed::Default;
}

} // namespace

Navigator::Navigator(QSettings* settings) : Navigator(savedSpeed(settings))
{
    m_settings = settings;
}

void Navigator::speedChosen(StepRunner::Speed speed)
{
    // One pace for both drawing pages, kept for the next start.
    m_speed = speed;
    for (PageId id : {PageId::Golden, PageId::Fibonacci}) {
        if (auto* page = qobject_cast<drawing::DrawingPage*>(this->page(id)))
            page->setSpeed(speed);
    }
    if (m_settings) {
        for (const auto& [s, text] : kSpeedNames) {
            if (s == speed)
                m_settings->setValue(QLatin1String(kSpeedKey), QLatin1String(text));
        }
        m_settings->sync();
    }
}

Navigator::~Navigator() = default;

void Navigator::start()
{
    m_form2->show();
}

ui::PageWindow* Navigator::page(PageId page) const
{
    switch (page) {
    case PageId::Title: return m_form2.get();
    case PageId::Golden: return m_form1.get();
    case PageId::Fibonacci: return m_form3.get();
    case PageId::Comments: return m_form4.get();
    case PageId::Instructions: return m_form5.get();
    case PageId::None: break;
    }
    return nullptr;
}

void Navigator::connectPage(PageId id, ui::PageWindow* window)
{
    // Queued: a page may be unloaded by what it asks, and must not be destroyed inside its own
    // handler.
    const auto queued = Qt::QueuedConnection;
    connect(window, &ui::PageWindow::showRequested, this, &Navigator::show, queued);
    connect(
        window, &ui::PageWindow::leaveRequested, this,
        [this, id](PageId target) { leave(id, target); }, queued);
    connect(window, &ui::PageWindow::quitRequested, this, &Navigator::quit, queued);
    if (auto* drawingPage = qobject_cast<drawing::DrawingPage*>(window))
        connect(drawingPage, &drawing::DrawingPage::speedChosen, this, &Navigator::speedChosen);
}

void Navigator::load(PageId page)
{
    if (this->page(page))
        return;
    // The canvases are drawn at the screen's density, so that a figure is sharp on a dense screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double density = screen ? screen->devicePixelRatio() : 1.0;
    switch (page) {
    case PageId::Golden: m_form1 = std::make_unique<golden::Form1>(m_speed, density); break;
    case PageId::Fibonacci: m_form3 = std::make_unique<fibonacci::Form3>(m_speed, density); break;
    case PageId::Comments: m_form4 = std::make_unique<editor::Form4>(); break;
    case PageId::Instructions: m_form5 = std::make_unique<Form5>(); break;
    case PageId::Title:
    case PageId::None: return;
    }
    connectPage(page, this->page(page));
}

void Navigator::unload(PageId page)
{
    switch (page) {
    case PageId::Golden: m_form1.reset(); break;
    case PageId::Fibonacci: m_form3.reset(); break;
    case PageId::Comments: m_form4.reset(); break;
    case PageId::Instructions: m_form5.reset(); break;
    case PageId::Title:
    case PageId::None: break;
    }
}

void Navigator::show(PageId page)
{
    if (page == PageId::None)
        return;
    load(page);
    ui::PageWindow* window = this->page(page);
    // Whatever state the window manager left it in (minimised, say), the page comes up.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void Navigator::leave(PageId page, PageId target)
{
    if (page == PageId::Title || page == PageId::None)
        return;
    // The reader's notes are never lost unasked: unsaved changes are saved, dropped, or the
    // page stays.
    if (page == PageId::Comments && m_form4 && !m_form4->maybeSave())
        return;
    unload(page);
    // The instructions viewer starts afresh when it is next opened; the other pages wait,
    // loaded, fresh and hidden, for their next visit.
    if (page != PageId::Instructions)
        load(page);
    if (target == PageId::None) {
        // What lies beneath comes into view; the title page, if the window manager minimised
        // it, comes back, since it is the one page the reader can always return to.
        m_form2->setWindowState(m_form2->windowState() & ~Qt::WindowMinimized);
        m_form2->show();
    }
    show(target);
}

void Navigator::quit()
{
    if (m_quitting)
        return;
    // Unsaved notes are asked about once; "Cancelar", or a save that failed, keeps the program.
    if (m_form4 && !m_form4->maybeSave())
        return;
    m_quitting = true;
    m_quit();
}

} // namespace lumedra::app
