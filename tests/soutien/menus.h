// The action of a menu bar or drop-down list by its caption, without the "&"
// that marks its shortcut letter.
#pragma once

#include <QAction>
#include <QString>
#include <QWidget>

inline QAction* ActionDe(const QWidget* w, const QString& texte) {
    for (QAction* a : w->actions())
        if (a->text().remove(u'&') == texte) return a;
    return nullptr;
}
