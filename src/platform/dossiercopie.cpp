// The scratch folder of this running copy: made with a name of its own,
// locked with flock while the copy runs, deleted at its end.
//
// A folder holds its lock file "verrou" from just after it is made. Another
// copy's start-up takes that lock without waiting: when it gets it, the owner
// has stopped (a lock goes with its process, however the process ended) and
// the folder is deleted under the lock. The maker checks after locking that
// its lock file is still the one in its folder, so that a clearing that slipped
// between the making and the locking only costs it a new name.
#include "platform/dossiercopie.h"

#include "platform/chemins.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString PREFIXE = QStringLiteral("copie-");
const QString VERROU = QStringLiteral("verrou");
// A copy's folder without a lock file was made by a copy stopped before it
// locked it, unless it is being made right now: only an old one is cleared.
constexpr qint64 AGE_SANS_VERROU_SECONDES = 60;

struct Copie {
    QString racine;   // the data folder it was made under
    QString nom;      // "copie-a1B2c3"; empty while there is none
    QString complet;  // its full path
    int verrou = -1;  // holds the lock while the copy runs

    ~Copie() { fermer(); }
    void fermer() {
        if (!complet.isEmpty()) QDir(complet).removeRecursively();
        if (verrou >= 0) ::close(verrou);
        racine.clear();
        nom.clear();
        complet.clear();
        verrou = -1;
    }
};

Copie& copie() {
    static Copie c;
    return c;
}

bool memeFichier(int fd, const QByteArray& chemin) {
    struct stat ouvert {
    }, nomme{};
    return ::fstat(fd, &ouvert) == 0 && ::lstat(chemin.constData(), &nomme) == 0 && ouvert.st_dev == nomme.st_dev &&
           ouvert.st_ino == nomme.st_ino;
}

// Makes a locked folder of this copy under tmp; false when tmp cannot take one.
bool fabriquer(Copie& c) {
    const QString tmp = CheminDonnees(QStringLiteral("tmp"));
    for (int essai = 0; essai < 8; ++essai) {
        QByteArray modele = QFile::encodeName(tmp + QLatin1Char('/') + PREFIXE + QStringLiteral("XXXXXX"));
        if (!::mkdtemp(modele.data())) return false;
        const QByteArray verrou = modele + '/' + QFile::encodeName(VERROU);
        const int fd = ::open(verrou.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) continue;  // cleared meanwhile as a folder without lock
        // A file system without locks: run unlocked; the other copies cannot
        // lock it either, so they leave it alone.
        const bool verrouille = ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
        if (verrouille && memeFichier(fd, verrou)) {
            c.racine = DataRoot();
            c.complet = QFile::decodeName(modele);
            c.nom = QFileInfo(c.complet).fileName();
            c.verrou = fd;
            return true;
        }
        ::close(fd);
    }
    return false;
}

// Deletes the folder of a copy that no longer runs; leaves a running copy's.
void nettoyerSiArretee(const QString& dossier) {
    const QByteArray verrou = QFile::encodeName(dossier + QLatin1Char('/') + VERROU);
    const int fd = ::open(verrou.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const QFileInfo info(dossier);
        if (errno == ENOENT && info.lastModified().secsTo(QDateTime::currentDateTime()) > AGE_SANS_VERROU_SECONDES)
            QDir(dossier).removeRecursively();
        return;
    }
    // A shared lock is refused while the owner holds its own, and needs no
    // right to write. Not got: its copy runs (or locks cannot be told here).
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0 && memeFichier(fd, verrou)) QDir(dossier).removeRecursively();
    ::close(fd);
}

}  // namespace

QString DossierCopie() {
    Copie& c = copie();
    if (!c.nom.isEmpty() && c.racine != DataRoot()) c.fermer();  // the data folder changed
    if (c.nom.isEmpty()) fabriquer(c);
    return QStringLiteral("tmp\\") + (c.nom.isEmpty() ? PREFIXE + QStringLiteral("absente") : c.nom);
}

void NettoyerCopiesArretees() {
    const QDir tmp(CheminDonnees(QStringLiteral("tmp")));
    const Copie& c = copie();
    // The prefix is compared here: a name filter would bring in the regular
    // expression engine, and its memory, for this one look at the folder.
    const QStringList dossiers = tmp.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString& nom : dossiers) {
        if (!nom.startsWith(PREFIXE, Qt::CaseInsensitive)) continue;
        const QString dossier = tmp.filePath(nom);
        if (dossier == c.complet) continue;
        nettoyerSiArretee(dossier);
    }
    for (const QString& motif : {QStringLiteral("tmp\\*.jpg"), QStringLiteral("tmp\\.*.tmp")})
        for (const QString& nom : FindFiles(motif)) DeleteFile(QStringLiteral("tmp\\") + nom);
}

void FermerDossierCopie() {
    copie().fermer();
}
