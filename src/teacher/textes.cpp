#include "teacher/textes.h"

#include "platform/chemins.h"

#include <fcntl.h>
#include <unistd.h>
#include <array>
#include <cerrno>

QString MessageEntreeSortie(int numero) {
    switch (numero) {
        case ENOENT:
        case ENOTDIR:
            return QStringLiteral("Fichier introuvable");
        case ENAMETOOLONG:
        case EINVAL:
            return QStringLiteral("Nom de fichier incorrect");
        case EMFILE:
        case ENFILE:
            return QStringLiteral("Trop de fichiers ouverts");
        case EACCES:
        case EPERM:
        case EISDIR:
            return QStringLiteral("Accès au fichier refusé");
        default:
            return QStringLiteral("Erreur E/S %1").arg(numero);
    }
}

namespace {

[[noreturn]] void echec(int numero) {
    throw EInOutError(numero, MessageEntreeSortie(numero));
}

// Closes the file on every path out of littexte.
struct Descripteur {
    int fd;
    ~Descripteur() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

QByteArray littexte(const QString& chemin) {
    // Plain system calls, so that the cause of a failure is the system's own
    // error number, as the platform reports it.
    Descripteur f{::open(CheminDonnees(chemin).toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC)};
    if (f.fd < 0) echec(errno);
    QByteArray contenu;
    std::array<char, 1024> bloc;
    for (;;) {
        const ssize_t n = ::read(f.fd, bloc.data(), bloc.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            echec(errno);
        }
        if (n == 0) break;
        contenu.append(bloc.data(), n);
    }
    const int fd = f.fd;
    f.fd = -1;
    if (::close(fd) != 0) echec(errno);
    return contenu;
}

namespace {

// ISO-8859-15 is Latin-1 but for eight places.
char16_t latin9(unsigned char octet) {
    switch (octet) {
        case 0xA4:
            return u'\u20AC';  // euro sign
        case 0xA6:
            return u'\u0160';
        case 0xA8:
            return u'\u0161';
        case 0xB4:
            return u'\u017D';
        case 0xB8:
            return u'\u017E';
        case 0xBC:
            return u'\u0152';
        case 0xBD:
            return u'\u0153';
        case 0xBE:
            return u'\u0178';
        default:
            return octet;
    }
}

}  // namespace

QString textememo(const QByteArray& octets) {
    QString texte;
    texte.reserve(octets.size());
    for (qsizetype i = 0; i < octets.size(); ++i) {
        const auto octet = static_cast<unsigned char>(octets.at(i));
        if (octet == '\r') {
            texte += u'\n';
            if (i + 1 < octets.size() && octets.at(i + 1) == '\n') ++i;
        } else {
            texte += QChar(latin9(octet));
        }
    }
    return texte;
}
