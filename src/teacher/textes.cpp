/*
 * Reads a teaching text from the data folder and turns its ISO-8859-15 bytes into the memo's text.
 * littexte reads the whole file up to a size cap and throws on any error code. textememo then maps
 * each byte to one character and folds the line ends.
 */
#include "teacher/textes.h"

#include "platform/chemins.h"

namespace {

[[noreturn]] void echec(const QString& chemin, int numero) {
    // The exception carries the nonzero code of the read and a message built from the file's full
    // data path.
    throw EInOutError(numero, MessageTexteIllisible(CheminDonnees(chemin), numero));
}

}  // namespace

QByteArray littexte(const QString& chemin) {
    QByteArray contenu;
    // Zero from LireFichier means success; any other value is the error number that is thrown.
    if (const int numero = LireFichier(chemin, TAILLE_MAX_TEXTE, contenu)) echec(chemin, numero);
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
            // Every other byte keeps its value as its code point, as in Latin-1.
            return octet;
    }
}

}  // namespace

QString textememo(const QByteArray& octets) {
    QString texte;
    texte.reserve(octets.size());
    for (qsizetype i = 0; i < octets.size(); ++i) {
        const auto octet = static_cast<unsigned char>(octets.at(i));
        // A CR gives one break and swallows an LF right after it, so CR LF yields a single break.
        // A lone LF goes through latin9 unchanged and stays a line break.
        if (octet == '\r') {
            texte += u'\n';
            if (i + 1 < octets.size() && octets.at(i + 1) == '\n') ++i;
        } else {
            texte += QChar(latin9(octet));
        }
    }
    return texte;
}
