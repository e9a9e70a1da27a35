// The content of the teacher and help windows: the four teaching texts, long
// enough to scroll and written in the one 8-bit set the memo shows them in
// (ISO-8859-15); the book's top strip; the help window's background and its
// three talking pictures, the "5" under the hidden button.
#include "pixels.h"
#include "sources.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QString>

#include "platform/formes.h"
#include "teacher/choix.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

QString programme(const QString& relatif) {
    return QDir(QStringLiteral(DOSSIER_PROGRAMME)).filePath(relatif);
}

QByteArray lire(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// The words looked for below are written alike in Latin-1 and ISO-8859-15.
QString latin9(const QByteArray& octets) {
    return QString::fromLatin1(octets);
}

// ---- Teaching texts -------------------------------------------------------------------

struct Texte {
    const char* fichier;
    const char* sujet;  // a word the text must speak of
};

// A file's name without its extension, the name of its case.
std::string NomFichier(const char* fichier) {
    return QFileInfo(QLatin1String(fichier)).baseName().toStdString();
}
void PrintTo(const Texte& t, std::ostream* os) {
    *os << NomFichier(t.fichier);
}

const Texte TEXTES[] = {
    {"objectifs.txt", "terme a terme"},
    {"pedago.txt", "seleccions"},
    {"sequenceHB.txt", "Sessió"},
    {"outils.txt", "cistella"},
};

class TextesEnseignant : public ::testing::TestWithParam<Texte> {};

TEST_P(TextesEnseignant, SontCopiesEnCatalaLatin9EtPlusLlargsQueUnBloc) {
    const Texte t = GetParam();
    const QByteArray source = lire(sources(QStringLiteral("assets/documents/") + QLatin1String(t.fichier)));
    const QByteArray copie = lire(programme(QStringLiteral("documents/") + QLatin1String(t.fichier)));
    ASSERT_GT(source.size(), 1024) << t.fichier;
    EXPECT_EQ(copie, source) << t.fichier;

    // One byte a character: no UTF-8 sequence, no C1 control, no NUL.
    bool accent = false;
    for (const char c : source) {
        const auto o = static_cast<unsigned char>(c);
        EXPECT_FALSE(o == 0 || (o >= 0x80 && o < 0xA0)) << t.fichier << " byte " << int(o);
        accent = accent || o >= 0xC0;
    }
    EXPECT_TRUE(accent) << t.fichier << " has no Catalan letter";
    const QString texte = latin9(source);
    EXPECT_FALSE(texte.contains(QStringLiteral("Ã"))) << t.fichier << " is UTF-8";
    EXPECT_TRUE(texte.contains(QString::fromUtf8(t.sujet))) << t.fichier;
}

INSTANTIATE_TEST_SUITE_P(Fichiers, TextesEnseignant, ::testing::ValuesIn(TEXTES),
                         [](const auto& essai) { return NomFichier(essai.param.fichier); });

// What the texts say of the program, against what it does: the voice's word
// for the basket, the button of all chicks, the nest of an egg page, when the
// holes go, the selections as the choice shows them, the hints, the baskets.
struct Mentida {
    const char* fichier;
    const char* frase;  // a phrase that would tell the teacher something untrue
};

const Mentida MENTIDES[] = {
    {"outils.txt", "panera"},
    {"pedago.txt", "panera"},
    {"sequenceHB.txt", "panera"},
    {"pedago.txt", "bitxol blanc"},
    {"outils.txt", "bitxol blanc"},
    {"pedago.txt", "un niu amb dotze ous"},
    {"pedago.txt", "fins al final de la partida."},
    {"pedago.txt", "0. 2, 3"},
    {"sequenceHB.txt", "selecció 0"},
    {"sequenceHB.txt", "la 3 o la 6"},
    {"pedago.txt", "pista diferent a cada error"},
    {"outils.txt", "pista diferent a cada intent"},
    {"pedago.txt", "10, 11, 12 bitxols: es comença"},
    {"objectifs.txt", "escola bressol"},
    {"sequenceHB.txt", "es pensa per a"},
    {"sequenceHB.txt", "S'obre junts"},
    {"outils.txt", "a preparar pel mestre"},
    // Each page carries its number, and every double page shows an odd and
    // an even one.
    {"pedago.txt", "Cada doble pàgina porta el seu número"},
    {"pedago.txt", "(pàgines parelles)"},
    {"pedago.txt", "(pàgines senars)"},
    // A new selection leaves the egg double page on screen to finish as it
    // started.
    {"pedago.txt", "a partir del proper canvi de pàgina"},
    {"pedago.txt", "té al davant queda tal com és"},
    {"outils.txt", "té al davant queda tal com és"},
    // Once left, that page too follows the new selection; the question waits
    // for the eggs of the page, not for every egg of the nest.
    {"pedago.txt", "a partir de la pàgina on arriba el proper pas"},
    {"outils.txt", "a partir de la pàgina on arriba el proper pas"},
    {"outils.txt", "quan tots els ous de la pàgina s'han obert"},
    // Left, it is forgotten only when the selection then is not the one it
    // was built under: a choice undone before the child leaves keeps it.
    {"pedago.txt", "hi confirma una altra selecció"},
    // "5, 6, 7, 9, 12" and "5, 7, 9, 10, 12" hatch five eggs at once.
    {"pedago.txt", "fins a tres d'un sol cop"},
    // The eraser, the keypad, the answer basket, the house and the stickers
    // (but in the all-chicks window) say nothing.
    {"outils.txt", "Totes parlen"},
    // Only the top of a basket's handle says its number.
    {"outils.txt", "nombres que es poden escoltar"},
    {"pedago.txt", "nombres que es poden escoltar"},
    // The voice never says these.
    {"sequenceHB.txt", "cistella, caseta"},
    {"objectifs.txt", "me n'he posat massa"},
    {"objectifs.txt", "me'n falta un"},
};

void PrintTo(const Mentida& m, std::ostream* os) {
    *os << m.fichier << ": " << m.frase;
}

class TextesFidels : public ::testing::TestWithParam<Mentida> {};

TEST_P(TextesFidels, NoDiuenElQueElProgramaNoFa) {
    const Mentida m = GetParam();
    const QString texte = latin9(lire(sources(QStringLiteral("assets/documents/") + QLatin1String(m.fichier))));
    ASSERT_FALSE(texte.isEmpty()) << m.fichier;
    EXPECT_FALSE(texte.contains(QString::fromUtf8(m.frase), Qt::CaseInsensitive)) << m.fichier << ": " << m.frase;
}

INSTANTIATE_TEST_SUITE_P(Frases, TextesFidels, ::testing::ValuesIn(MENTIDES), [](const auto& essai) {
    return QFileInfo(QLatin1String(essai.param.fichier)).baseName().toStdString() + "_" + std::to_string(essai.index);
});

// What the voice says: the text of every cue of the cue table.
QString ceQueDiuLaVeu() {
    const QString table = QString::fromUtf8(lire(sources(QStringLiteral("assets/sons/repliques.tsv"))));
    QString dit;
    for (const QString& ligne : table.split(QLatin1Char('\n'))) {
        const qsizetype tab = ligne.indexOf(QLatin1Char('\t'));
        if (!ligne.startsWith(QLatin1Char('#')) && tab >= 0) dit += ligne.mid(tab + 1) + QLatin1Char('\n');
    }
    return dit;
}

// The line of a text that begins with the given words.
QString ligneDe(const char* fichier, const char* debut) {
    const QString texte = latin9(lire(sources(QStringLiteral("assets/documents/") + QLatin1String(fichier))));
    for (const QString& ligne : texte.split(QLatin1Char('\n')))
        if (ligne.trimmed().startsWith(QString::fromUtf8(debut))) return ligne;
    return {};
}

// The words the sequence text gives as the voice's are words the voice says.
TEST(TextesFidels, ElsMotsDeLaVeuSonElsQueDiu) {
    const QString veu = ceQueDiuLaVeu();
    ASSERT_FALSE(veu.isEmpty());
    const QString ligne = ligneDe("sequenceHB.txt", "- Feu servir sempre les mateixes paraules que la veu:");
    ASSERT_FALSE(ligne.isEmpty());
    QString mots = ligne.mid(ligne.indexOf(QLatin1Char(':')) + 1).trimmed();
    mots.chop(1);  // the full stop
    for (const QString& mot : mots.split(QLatin1Char(','))) {
        const QRegularExpression entier(
            QStringLiteral("\\b") + QRegularExpression::escape(mot.trimmed()) + QStringLiteral("\\b"),
            QRegularExpression::CaseInsensitiveOption);
        EXPECT_TRUE(veu.contains(entier)) << mot.toStdString();
    }
}

// The comparisons the objectives quote are the voice's own sentences.
TEST(TextesFidels, LesFrasesDeLaVeuSonLesQueDiu) {
    const QString veu = ceQueDiuLaVeu();
    const QString ligne = ligneDe("objectifs.txt", "- Dir si n'hi ha més, menys o tants com");
    ASSERT_FALSE(ligne.isEmpty());
    const QRegularExpression cita(QStringLiteral("«([^»]*)»"));
    int citacions = 0;
    for (auto m = cita.globalMatch(ligne); m.hasNext(); ++citacions) {
        const QString frase = m.next().captured(1);
        EXPECT_TRUE(veu.contains(frase, Qt::CaseInsensitive)) << frase.toStdString();
    }
    EXPECT_EQ(citacions, 3);
}

// The structure and tools texts say what a new selection does to the book a
// child is reading: the egg double page on screen is finished as it started,
// and the new selection rules every page reached after it, that one too once
// the child has left it.
TEST(TextesFidels, DiuenQueFaUnaNovaSeleccioAMigLlibre) {
    for (const char* fichier : {"pedago.txt", "outils.txt"}) {
        const QString texte = latin9(lire(sources(QStringLiteral("assets/documents/") + QLatin1String(fichier))));
        EXPECT_TRUE(texte.contains(QStringLiteral("s'acaba tal com ha començat"))) << fichier;
        // Left, that page too is built whole under the new selection, and the
        // numbers follow the new path.
        EXPECT_TRUE(texte.contains(
            QStringLiteral("la nova selecció mana a totes les pàgines on arriba l'infant, també a aquesta")))
            << fichier;
        EXPECT_TRUE(texte.contains(QStringLiteral("si hi torna la troba sencera"))) << fichier;
        EXPECT_TRUE(texte.contains(QStringLiteral("la primera doble pàgina dels ous és sempre la 1 i la 2")))
            << fichier;
        EXPECT_TRUE(texte.contains(QStringLiteral("conserva els seus forats"))) << fichier;
    }
}

// The structure text names every selection as the choice's item shows it.
TEST(TextesFidels, LEstructuraAnomenaLesSeleccionsComLaTria) {
    const QString texte = latin9(lire(sources(QStringLiteral("assets/documents/pedago.txt"))));
    for (const char* item : ITEMS_CHOIX)
        EXPECT_TRUE(texte.contains(QStringLiteral("«") + QString::fromUtf8(item) + QStringLiteral("»"))) << item;
}

// ---- Help window pictures ----------------------------------------------------------------

double luminance(QRgb c) {
    return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
}

// fond.png is the book's top strip, shown at its own size: the plates behind
// the three buttons, light behind the purple "Ajuda nens", deep purple behind
// the white "Menú docent" and "A propos".
TEST(Bandeau, EsLaFranjaDelLlibreASaMida) {
    const QImage fond = Image(QStringLiteral("fond.png"));
    ASSERT_EQ(fond.size(), QSize(801, 49));
    EXPECT_GT(luminance(fond.pixel(462, 14)), 200);
    EXPECT_LT(luminance(fond.pixel(632, 14)), 100);
    EXPECT_LT(luminance(fond.pixel(742, 14)), 100);
}

// fondaide.png is drawn at the size of the help window's client area (379 x
// 598 outside, less its edges and caption), which it covers: a border of one
// colour along all four edges, no copy of the book's strip at its top, and a
// calm, light ground where the window's red "93" stands (180, 540 to 220,
// 561).
TEST(FondAide, CobreixLaFinestraAmbUnaVoraNeta) {
    const QImage fond = Image(QStringLiteral("fondaide.png"));
    ASSERT_EQ(fond.size(), QSize(379 - TForm::LargeurCadre, 598 - TForm::HauteurCadreSansMenu));
    const QRgb vora = fond.pixel(0, 0);
    int altres = 0;
    for (int y = 0; y < fond.height(); ++y)
        for (int x = 0; x < fond.width(); ++x) {
            const bool banda = x < 4 || y < 4 || x >= fond.width() - 4 || y >= fond.height() - 4;
            if (banda && fond.pixel(x, y) != vora) ++altres;
        }
    EXPECT_EQ(altres, 0);

    double somme = 0, somme2 = 0;
    int n = 0;
    for (int y = 540; y < 561; ++y)
        for (int x = 180; x < 220; ++x) {
            const double l = luminance(fond.pixel(x, y));
            somme += l;
            somme2 += l * l;
            ++n;
        }
    const double moyenne = somme / n;
    EXPECT_GT(moyenne, 190);
    EXPECT_LT(std::sqrt(somme2 / n - moyenne * moyenne), 30);
}

struct ImageAide {
    const char* nom;
};
void PrintTo(const ImageAide& i, std::ostream* os) {
    *os << NomFichier(i.nom);
}

class ImagesAide : public ::testing::TestWithParam<ImageAide> {};

// Each help picture is shown stretched to 137 x 177: drawn at that size, an
// opaque card with transparent rounded corners.
TEST_P(ImagesAide, SontDesCartesDeLaTailleDeLeurBoite) {
    const QImage im = Image(QLatin1String(GetParam().nom));
    ASSERT_EQ(im.size(), QSize(137, 177)) << GetParam().nom;
    EXPECT_EQ(qAlpha(im.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(im.pixel(136, 176)), 0);
    EXPECT_EQ(qAlpha(im.pixel(68, 88)), 255);
}

INSTANTIATE_TEST_SUITE_P(Cartes, ImagesAide,
                         ::testing::Values(ImageAide{"icotournpag.png"}, ImageAide{"eclore.png"},
                                           ImageAide{"numpag.png"}),
                         [](const auto& essai) { return NomFichier(essai.param.nom); });

// The hidden number button (15 x 15 at 68, 538 of the help window) lies over
// the printed "5" of numpag.png (shown at 10, 384): the digit's ink is inside
// that square.
TEST(NumPag, LeCinqEstSousLeBoutonCache) {
    const QImage im = Image(QStringLiteral("numpag.png"));
    ASSERT_EQ(im.size(), QSize(137, 177));
    const QRect carre(68 - 10, 538 - 384, 15, 15);
    int dedans = 0, autour = 0;
    for (int y = carre.top() - 6; y <= carre.bottom() + 6; ++y)
        for (int x = carre.left() - 6; x <= carre.right() + 6; ++x) {
            if (luminance(im.pixel(x, y)) >= 100) continue;
            ++(carre.contains(x, y) ? dedans : autour);
        }
    EXPECT_GT(dedans, 15);
    EXPECT_EQ(autour, 0) << "the digit spills out of the button";
}

}  // namespace
