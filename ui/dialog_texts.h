// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QTranslator>

namespace lumedra::ui {

// The European Portuguese texts of Qt's own file, colour, font and print dialogs that the
// translation shipped with Qt (qt_pt_PT.qm) lacks or gets wrong ("Look in:", "Computer", "Cancel",
// "Cores customizadas", "FIcheiros do tipo:" ...). While an object of this class lives it is
// installed in the application, ahead of the other translations: whoever opens one of those
// dialogs keeps one for as long as it is shown.
class DialogTexts : public QTranslator {
    Q_OBJECT
public:
    DialogTexts();
    ~DialogTexts() override;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
};

} // namespace lumedra::ui
