// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "editor/dialogs.h"

#include <QDir>
#include <QList>
#include <QStringList>

#include <deque>

// Dialogs that answer from a script and record what they were asked, so that no test waits on a
// modal dialog. An exhausted script cancels.
class ScriptedDialogs : public lumedra::editor::Dialogs {
public:
    std::deque<QString> openNames;
    std::deque<QString> saveNames;
    std::deque<std::optional<QColor>> colors;
    std::deque<std::optional<FontChoice>> fonts;
    std::deque<SaveAnswer> answers;

    QStringList messages;    // "caption: text"
    QStringList asked;       // which dialogs were shown, in order
    QList<QWidget*> parents; // the parent of each dialog and message, in order
    QString lastSaveFolder;
    QString lastSaveFilter;
    QString lastOpenFilter;
    QString lastOpenFolder;

    QString openFileName(QWidget* parent, const QString& folder, const QString& filter) override
    {
        parents << parent;
        asked << QStringLiteral("open");
        lastOpenFolder = folder;
        lastOpenFilter = filter;
        return take(openNames, QString());
    }
    QString saveFileName(QWidget* parent, const QString& folder, const QString& filter,
                         const QString&) override
    {
        parents << parent;
        asked << QStringLiteral("save");
        lastSaveFolder = folder;
        lastSaveFilter = filter;
        // A name typed alone goes in the folder the dialog shows, as in Qt's own dialog.
        const QString name = take(saveNames, QString());
        return name.isEmpty() ? name : QDir(folder).absoluteFilePath(name);
    }
    void message(QWidget* parent, QMessageBox::Icon, const QString& caption,
                 const QString& text) override
    {
        parents << parent;
        messages << caption + QStringLiteral(": ") + text;
    }
    std::optional<QColor> color(QWidget* parent, const QColor&) override
    {
        parents << parent;
        asked << QStringLiteral("color");
        return take(colors, std::optional<QColor>());
    }
    std::optional<FontChoice> font(QWidget* parent, const FontChoice&) override
    {
        parents << parent;
        asked << QStringLiteral("font");
        return take(fonts, std::optional<FontChoice>());
    }
    bool print(QWidget* parent, QTextDocument*) override
    {
        parents << parent;
        asked << QStringLiteral("print");
        return false;
    }
    SaveAnswer askToSave(QWidget* parent) override
    {
        parents << parent;
        asked << QStringLiteral("ask");
        return take(answers, SaveAnswer::Cancel);
    }

private:
    template <typename T> static T take(std::deque<T>& queue, T whenEmpty)
    {
        if (queue.empty())
            return whenEmpty;
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};
