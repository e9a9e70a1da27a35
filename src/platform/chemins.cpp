// Data paths and file services.
#include "platform/chemins.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString& racineChoisie() {
    static QString racine;
    return racine;
}

// Windows wildcard matching: '*' is any run of characters, '?' exactly one;
// every other character stands for itself, case included.
bool correspond(QStringView motif, QStringView nom) {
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
    return m == motif.size();
}

}  // namespace

QString DataRoot() {
    const QString& racine = racineChoisie();
    if (!racine.isEmpty()) return racine;
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void SetDataRoot(const QString& dossier) {
    racineChoisie() = dossier.isEmpty() ? QString() : QDir::cleanPath(QDir(dossier).absolutePath());
}

QString CheminDonnees(const QString& relatif) {
    QString chemin = relatif;
    chemin.replace(u'\\', u'/');
    while (chemin.startsWith(QLatin1String("./"))) chemin.remove(0, 2);
    if (QDir::isAbsolutePath(chemin)) return chemin;
    if (chemin.isEmpty() || chemin == QLatin1String(".")) return DataRoot();
    return QDir::cleanPath(DataRoot() + u'/' + chemin);
}

bool FileExists(const QString& chemin) {
    return QFileInfo(CheminDonnees(chemin)).isFile();
}

bool CopyFile(const QString& source, const QString& destination) {
    try {
        QFile entree(CheminDonnees(source));
        if (!entree.open(QIODevice::ReadOnly)) return false;
        const QByteArray contenu = entree.readAll();
        if (entree.error() != QFileDevice::NoError) return false;
        entree.close();

        // Written beside the destination and renamed over it at commit, so an
        // existing file is replaced whole or not at all.
        QSaveFile sortie(CheminDonnees(destination));
        if (!sortie.open(QIODevice::WriteOnly)) return false;
        if (sortie.write(contenu) != contenu.size()) {
            sortie.cancelWriting();
            return false;
        }
        return sortie.commit();
    } catch (...) {
        return false;
    }
}

bool DeleteFile(const QString& chemin) {
    const QString complet = CheminDonnees(chemin);
    if (QFileInfo(complet).isDir()) return false;
    return QFile::remove(complet);
}

QStringList FindFiles(const QString& motif) {
    QString chemin = motif;
    chemin.replace(u'\\', u'/');
    const qsizetype barre = chemin.lastIndexOf(u'/');
    const QString dossier = barre >= 0 ? CheminDonnees(chemin.left(barre + 1)) : DataRoot();
    QString filtre = barre >= 0 ? chemin.mid(barre + 1) : chemin;
    if (filtre == QLatin1String("*.*"))  // every name, with or without a dot
        filtre = QStringLiteral("*");

    QStringList noms;
    if (filtre.isEmpty()) return noms;
    QDirIterator iterateur(dossier, QDir::Files | QDir::Hidden);
    while (iterateur.hasNext()) {
        iterateur.next();
        const QString nom = iterateur.fileName();
        if (correspond(filtre, nom)) noms.append(nom);
    }
    return noms;
}
