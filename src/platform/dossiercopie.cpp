// The scratch folder of this running copy: made with a name of its own,
// locked with flock while the copy runs, deleted at its end.
//
// A folder holds its lock file "verrou" from just after it is made. Another
// copy's start-up takes that lock without waiting: when it gets it, the owner
// has stopped (a lock goes with its process, however the process ended) and
// the folder is deleted under the lock. The maker checks after locking that
// its lock file is still the one in its folder, so that a clearing that slipped
// between the making and the locking only costs it a new name.
//
// Without a folder on disk, the copy's files are kept in a map of their own,
// guarded by a mutex: the picture worker reads saved nests as the interface
// thread writes them.
#include "platform/dossiercopie.h"

#include "platform/chemins.h"
#include "platform/erreurs.h"
#include "platform/finbornee.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <map>
#include <mutex>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString PREFIXE = QStringLiteral("copie-");
const QString VERROU = QStringLiteral("verrou");
// Longer than the six signs mkdtemp puts after the prefix: never a folder's.
const QString EN_MEMOIRE = QStringLiteral("memoire");
// A copy's folder without a lock file was made by a copy stopped before it
// locked it, unless it is being made right now: only an old one is cleared.
constexpr qint64 AGE_SANS_VERROU_SECONDES = 60;

// The folder kept in memory: its full path, and its files by name.
struct Memoire {
    struct Fichier {
        QByteArray contenu;
        long long version = 0;
    };
    std::mutex verrou;
    QString complet;  // empty while the copy has no folder in memory
    std::map<QString, Fichier> fichiers;
    long long ecritures = 0;

    // The name of the file at a full path of the folder; empty for any other
    // path. Under the lock.
    QString nomDe(const QString& chemin) const {
        if (complet.isEmpty() || chemin.size() <= complet.size() + 1 || !chemin.startsWith(complet) ||
            chemin.at(complet.size()) != u'/')
            return {};
        const QString nom = chemin.mid(complet.size() + 1);
        return nom.contains(u'/') ? QString() : nom;
    }
};

Memoire& memoire() {
    static Memoire m;
    return m;
}

struct Copie {
    QString racine;    // the data folder it was made under
    QString nom;       // "copie-a1B2c3"; empty while there is none
    QString complet;   // its full path on disk
    int verrou = -1;   // holds the lock while the copy runs
    QString probleme;  // why its files are kept in memory; empty otherwise

    ~Copie() { fermer(); }
    void fermer() {
        if (!complet.isEmpty()) QDir(complet).removeRecursively();
        NoterDossierAEffacer({});
        if (verrou >= 0) ::close(verrou);
        racine.clear();
        nom.clear();
        complet.clear();
        verrou = -1;
        probleme.clear();
        Memoire& m = memoire();
        const std::lock_guard garde(m.verrou);
        m.complet.clear();
        m.fichiers.clear();
    }
};

Copie& copie() {
    // Made first, so that it is destroyed after the copy, whose end empties it.
    memoire();
    static Copie c;
    return c;
}

// The French message of a scratch folder that cannot take this copy's folder.
QString messageProbleme(const QString& tmp, int numero) {
    // "tmp" missing, or a file in its place: the path is what is wrong.
    struct stat etat {};
    if (::stat(QFile::encodeName(tmp).constData(), &etat) != 0 || !S_ISDIR(etat.st_mode)) numero = ENOTDIR;
    return QStringLiteral(
               "Impossible de créer le dossier de travail de cette copie dans \"%1\". %2 Les nids du livre sont "
               "gardés en mémoire jusqu'à la fin de la séance.")
        .arg(tmp, CauseSysteme(numero, Operation::Ecriture));
}

bool memeFichier(int fd, const QByteArray& chemin) {
    struct stat ouvert {
    }, nomme{};
    return ::fstat(fd, &ouvert) == 0 && ::lstat(chemin.constData(), &nomme) == 0 && ouvert.st_dev == nomme.st_dev &&
           ouvert.st_ino == nomme.st_ino;
}

// Makes a locked folder of this copy under tmp; false when tmp cannot take
// one, with errno set to the cause.
bool fabriquer(Copie& c) {
    const QString tmp = CheminDonnees(QStringLiteral("tmp"));
    int cause = EAGAIN;
    for (int essai = 0; essai < 8; ++essai) {
        QByteArray modele = QFile::encodeName(tmp + QLatin1Char('/') + PREFIXE + QStringLiteral("XXXXXX"));
        if (!::mkdtemp(modele.data())) return false;
        const QByteArray verrou = modele + '/' + QFile::encodeName(VERROU);
        const int fd = ::open(verrou.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {  // cleared meanwhile as a folder without lock, or full
            cause = errno;
            ::rmdir(modele.constData());
            continue;
        }
        // A file system without locks: run unlocked; the other copies cannot
        // lock it either, so they leave it alone.
        const bool verrouille = ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
        if (verrouille && memeFichier(fd, verrou)) {
            c.racine = DataRoot();
            c.complet = QFile::decodeName(modele);
            c.nom = QFileInfo(c.complet).fileName();
            c.verrou = fd;
            NoterDossierAEffacer(modele);
            return true;
        }
        ::close(fd);
    }
    errno = cause;
    return false;
}

// Whether the file or folder itself (a link is not followed) belongs to the
// user this copy runs as. Root may delete anything in the sticky scratch
// folder: this, not the folder's rights, keeps another user's files out of a
// start-up's reach.
bool aMoi(const QString& chemin) {
    struct stat etat {};
    return ::lstat(QFile::encodeName(chemin).constData(), &etat) == 0 && etat.st_uid == ::geteuid();
}

// Deletes the folder of a copy of this user that no longer runs; leaves a
// running copy's, and another user's.
void nettoyerSiArretee(const QString& dossier) {
    if (!aMoi(dossier)) return;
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
    if (c.nom.isEmpty() && !fabriquer(c)) {
        const int cause = errno;
        const QString tmp = CheminDonnees(QStringLiteral("tmp"));
        c.probleme = messageProbleme(tmp, cause);
        c.racine = DataRoot();
        c.nom = PREFIXE + EN_MEMOIRE;
        Memoire& m = memoire();
        const std::lock_guard garde(m.verrou);
        m.complet = tmp + QLatin1Char('/') + c.nom;
    }
    return QStringLiteral("tmp\\") + c.nom;
}

QString ProblemeDossierCopie() {
    return copie().probleme;
}

QString GarderDossierCopieEnMemoire(const QString& echec) {
    Copie& c = copie();
    if (c.nom.isEmpty() || !c.probleme.isEmpty()) return {};
    // Read before the folder in memory is set up, since the file services
    // would then look for these names there. The hidden files of saves cut
    // short and the lock stay behind.
    std::map<QString, QByteArray> lisibles;
    const QStringList noms = QDir(c.complet).entryList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QString& nom : noms) {
        QByteArray contenu;
        if (nom != VERROU && LireFichier(c.complet + QLatin1Char('/') + nom, TAILLE_MAX_FICHIER, contenu) == 0)
            lisibles[nom] = contenu;
    }
    c.probleme = echec + QStringLiteral(" Les nids du livre sont gardés en mémoire jusqu'à la fin de la séance.");
    // The folder on disk and its lock are kept, so that the end of the run
    // still deletes what it holds.
    c.nom = PREFIXE + EN_MEMOIRE;
    Memoire& m = memoire();
    const std::lock_guard garde(m.verrou);
    m.complet = CheminDonnees(QStringLiteral("tmp")) + QLatin1Char('/') + c.nom;
    for (auto& [nom, contenu] : lisibles) m.fichiers[nom] = {std::move(contenu), ++m.ecritures};
    return c.probleme;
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
        if (dossier == c.complet || nom == c.nom) continue;
        nettoyerSiArretee(dossier);
    }
    for (const QString& motif : {QStringLiteral("tmp\\*.jpg"), QStringLiteral("tmp\\.*.tmp")})
        for (const QString& nom : FindFiles(motif))
            if (aMoi(tmp.filePath(nom))) DeleteFile(QStringLiteral("tmp\\") + nom);
}

void FermerDossierCopie() {
    copie().fermer();
}

bool DansDossierEnMemoire(const QString& complet) {
    Memoire& m = memoire();
    const std::lock_guard garde(m.verrou);
    return !m.nomDe(complet).isEmpty();
}

std::optional<QByteArray> LireEnMemoire(const QString& complet) {
    Memoire& m = memoire();
    const std::lock_guard garde(m.verrou);
    const auto f = m.fichiers.find(m.nomDe(complet));
    if (f == m.fichiers.end()) return std::nullopt;
    return f->second.contenu;
}

bool EcrireEnMemoire(const QString& complet, const QByteArray& contenu) {
    Memoire& m = memoire();
    const std::lock_guard garde(m.verrou);
    const QString nom = m.nomDe(complet);
    if (nom.isEmpty()) return false;
    m.fichiers[nom] = {contenu, ++m.ecritures};
    return true;
}

bool EffacerEnMemoire(const QString& complet) {
    Memoire& m = memoire();
    const std::lock_guard garde(m.verrou);
    return m.fichiers.erase(m.nomDe(complet)) > 0;
}

std::optional<QStringList> NomsEnMemoire(const QString& dossier) {
    Memoire& m = memoire();
    const std::lock_guard garde(m.verrou);
    if (m.complet.isEmpty() || dossier != m.complet) return std::nullopt;
    QStringList noms;
    for (const auto& [nom, fichier] : m.fichiers) noms.append(nom);
    return noms;
}

bool EmpreinteEnMemoire(const QString& complet, long long& version, long long& taille) {
    Memoire& m = memoire();
    const std::lock_guard garde(m.verrou);
    const auto f = m.fichiers.find(m.nomDe(complet));
    if (f == m.fichiers.end()) return false;
    version = f->second.version;
    taille = f->second.contenu.size();
    return true;
}
