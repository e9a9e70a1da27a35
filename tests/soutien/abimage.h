// The ways a test damages a file's bytes: none left, empty, cut short
// halfway, or as many random bytes (always the same ones).
#pragma once

#include <QByteArray>

#include <ostream>
#include <random>

enum class Abimage { Absent, Vide, Tronque, Aleatoire };
inline const Abimage ABIMAGES[] = {Abimage::Absent, Abimage::Vide, Abimage::Tronque, Abimage::Aleatoire};
inline const char* NomAbimage(Abimage a) {
    static const char* noms[] = {"Absent", "Vide", "Tronque", "Aleatoire"};
    return noms[int(a)];
}
inline void PrintTo(const Abimage& a, std::ostream* os) {
    *os << NomAbimage(a);
}

// The bytes a damaged file holds instead of `original` (Absent: none).
inline QByteArray Octets(Abimage a, const QByteArray& original) {
    if (a == Abimage::Tronque) return original.left(original.size() / 2);
    QByteArray octets;
    if (a == Abimage::Aleatoire) {
        std::mt19937 alea(1234u);
        octets.resize(original.size());
        for (char& o : octets) o = char(alea());
    }
    return octets;
}
