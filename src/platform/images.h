// Picture files: loading chosen by extension, JPEG saving.
// Every failure throws an Exception whose message is the platform's French one.
#pragma once

#include <QImage>
#include <QString>

// ".png" through libpng (alpha kept, ARGB32 premultiplied or ARGB32),
// ".jpg"/".jpeg" through libjpeg (RGB32), ".bmp" through Qt's reader.
// Any other extension throws EInvalidGraphic. The path is a full path (a data
// path such as "images\\x.png" is resolved by CheminDonnees first).
// A missing file throws EFOpenError; a corrupt or truncated one EInvalidGraphic.
QImage ChargerImage(const QString& chemin);
QImage ChargerPng(const QString& chemin);
QImage ChargerJpeg(const QString& chemin);
QImage ChargerBmp(const QString& chemin);

// Saves a baseline JFIF JPEG, three components, from 24-bit rows, at the
// given quality on the libjpeg scale. Replaces an existing file; a file that
// cannot be created (folder missing, no right) throws EFCreateError.
void EnregistrerJpeg(const QImage& image, const QString& chemin, int qualite = 90);
