// The French causes of the file services: every system error number they can
// meet has its own words (never a bare number), and a file larger than its
// kind may be gives "Fichier trop volumineux" whatever kind it is.
#include "platform/chemins.h"
#include "platform/erreurs.h"
#include "platform/images.h"

#include <QFile>
#include <QRegularExpression>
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

// What opening, reading, writing, renaming, making, deleting, looking at,
// locking and listing files and folders can give on Linux, on a local disk,
// a removable one, a FUSE mount or a school's network share.
#define NUMERO(n) \
    { #n, n }
const std::vector<Numero> NUMEROS = {
    NUMERO(EFBIG),
    NUMERO(EOVERFLOW),
    NUMERO(EACCES),
    NUMERO(EPERM),
    NUMERO(ENOENT),
    NUMERO(ENOTDIR),
    NUMERO(ENOSPC),
    NUMERO(EDQUOT),
    NUMERO(EISDIR),
    NUMERO(ENXIO),
    NUMERO(ENODEV),
    NUMERO(ELOOP),
    NUMERO(EROFS),
    NUMERO(EMFILE),
    NUMERO(ENFILE),
    NUMERO(ENAMETOOLONG),
    NUMERO(EINVAL),
    NUMERO(EEXIST),
    NUMERO(ENOTEMPTY),
    NUMERO(EXDEV),
    NUMERO(EBUSY),
    NUMERO(ETXTBSY),
    NUMERO(EAGAIN),
    NUMERO(EINTR),
    NUMERO(EIO),
    NUMERO(ESTALE),
    NUMERO(ETIMEDOUT),
    NUMERO(ENOLINK),
    NUMERO(ENOTSUP),
    NUMERO(ENOMEM),
    NUMERO(ENOTCONN),
    NUMERO(EHOSTDOWN),
    NUMERO(EREMOTEIO),
    NUMERO(EBADF),
    NUMERO(EFAULT),
    NUMERO(EMLINK),
    NUMERO(ECONNRESET),
    NUMERO(ECONNABORTED),
    NUMERO(EPIPE),
    NUMERO(ESHUTDOWN),
    NUMERO(ECOMM),
    NUMERO(EPROTO),
    NUMERO(ENOLCK),
    NUMERO(ENOSYS),
    NUMERO(EOPNOTSUPP),
    NUMERO(ECANCELED),
    NUMERO(EWOULDBLOCK),
    NUMERO(EHOSTUNREACH),
    NUMERO(ENETDOWN),
    NUMERO(ENETUNREACH),
    NUMERO(ECONNREFUSED),
    NUMERO(ENETRESET),
    NUMERO(EUCLEAN),
    NUMERO(EBADMSG),
    NUMERO(ENOMEDIUM),
    NUMERO(EMEDIUMTYPE),
    NUMERO(EILSEQ),
    NUMERO(EDEADLK),
    NUMERO(ENOBUFS),
    NUMERO(ENOKEY),
    NUMERO(EKEYEXPIRED),
    NUMERO(EKEYREVOKED),
    NUMERO(EKEYREJECTED),
    NUMERO(ESPIPE),
    NUMERO(ENOTTY),
    // Numbers the file services never meet: said by the operation.
    NUMERO(ECHILD),
    NUMERO(EDOM),
    NUMERO(ERANGE),
    {"Zero", 0},
    {"Negatif", -1},
    {"Inconnu", 4095},
};
#undef NUMERO

// A French text: some words, no digit standing for the cause.
void EstEnMots(const QString& texte) {
    EXPECT_FALSE(texte.isEmpty());
    EXPECT_FALSE(texte.contains(QRegularExpression(QStringLiteral("[0-9]")))) << texte.toStdString();
    EXPECT_FALSE(texte.startsWith(QStringLiteral("Erreur système"))) << texte.toStdString();
    EXPECT_GE(texte.split(QLatin1Char(' ')).size(), 2) << texte.toStdString();
}

class Cause : public ::testing::TestWithParam<Numero> {};

TEST_P(Cause, AChaqueNumeroSesMotsFrancais) {
    for (const Operation operation : {Operation::Acces, Operation::Lecture, Operation::Ecriture}) {
        const QString cause = CauseSysteme(GetParam().numero, operation);
        EstEnMots(cause);
        EXPECT_TRUE(cause.endsWith(QLatin1Char('.'))) << cause.toStdString();
    }
    const QString entreeSortie = MessageEntreeSortie(GetParam().numero);
    EXPECT_FALSE(entreeSortie.isEmpty());
    EXPECT_FALSE(entreeSortie.contains(QRegularExpression(QStringLiteral("[0-9]")))) << entreeSortie.toStdString();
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
    // A network share that drops is not a missing file.
    EXPECT_EQ(CauseSysteme(ENOTCONN), QStringLiteral("La connexion au partage réseau a été perdue."));
    // A number without words of its own says what failed.
    EXPECT_EQ(CauseSysteme(ECHILD, Operation::Lecture), QStringLiteral("Erreur de lecture du fichier."));
    EXPECT_EQ(CauseSysteme(ECHILD, Operation::Ecriture), QStringLiteral("Erreur d'écriture du fichier."));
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
