// The teaching texts of the teacher window: reading a text file whole and
// turning its bytes into the memo's text.
#pragma once

#include "platform/erreurs.h"

#include <QByteArray>
#include <QString>

// Reads a data file ("documents\\objectifs.txt") whole. Only a regular file of
// at most TAILLE_MAX_TEXTE bytes is a teaching text: a named pipe or a device
// in its place is refused (access refused) without waiting, a larger file
// with EFBIG. Throws EInOutError, naming the file, when it cannot be opened
// or read.
QByteArray littexte(const QString& chemin);

// The memo's text of a teaching text: each byte is one character of
// ISO-8859-15 (the set the texts are written in), and every line end (CR LF,
// a lone CR or a lone LF) becomes one line break.
QString textememo(const QByteArray& octets);
