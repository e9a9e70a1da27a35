// Data paths. The book writes its data paths the Windows way ("images\\x.png",
// ".\\images\\pjicon.bmp"); they are resolved against the data root, which is
// the folder of the executable unless a test sets another one.
#pragma once

#include <QString>
#include <QStringList>

// Turns "\\" into "/", drops a leading "./" and resolves against DataRoot().
QString CheminDonnees(const QString& relatif);

QString DataRoot();
void SetDataRoot(const QString& dossier);  // empty: back to the executable's folder

// File services, on data paths (relative paths go through CheminDonnees).
bool FileExists(const QString& chemin);
// Copies source to destination, overwriting; returns false on failure, never throws.
bool CopyFile(const QString& source, const QString& destination);
bool DeleteFile(const QString& chemin);
// Names (without folder) of the files matching a wildcard pattern such as
// "tmp\\*.jpg", in directory order; hidden files included.
QStringList FindFiles(const QString& motif);
