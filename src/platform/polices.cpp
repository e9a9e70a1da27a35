#include "polices.h"

#include "application.h"
#include "chemins.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <fontconfig/fontconfig.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <thread>
#include <vector>

namespace {

std::thread& preparation() {
    static std::thread t;
    return t;
}

QString familleManuscrite() {
    static const QString famille = [] {
        // The handwriting font ships beside the program; register it with the
        // application so that the titles use it from the first run, whether
        // or not the copy into the user's font folder worked.
        // Read here, as a regular file of a font's size, so that a named pipe
        // or a device in its place never holds the book.
        QByteArray police;
        const int id = LireFichier(QStringLiteral("outils\\vazivo.ttf"), TAILLE_MAX_POLICE, police) == 0
                           ? QFontDatabase::addApplicationFontFromData(police)
                           : -1;
        if (id >= 0) {
            const QStringList familles = QFontDatabase::applicationFontFamilies(id);
            if (!familles.isEmpty()) return familles.first();
        }
        return QStringLiteral("femkeklaver");
    }();
    return famille;
}

}  // namespace

QString FamilleInstallee(const QString& nom) {
    const QString n = nom.toLower();
    if (n == QLatin1String("vazivo")) return familleManuscrite();
    // MS Sans Serif sets narrower than Arial: the boxes laid out for it (the
    // teacher window's choice and note) hold its text in the narrow cut.
    if (n == QLatin1String("ms sans serif")) return QStringLiteral("Liberation Sans Narrow");
    if (n == QLatin1String("arial") || n == QLatin1String("tahoma")) return QStringLiteral("Liberation Sans");
    if (n == QLatin1String("times new roman")) return QStringLiteral("Liberation Serif");
    if (n == QLatin1String("comic sans ms")) return QStringLiteral("Comic Neue");
    return nom;
}

QFont PoliceInstallee(const QString& nom, int pixels, bool gras) {
    const bool nette =
        nom.compare(QLatin1String("ms sans serif"), Qt::CaseInsensitive) == 0 && pixels <= PetiteTailleNette;
    // The narrow cut has no bold stem wider than one pixel at these sizes:
    // in one bit its bold looks regular.
    QFont police(nette && gras ? QStringLiteral("DejaVu Sans Condensed") : FamilleInstallee(nom));
    police.setPixelSize(std::max(1, pixels));
    police.setBold(gras);
    if (nette) {
        police.setStyleStrategy(QFont::NoAntialias);
        police.setHintingPreference(QFont::PreferFullHinting);
    } else {
        // Set, not left to inherit: a bold item drawn in a menu bar whose own
        // font is the one-bit one would otherwise take its full hinting.
        police.setStyleStrategy(QFont::PreferAntialias);
        police.setHintingPreference(QFont::PreferDefaultHinting);
    }
    return police;
}

QString DossierPolices(const QString& xdgDataHome, const QString& home, const QString& homeDuCompte) {
    auto absolu = [](const QString& chemin) { return !chemin.isEmpty() && QDir::isAbsolutePath(chemin); };
    QString base;
    if (absolu(xdgDataHome))
        base = xdgDataHome;
    else if (absolu(home))
        base = home + QStringLiteral("/.local/share");
    else if (absolu(homeDuCompte))
        base = homeDuCompte + QStringLiteral("/.local/share");
    else
        return QString();
    return QDir::cleanPath(base + QStringLiteral("/fonts"));
}

QString DossierPolicesUtilisateur() {
    // Not QDir::homePath(): without HOME it gives the root of the file system.
    QString compte;
    long taille = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> tampon(std::size_t(taille > 0 ? taille : 16384));
    passwd entree{};
    passwd* trouvee = nullptr;
    if (::getpwuid_r(::getuid(), &entree, tampon.data(), tampon.size(), &trouvee) == 0 && trouvee && trouvee->pw_dir)
        compte = QFile::decodeName(trouvee->pw_dir);
    return DossierPolices(qEnvironmentVariable("XDG_DATA_HOME"), qEnvironmentVariable("HOME"), compte);
}

// Leans on how Qt loads the font configuration: docs/contournements.md, item 3.
void PreparerPolices() {
#ifdef SANS_CONTOURNEMENT_POLICES
    return;
#endif
    if (!preparation().joinable()) preparation() = std::thread([] { FcInit(); });
}

void AttendrePolices() {
    if (preparation().joinable()) preparation().join();
}

namespace {

std::deque<TexteAPreparer>& aEcrire() {
    static std::deque<TexteAPreparer> textes;
    return textes;
}
long long ecrits = 0;

// One text at each turn of the loop, so that a click waits for one at most.
void EcrireUnTexte() {
    if (aEcrire().empty()) return;
    const TexteAPreparer t = std::move(aEcrire().front());
    aEcrire().pop_front();
    // Opaque, as the windows' surfaces are: the glyphs are kept in the form
    // those surfaces use.
    QImage surface(600, 200, QImage::Format_RGB32);
    surface.fill(Qt::white);
    QPainter p(&surface);
    p.setFont(t.police);
    p.setPen(Qt::black);
    p.drawText(surface.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, t.texte);
    ++ecrits;
    if (!aEcrire().empty()) ApresAffichage(EcrireUnTexte);
}

}  // namespace

void PreparerTextesApresAffichage(std::vector<TexteAPreparer> textes) {
    if (!QCoreApplication::instance()) return;
    const bool poste = !aEcrire().empty();
    aEcrire().assign(std::make_move_iterator(textes.begin()), std::make_move_iterator(textes.end()));
    if (!poste && !aEcrire().empty()) ApresAffichage(EcrireUnTexte);
}

long long TextesPrepares() {
    return ecrits;
}
