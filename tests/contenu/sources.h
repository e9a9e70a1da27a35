// The tree the build is made from, whose assets, scripts and sources the
// content's tests read.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

// File `relatif` of the source tree.
inline QString sources(const QString& relatif) {
#ifdef DOSSIER_SOURCES
    return QDir(QStringLiteral(DOSSIER_SOURCES)).filePath(relatif);
#else
    QDir d = QFileInfo(QString::fromUtf8(__FILE__)).absoluteDir();
    d.cdUp();
    d.cdUp();
    return d.filePath(relatif);
#endif
}
