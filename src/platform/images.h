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

// Loads as ChargerImage for showing: a picture with alpha comes
// premultiplied. Decoded pictures are kept in a small cache keyed by the full
// path and the file's modification time, size and inode, so a page turn does
// not decode its pictures again while a file changed on disk (a saved nest)
// is read again. The cache holds a few pictures, the least recently used go.
QImage ChargerImageAffichable(const QString& chemin);
// Tests: pictures actually decoded by ChargerImageAffichable since the start.
long long ImagesDecodees();

// Saves a baseline JFIF JPEG, three components, from 24-bit rows, at the
// given quality on the libjpeg scale. Replaces an existing file; a file that
// cannot be created (folder missing, no right) throws EFCreateError.
void EnregistrerJpeg(const QImage& image, const QString& chemin, int qualite = 90);
