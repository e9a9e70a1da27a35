// Data paths and reading data files. The book writes its data paths the Windows way ("images\\x.png",
// ".\\images\\pjicon.bmp"); they are resolved against the data root, which is
// the folder of the executable unless a test sets another one.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Turns "\\" into "/", drops a leading "./" and resolves against DataRoot().
QString CheminDonnees(const QString& relatif);

QString DataRoot();
void SetDataRoot(const QString& dossier);  // empty: back to the executable's folder
// The executable's folder, known before the application is made (the data
// root of the program's first steps); empty when the system cannot tell.
QString DossierDuProgramme();

// What a data file of each kind can hold at most: a larger one is refused, so
// that a file put in place of the book's own never fills memory.
inline constexpr qint64 TAILLE_MAX_IMAGE = qint64(32) << 20;
inline constexpr qint64 TAILLE_MAX_SON = qint64(32) << 20;
inline constexpr qint64 TAILLE_MAX_POLICE = qint64(16) << 20;
inline constexpr qint64 TAILLE_MAX_TEXTE = qint64(1) << 20;
inline constexpr qint64 TAILLE_MAX_FICHIER = qint64(64) << 20;

// File services, on data paths (relative paths go through CheminDonnees).
// The folder of this copy kept in memory, when it has none on disk, is a
// folder to them as any other (see dossiercopie.h).
bool FileExists(const QString& chemin);
// Copies source to destination, overwriting; returns false on failure, never throws.
// The source is read as LireFichier reads it, within `limite` bytes; the copy
// is written beside the destination and renamed over it, so a link or a pipe
// there is replaced, never written through.
bool CopyFile(const QString& source, const QString& destination, qint64 limite = TAILLE_MAX_FICHIER);
bool DeleteFile(const QString& chemin);
// Names (without folder) of the files matching a wildcard pattern such as
// "tmp\\*.jpg", in directory order; hidden files included.
QStringList FindFiles(const QString& motif);

// Reads a data file whole into contenu. Only a regular file is read: the file
// is opened without waiting, so a named pipe or a device in its place is
// refused at once (EACCES) instead of blocking or being read without end; a
// file of more than `limite` bytes is refused with EFBIG. Returns 0, or the
// system's error number of the failure (ENOENT, EACCES, EIO, ...); never throws.
// A path ":/..." is a file compiled into the program.
int LireFichier(const QString& chemin, qint64 limite, QByteArray& contenu);

// Creates a new file beside `complet` under a hidden name of its own
// (".oeufs3.jpg.a1B2c3.tmp"), for writing a file whole before renaming it over
// `complet`. Returns its descriptor and sets `nom`, or -1 with errno set. A
// write cut short leaves such a hidden ".tmp" file, which the clearing of the
// scratch folder removes.
int CreerFichierProvisoire(const QString& complet, QByteArray& nom);
// Tests: every file the file services create on disk from now on is refused
// with this system error number, as a full disk (ENOSPC) refuses it; 0: none.
void RefuserCreationsDeFichiers(int numero);
