// Sounds made by the tests and the benchmarks: a 16-bit PCM WAV file of
// stretches of silence and of a 440 Hz tone, as long as a test needs, whatever
// the build has spoken; and the header of any 16-bit PCM WAV file.
#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cmath>
#include <numbers>
#include <vector>

struct Plage {
    double secondes;
    bool son;  // a tone, or silence
};

// The 44-byte header of a 16-bit PCM WAV file: `canaux` channels at
// `frequence` frames a second, then `octets` bytes of samples.
inline QByteArray EnTeteWav(int frequence, int canaux, qsizetype octets) {
    QByteArray wav;
    auto mot = [&wav](quint32 v, int taille) {
        for (int i = 0; i < taille; ++i) wav.append(char((v >> (8 * i)) & 0xFF));
    };
    wav.append("RIFF");
    mot(quint32(36 + octets), 4);
    wav.append("WAVEfmt ");
    mot(16, 4);
    mot(1, 2);  // PCM
    mot(quint32(canaux), 2);
    mot(quint32(frequence), 4);
    mot(quint32(frequence * canaux * 2), 4);
    mot(quint32(canaux * 2), 2);
    mot(16, 2);
    wav.append("data");
    mot(quint32(octets), 4);
    return wav;
}

// A 16-bit PCM WAV file: stretches of silence and of a 440 Hz tone.
inline QByteArray Wav(int frequence, int canaux, const std::vector<Plage>& plages) {
    QByteArray donnees;
    long n = 0;
    for (const Plage& plage : plages) {
        const long trames = std::lround(plage.secondes * frequence);
        for (long i = 0; i < trames; ++i, ++n) {
            const double t = double(n) / frequence;
            const auto e = plage.son ? qint16(8000 * std::sin(2 * std::numbers::pi * 440 * t)) : qint16(0);
            for (int c = 0; c < canaux; ++c) {
                const qint16 le = qToLittleEndian(e);
                donnees.append(reinterpret_cast<const char*>(&le), 2);
            }
        }
    }
    return EnTeteWav(frequence, canaux, donnees.size()) + donnees;
}
