// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QString>

#include <memory>

namespace lumedra::testing {

// The control of a page with this object name (the name of the page design: "Command9_5",
// "Continuar", "Botão_2"...), found among the descendants of `root`. A test that asks for a
// control the page does not have stops at once with a message naming it.
template <typename T = QWidget> T* control(const QObject* root, const QString& name)
{
    T* found = root->findChild<T*>(name);
    if (!found)
        qFatal("no control '%s' (%s)", qPrintable(name), T::staticMetaObject.className());
    return found;
}

// The same, numbered as the design's control arrays are: control<T>(root, "Image2", 5) is
// "Image2_5".
template <typename T = QWidget> T* control(const QObject* root, const QString& array, int index)
{
    return control<T>(root, QStringLiteral("%1_%2").arg(array).arg(index));
}

// The same for a page held by a unique_ptr.
template <typename T = QWidget, typename Page>
T* control(const std::unique_ptr<Page>& root, const QString& name)
{
    return control<T>(root.get(), name);
}
template <typename T = QWidget, typename Page>
T* control(const std::unique_ptr<Page>& root, const QString& array, int index)
{
    return control<T>(root.get(), array, index);
}

// A menu entry's words as they are read, without the & that marks its access letter
// ("&Abrir..." is "Abrir...", "A && B" is "A & B").
inline QString withoutAccessMark(const QString& text)
{
    QString words;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        words += text.at(i);
    }
    return words;
}

// The entry of a page's menus with these words (access letters aside), on the menu bar or one
// menu down; null when the window has no such entry (or no menu bar).
inline QAction* menuEntry(QWidget* window, const QString& text)
{
    auto* main = qobject_cast<QMainWindow*>(window);
    if (!main)
        return nullptr;
    for (QAction* a : main->menuBar()->actions()) {
        if (withoutAccessMark(a->text()) == text)
            return a;
        if (a->menu()) {
            for (QAction* sub : a->menu()->actions()) {
                if (withoutAccessMark(sub->text()) == text)
                    return sub;
            }
        }
    }
    return nullptr;
}

} // namespace lumedra::testing
