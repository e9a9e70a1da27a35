// Data paths and file services.
#include "platform/chemins.h"

#include "platform/dossiercopie.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QResource>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The data root set by SetDataRoot, kept in a function-local static so it is built on first use;
// empty means no root was chosen and DataRoot falls back.
QString& racineChoisie() {
    static QString racine;
    return racine;
}

// Windows wildcard matching: '*' is any run of characters, '?' exactly one;
// every other character stands for itself, case included.
bool correspond(QStringView motif, QStringView nom) {
    // m and n are positions in pattern and name; etoile is the last '*' met and reprise the name
    // position where its match ends so far.
    qsizetype m = 0, n = 0;
    qsizetype etoile = -1, reprise = 0;
    while (n < nom.size()) {
        if (m < motif.size() && (motif[m] == u'?' || motif[m] == nom[n])) {
            ++m;
            ++n;
        } else if (m < motif.size() && motif[m] == u'*') {
            etoile = m++;
            reprise = n;
        } else if (etoile >= 0) {
            m = etoile + 1;
            n = ++reprise;
        } else {
            return false;
        }
    }
    while (m < motif.size() && motif[m] == u'*') ++m;
    // Stars left over at the end match nothing, so "a*" matches "a", while any other leftover
    // pattern character fails.
    return m == motif.size();
}

}  // namespace

// Order of choice: the chosen root, then the application's folder once a QCoreApplication exists,
// then the executable's folder, and last the current folder.
QString DataRoot() {
    const QString& racine = racineChoisie();
    if (!racine.isEmpty()) return racine;
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    const QString programme = DossierDuProgramme();
    return programme.isEmpty() ? QDir::currentPath() : programme;
}

QString DossierDuProgramme() {
    // canonicalFilePath is empty when the link cannot be resolved, which gives the empty result
    // the header promises.
    const QString programme = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return programme.isEmpty() ? QString() : QFileInfo(programme).absolutePath();
}

void SetDataRoot(const QString& dossier) {
    // Stored absolute and cleaned, so a relative argument keeps naming the same folder if the
    // current folder changes later.
    racineChoisie() = dossier.isEmpty() ? QString() : QDir::cleanPath(QDir(dossier).absolutePath());
}

QString CheminDonnees(const QString& relatif) {
    QString chemin = relatif;
    // Example: ".\\images\\pjicon.bmp" becomes "images/pjicon.bmp" here and then DataRoot() +
    // "/images/pjicon.bmp".
    chemin.replace(u'\\', u'/');
    while (chemin.startsWith(QLatin1String("./"))) chemin.remove(0, 2);
    if (QDir::isAbsolutePath(chemin)) return chemin;
    if (chemin.isEmpty() || chemin == QLatin1String(".")) return DataRoot();
    return QDir::cleanPath(DataRoot() + u'/' + chemin);
}

bool FileExists(const QString& chemin) {
    const QString complet = CheminDonnees(chemin);
    // A path in the in-memory folder exists when it can be read from memory; the disk is not
    // consulted.
    if (DansDossierEnMemoire(complet)) return LireEnMemoire(complet).has_value();
    return QFileInfo(complet).isFile();
}

bool CopyFile(const QString& source, const QString& destination, qint64 limite) {
    try {
        QByteArray contenu;
        if (LireFichier(source, limite, contenu) != 0) return false;

        const QByteArray final = QFile::encodeName(CheminDonnees(destination));
        QByteArray provisoire;
        const int fd = CreerFichierProvisoire(CheminDonnees(destination), provisoire);
        if (fd < 0) return false;
        qsizetype ecrit = 0;
        while (ecrit < contenu.size()) {
            const ssize_t n = ::write(fd, contenu.constData() + ecrit, std::size_t(contenu.size() - ecrit));
            if (n < 0 && errno == EINTR) continue;
            // A zero write or a failure other than EINTR stops the loop; the short count is caught
            // below.
            if (n <= 0) break;
            ecrit += n;
        }
        const bool ferme = ::close(fd) == 0;
        if (ecrit != contenu.size() || !ferme || std::rename(provisoire.constData(), final.constData()) != 0) {
            // On any failure the temporary file is removed and the destination is left as it was.
            std::remove(provisoire.constData());
            return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

namespace {
// Error number forced on file creations. It is atomic, so a test may set it from any thread.
std::atomic<int> refusCreations{0};
}  // namespace

void RefuserCreationsDeFichiers(int numero) {
    refusCreations = numero;
}

int CreerFichierProvisoire(const QString& complet, QByteArray& nom) {
    if (const int refus = refusCreations; refus != 0) {
        errno = refus;
        return -1;
    }
    static const char signes[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const QFileInfo cible(complet);
    // O_EXCL makes an existing name fail with EEXIST, and a new suffix is then tried. Any other
    // error is returned at once. After 16 collisions the result is -1 with errno EEXIST.
    for (int essai = 0; essai < 16; ++essai) {
        QString suffixe;
        for (int i = 0; i < 6; ++i)
            suffixe += QLatin1Char(signes[QRandomGenerator::global()->bounded(int(sizeof signes) - 1)]);
        nom = QFile::encodeName(cible.absolutePath() + QStringLiteral("/.") + cible.fileName() + QLatin1Char('.') +
                                suffixe + QStringLiteral(".tmp"));
        // O_NOFOLLOW refuses a symbolic link placed at the chosen name instead of writing through
        // it.
        const int fd = ::open(nom.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool DeleteFile(const QString& chemin) {
    const QString complet = CheminDonnees(chemin);
    if (DansDossierEnMemoire(complet)) return EffacerEnMemoire(complet);
    // A folder is never removed, even when it is empty.
    if (QFileInfo(complet).isDir()) return false;
    return QFile::remove(complet);
}

QStringList FindFiles(const QString& motif) {
    QString chemin = motif;
    chemin.replace(u'\\', u'/');
    const qsizetype barre = chemin.lastIndexOf(u'/');
    // Example: "tmp\\*.jpg" gives the folder DataRoot()/tmp and the filter "*.jpg"; a pattern
    // without a slash lists the data root.
    const QString dossier = barre >= 0 ? CheminDonnees(chemin.left(barre + 1)) : DataRoot();
    QString filtre = barre >= 0 ? chemin.mid(barre + 1) : chemin;
    if (filtre == QLatin1String("*.*"))  // every name, with or without a dot
        filtre = QStringLiteral("*");

    QStringList noms;
    // A pattern ending in a slash has no filter and lists nothing.
    if (filtre.isEmpty()) return noms;
    if (const std::optional<QStringList> enMemoire = NomsEnMemoire(QDir::cleanPath(dossier))) {
        for (const QString& nom : *enMemoire)
            if (correspond(filtre, nom)) noms.append(nom);
        return noms;
    }
    // Subfolders are skipped; hidden files, including temporary ".tmp" files, are listed.
    QDirIterator iterateur(dossier, QDir::Files | QDir::Hidden);
    while (iterateur.hasNext()) {
        iterateur.next();
        const QString nom = iterateur.fileName();
        if (correspond(filtre, nom)) noms.append(nom);
    }
    return noms;
}

namespace {

// Closes the file on every path out of LireFichier.
struct Descripteur {
    int fd;
    ~Descripteur() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

int LireFichier(const QString& chemin, qint64 limite, QByteArray& contenu) {
    contenu.clear();
    const QString complet = CheminDonnees(chemin);
    if (complet.startsWith(QLatin1String(":/"))) {  // compiled into the program
        const QResource ressource(complet);
        // A resource folder is also a valid resource, so it is refused as missing.
        if (!ressource.isValid() || QFileInfo(complet).isDir()) return ENOENT;
        // The limit applies to the uncompressed size, which is the size that would sit in memory.
        if (ressource.uncompressedSize() > limite) return EFBIG;
        // Stored as it is, it is read where it lies in the program: only the
        // part looked at (a header checked) is brought into memory.
        if (ressource.compressionAlgorithm() == QResource::NoCompression)
            contenu =
                QByteArray::fromRawData(reinterpret_cast<const char*>(ressource.data()), qsizetype(ressource.size()));
        else
            contenu = ressource.uncompressedData();
        return 0;
    }
    if (DansDossierEnMemoire(complet)) {
        std::optional<QByteArray> enMemoire = LireEnMemoire(complet);
        if (!enMemoire) return ENOENT;
        if (enMemoire->size() > limite) return EFBIG;
        contenu = std::move(*enMemoire);
        return 0;
    }
    const QByteArray nom = QFile::encodeName(complet);
    // O_NONBLOCK: opening a named pipe waits for a writer otherwise.
    Descripteur f{::open(nom.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (f.fd < 0) return errno == ENXIO ? EACCES : errno;  // ENXIO: a socket
    struct stat etat {};
    if (::fstat(f.fd, &etat) != 0) return errno;
    if (S_ISDIR(etat.st_mode)) return EISDIR;
    if (!S_ISREG(etat.st_mode)) return EACCES;
    // The size is checked before reading; growth during the read is caught by the loop.
    if (etat.st_size > limite) return EFBIG;
    ::fcntl(f.fd, F_SETFL, ::fcntl(f.fd, F_GETFL) & ~O_NONBLOCK);

    // Read up to one byte past the limit: a file that grows meanwhile is refused too.
    QByteArray lu(qsizetype(etat.st_size) + 1, Qt::Uninitialized);
    qsizetype taille = 0;
    for (;;) {
        // When the buffer is full, the read is refused once it holds more than limite bytes;
        // otherwise the buffer doubles plus 4096, capped at limite + 1. Example: st_size 0 gives 1
        // byte, then min(limite + 1, 4098).
        if (taille == lu.size()) {
            if (taille > limite) return EFBIG;
            lu.resize(std::min<qsizetype>(qsizetype(limite) + 1, 2 * taille + 4096));
        }
        const ssize_t n = ::read(f.fd, lu.data() + taille, std::size_t(lu.size() - taille));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // A read of zero is the end of the file.
        if (n == 0) break;
        taille += n;
    }
    if (taille > limite) return EFBIG;
    // The buffer is cut to the bytes actually read, which may be fewer than st_size.
    lu.truncate(taille);
    contenu = std::move(lu);
    return 0;
}
