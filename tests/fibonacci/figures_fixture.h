// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "../common/canvas_probe.h"
#include "canvas/canvas.h"
#include "canvas/palette.h"
#include "fibonacci/figures/stage.h"

#include <QPointF>
#include <QTest>

#include <map>

namespace lumedra::fibonacci::testing {

// The figures' stage without a page, for their tests: a canvas of the page's size, and a record
// of the overlays shown and where they were placed and of the explanation on view.
class TestStage : public FibonacciStage {
public:
    Canvas& Picture1() override { return m_canvas; }
    void ClearFibonacciCanvas() override
    {
        m_canvas.Cls();
        m_visible.clear();
    }
    void setOverlayVisible(Overlay overlay, bool visible) override { m_visible[overlay] = visible; }
    void placeOverlay(Overlay overlay, double left, double top) override
    {
        m_placed[overlay] = {left, top};
    }
    void showExplanation(Explanations, int n) override { m_explanation = n; }

    bool visible(Overlay overlay) const
    {
        const auto it = m_visible.find(overlay);
        return it != m_visible.end() && it->second;
    }
    QPointF placed(Overlay overlay) const { return m_placed.at(overlay); }
    int explanation() const { return m_explanation; }

private:
    Canvas m_canvas{QSize(635, 635)};
    std::map<Overlay, bool> m_visible;
    std::map<Overlay, QPointF> m_placed;
    int m_explanation = 0;
};

using lumedra::testing::colorName;
using lumedra::testing::colorNear;

} // namespace lumedra::fibonacci::testing
