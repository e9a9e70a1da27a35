// The scratch folder of this running copy. Schools start one install from a
// shared folder on several machines at once: each copy keeps its files in a
// folder of its own under the data folder's "tmp", locked for as long as the
// copy runs, so that no copy ever touches another's files, and a copy's
// start-up clears only what its own user's copies that have stopped left
// behind (root's included: the owner of each folder and file is compared
// with the user the copy runs as).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The data path of this copy's folder ("tmp\\copie-a1B2c3"), made on first use
// under the data folder of the moment.
//
// When it cannot be made ("tmp" missing, not writable, read-only, full), the
// copy keeps its files in memory for the rest of the run, under the data
// path "tmp\\copie-memoire", which no copy ever makes on disk: the file
// services (FileExists, FindFiles, DeleteFile, LireFichier, EnregistrerJpeg)
// read and write them there as in a folder, so the book's saved nests work
// alike, and nothing is written outside "tmp". The same data folder is not
// tried again in that run.
QString DossierCopie();

// Why this copy keeps its files in memory, in French, naming the scratch
// folder and the cause; empty while it has a folder on disk (or has not
// looked for one yet).
QString ProblemeDossierCopie();

// A folder on disk that stops taking this copy's files during the run (a
// full disk, a quota, a read-only remount, the folder removed) is met as one
// refused at start-up: from now on the copy keeps its files in memory, under
// "tmp\\copie-memoire", the files its folder still holds that can be read
// being taken into memory first. `echec` is the French message of the write
// that failed; the message to say, once, is returned (ProblemeDossierCopie
// gives it from then on). Empty when the copy kept its files in memory
// already, or has no folder yet.
QString GarderDossierCopieEnMemoire(const QString& echec);

// Clears what this user's stopped copies left in the scratch folder: the
// folders of its copies that no longer run, whatever they hold (hidden
// temporary files of a save cut short included), and the saved nests and
// hidden temporary files that earlier versions of the program left loose in
// "tmp". The folder of a copy still running, here or on another machine, is
// left untouched; so are the scratch folder's other files, and every folder
// or file another user owns, whoever runs this copy.
void NettoyerCopiesArretees();

// Deletes this copy's folder with all it holds and lets its lock go (or
// forgets the files kept in memory). Done at the end of the process too.
void FermerDossierCopie();

// The file services' side of the folder kept in memory, on full paths; safe
// from any thread. A path outside it is none of its business: false, nullopt.
bool DansDossierEnMemoire(const QString& complet);
std::optional<QByteArray> LireEnMemoire(const QString& complet);
// False when the path is not in the folder kept in memory.
bool EcrireEnMemoire(const QString& complet, const QByteArray& contenu);
bool EffacerEnMemoire(const QString& complet);
// The names of the files it holds, when `dossier` (a full path) is it.
std::optional<QStringList> NomsEnMemoire(const QString& dossier);
// What tells one state of a file kept in memory from another: a count of its
// writes, and its size.
bool EmpreinteEnMemoire(const QString& complet, long long& version, long long& taille);
