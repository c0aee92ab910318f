// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QEvent>
#include <QObject>
#include <QTest>
#include <QWidget>

namespace lumedra::testing {

// Counts the paints of a widget, as its paint events arrive.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_count;
        return false;
    }

private:
    int m_count = 0;
};

// True when the widget is painted no more: after a moment for the last change to show, its
// paints do not grow over a few hundred milliseconds of the event loop turning.
inline bool paintsStop(const PaintCounter& paints)
{
    QTest::qWait(100);
    const int atRest = paints.count();
    QTest::qWait(300);
    return paints.count() == atRest;
}

} // namespace lumedra::testing
