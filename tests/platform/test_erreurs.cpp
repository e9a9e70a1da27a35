// The French causes of the file services: every system error number they can
// meet has its own words (never a bare number), and a file larger than its
// kind may be gives "Fichier trop volumineux" whatever kind it is.
#include "platform/chemins.h"
#include "platform/erreurs.h"
#include "platform/images.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {

struct Numero {
    const char* nom;
    int numero;
};
void PrintTo(const Numero& n, std::ostream* os) {
    *os << n.nom;
}

// What opening, reading, writing, renaming, locking and listing files and
// folders can give, on a local disk or a school's network share.
const std::vector<Numero> NUMEROS = {
    {"EFBIG", EFBIG},     {"EOVERFLOW", EOVERFLOW}, {"EACCES", EACCES},       {"EPERM", EPERM},
    {"ENOENT", ENOENT},   {"ENOTDIR", ENOTDIR},     {"ENOSPC", ENOSPC},       {"EDQUOT", EDQUOT},
    {"EISDIR", EISDIR},   {"ENXIO", ENXIO},         {"ENODEV", ENODEV},       {"ELOOP", ELOOP},
    {"EROFS", EROFS},     {"EMFILE", EMFILE},       {"ENFILE", ENFILE},       {"ENAMETOOLONG", ENAMETOOLONG},
    {"EINVAL", EINVAL},   {"EEXIST", EEXIST},       {"ENOTEMPTY", ENOTEMPTY}, {"EXDEV", EXDEV},
    {"EBUSY", EBUSY},     {"ETXTBSY", ETXTBSY},     {"EAGAIN", EAGAIN},       {"EINTR", EINTR},
    {"EIO", EIO},         {"ESTALE", ESTALE},       {"ETIMEDOUT", ETIMEDOUT}, {"ENOLINK", ENOLINK},
    {"ENOTSUP", ENOTSUP}, {"ENOMEM", ENOMEM},
};

class Cause : public ::testing::TestWithParam<Numero> {};

TEST_P(Cause, AChaqueNumeroSesMotsFrancais) {
    const QString cause = CauseSysteme(GetParam().numero);
    EXPECT_FALSE(cause.contains(QString::number(GetParam().numero))) << cause.toStdString();
    EXPECT_FALSE(cause.startsWith(QStringLiteral("Erreur système"))) << cause.toStdString();
    EXPECT_TRUE(cause.endsWith(QLatin1Char('.'))) << cause.toStdString();
    const QString entreeSortie = MessageEntreeSortie(GetParam().numero);
    EXPECT_FALSE(entreeSortie.contains(QString::number(GetParam().numero))) << entreeSortie.toStdString();
    EXPECT_FALSE(entreeSortie.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Numeros, Cause, ::testing::ValuesIn(NUMEROS),
                         [](const auto& essai) { return std::string(essai.param.nom); });

TEST(Cause, LesCausesQueLEnseignantDoitDistinguerOntChacuneLaSienne) {
    EXPECT_EQ(CauseSysteme(EFBIG), QStringLiteral("Fichier trop volumineux."));
    EXPECT_EQ(MessageEntreeSortie(EFBIG), QStringLiteral("Fichier trop volumineux"));
    EXPECT_EQ(CauseSysteme(ENOSPC), QStringLiteral("Espace insuffisant sur le disque."));
    EXPECT_EQ(CauseSysteme(EACCES), QStringLiteral("Accès refusé."));
    EXPECT_EQ(CauseSysteme(ENOTDIR), QStringLiteral("Le chemin d'accès spécifié est introuvable."));
    for (const int numero : {EISDIR, ENXIO, ELOOP, EROFS, EDQUOT})
        EXPECT_NE(CauseSysteme(numero), CauseSysteme(EACCES)) << numero;
}

// A file one byte over its kind's limit, in place of a picture of each kind:
// "Fichier trop volumineux", with its path. (Sparse: it takes no room.)
struct Sorte {
    const char* nom;
    const char* fichier;
};
void PrintTo(const Sorte& s, std::ostream* os) {
    *os << s.nom;
}

class TropGrande : public ::testing::TestWithParam<Sorte> {};

TEST_P(TropGrande, LImageDitFichierTropVolumineux) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QLatin1String(GetParam().fichier));
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(TAILLE_MAX_IMAGE + 1));
    }
    try {
        ChargerImage(chemin);
        FAIL() << "loaded";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Impossible d'ouvrir le fichier \"%1\". Fichier trop volumineux.").arg(chemin));
    }
}

INSTANTIATE_TEST_SUITE_P(Sortes, TropGrande,
                         ::testing::Values(Sorte{"Png", "page.png"}, Sorte{"Jpeg", "nid.jpg"},
                                           Sorte{"Bitmap", "trou.bmp"}),
                         [](const auto& essai) { return std::string(essai.param.nom); });

}  // namespace
