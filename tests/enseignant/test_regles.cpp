// The teacher window's rules without a window: a teaching text is read whole
// and shown byte for byte as ISO-8859-15, every line end one line break; a
// missing text gives the platform's input/output error; the choice gives the
// ticked item, or one of the seven selections when none is ticked.
#include "teacher/choix.h"
#include "teacher/textes.h"

#include "platform/chemins.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

// ---- Bytes to memo text ----------------------------------------------------------------

struct CasTexte {
    // Names the case in test names and failure output, through PrintTo below and the
    // instantiation's name generator.
    const char* nom;
    QByteArray octets;
    // The memo text expected from the bytes: each byte one character, and each CR, LF or CR LF one
    // line break, so "\r\r\n\n" gives three breaks while LF CR counts as two.
    QString attendu;
};

void PrintTo(const CasTexte& c, std::ostream* os) {
    *os << c.nom;
}

class TexteMemo : public ::testing::TestWithParam<CasTexte> {};

TEST_P(TexteMemo, ChaqueOctetUnCaractereChaqueFinDeLigneUnSaut) {
    EXPECT_EQ(textememo(GetParam().octets), GetParam().attendu);
}

// The octet_nul case checks that a NUL byte becomes a character of its own rather than ending the
// text.
INSTANTIATE_TEST_SUITE_P(
    Cas, TexteMemo,
    ::testing::Values(
        CasTexte{"vide", QByteArray(), QString()}, CasTexte{"LF", QByteArray("un\ndos\n"), QStringLiteral("un\ndos\n")},
        CasTexte{"CR", QByteArray("un\rdos\r"), QStringLiteral("un\ndos\n")},
        CasTexte{"CRLF", QByteArray("un\r\ndos\r\n"), QStringLiteral("un\ndos\n")},
        CasTexte{"LFCR", QByteArray("un\n\rdos"), QStringLiteral("un\n\ndos")},
        CasTexte{"lignes_vides", QByteArray("\r\r\n\n"), QStringLiteral("\n\n\n")},
        CasTexte{"catala", QByteArray("pl\xE0tan, pe\xE7, l\xB7l, qu\xE8"), QStringLiteral("plàtan, peç, l·l, què")},
        CasTexte{"latin9", QByteArray("\xA4\xA6\xA8\xB4\xB8\xBC\xBD\xBE"), QStringLiteral("€ŠšŽžŒœŸ")},
        CasTexte{"octet_nul", QByteArray("a\0b", 3), QString(QStringLiteral("a")) + QChar(0) + QLatin1Char('b')}),
    [](const auto& essai) { return std::string(essai.param.nom); });

// ---- Reading a file whole --------------------------------------------------------------------

class LectureTexte : public ::testing::TestWithParam<int> {
protected:
    // A fresh temporary folder for each length, removed with the fixture, so every case writes its
    // own texte.txt.
    QTemporaryDir dossier;
};

// Lengths around the 1024-byte block: nothing lost, nothing repeated.
TEST_P(LectureTexte, LitToutLeFichierUneFois) {
    const int taille = GetParam();
    QByteArray contenu(taille, '\0');
    // Adding i / 1024 shifts the letters once per 1024-byte block: byte 1024 is 't' here, while a
    // first block read twice would put byte 0's 'a' there.
    for (int i = 0; i < taille; ++i) contenu[i] = char('a' + (i * 7 + i / 1024) % 26);
    const QString chemin = dossier.filePath(QStringLiteral("texte.txt"));
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenu);
    f.close();
    EXPECT_EQ(littexte(chemin), contenu);
}

// An empty file, one byte, one short of a block, an exact block, a block plus one, two blocks and
// a partial fifth block.
INSTANTIATE_TEST_SUITE_P(Tailles, LectureTexte, ::testing::Values(0, 1, 1023, 1024, 1025, 2048, 5000));

struct CasErreur {
    const char* nom;
    // An errno value given to MessageEntreeSortie; the EIO case gives the general input/output
    // wording.
    int numero;
    const char* message;
};

void PrintTo(const CasErreur& c, std::ostream* os) {
    *os << c.nom;
}

class ErreurEntreeSortie : public ::testing::TestWithParam<CasErreur> {};

TEST_P(ErreurEntreeSortie, DitLaCauseAvecLesMotsDeLaPlateforme) {
    // Read as UTF-8 so the accented letters of the expected text match.
    EXPECT_EQ(MessageEntreeSortie(GetParam().numero), QString::fromUtf8(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(Causes, ErreurEntreeSortie,
                         ::testing::Values(CasErreur{"absent", ENOENT, "Fichier introuvable"},
                                           CasErreur{"nom", ENAMETOOLONG, "Nom de fichier incorrect"},
                                           CasErreur{"trop", EMFILE, "Trop de fichiers ouverts"},
                                           CasErreur{"refuse", EACCES, "Accès au fichier refusé"},
                                           CasErreur{"trop_gros", EFBIG, "Fichier trop volumineux"},
                                           CasErreur{"autre", EIO, "Erreur d'entrée/sortie sur le périphérique"}),
                         [](const auto& essai) { return std::string(essai.param.nom); });

// The error names the text, of the four the teacher may open.
TEST(LectureTexteManquant, LeveLErreurEntreeSortieQuiNommeLeFichier) {
    QTemporaryDir dossier;
    const QString absent = dossier.filePath(QStringLiteral("absent.txt"));
    // FAIL() ends the test, so reaching it means littexte returned instead of throwing.
    try {
        littexte(absent);
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        // The error keeps the errno cause, and its message quotes the full path and ends with the
        // cause and a full stop.
        EXPECT_EQ(e.ErrorCode, ENOENT);
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Impossible de lire le fichier \"%1\". Fichier introuvable.").arg(absent));
    }
    // A path that exists but is a folder must throw too, rather than read as empty.
    EXPECT_THROW(littexte(dossier.path()), EInOutError) << "a folder is no text";
}

TEST(LectureTexteTropGros, DitFichierTropVolumineuxEtLeNomme) {
    QTemporaryDir dossier;
    const QString gros = dossier.filePath(QStringLiteral("pedago.txt"));
    {
        QFile f(gros);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is grown one byte past TAILLE_MAX_TEXTE without writing content; the closing
        // brace closes it before littexte opens it.
        ASSERT_TRUE(f.resize(TAILLE_MAX_TEXTE + 1));
    }
    try {
        littexte(gros);
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        // Too large gives EFBIG, the same cause MessageEntreeSortie words as "Fichier trop
        // volumineux".
        EXPECT_EQ(e.ErrorCode, EFBIG);
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Impossible de lire le fichier \"%1\". Fichier trop volumineux.").arg(gros));
    }
}

// ---- The choice ------------------------------------------------------------------------------

TEST(Choix, LItemCocheDonneLaSelection) {
    // With an item ticked the draw must not be called; a call records a failure but lets the loop
    // go on.
    const auto jamais = [](int) -> int {
        ADD_FAILURE() << "drawn although an item is ticked";
        return 0;
    };
    for (int item = 0; item < 7; ++item) EXPECT_EQ(livredechoix(item, jamais), item);
}

TEST(Choix, SansItemCocheLaSelectionEstTireeParmiLesSept) {
    std::set<int> vus;
    for (int tirage = 0; tirage < 7; ++tirage) {
        int demande = 0;
        // The draw is handed a count and its return is used; returning 0 to 6 in turn must give
        // seven different selections.
        const int livre = livredechoix(-1, [&](int n) {
            demande = n;
            return tirage;
        });
        // The count asked for is 7, the number of selections.
        EXPECT_EQ(demande, 7);
        vus.insert(livre);
    }
    EXPECT_EQ(vus, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
}

}  // namespace
