/*
 * Synthesises a short chick tweet as mono 16-bit PCM and writes it as a WAV file. Each tweet is
 * added into a buffer of doubles, which is then scaled, clamped and packed little-endian by mot16
 * and mot32 behind a RIFF header.
 */
#include "decor.h"

#include "commun.h"

#include <QFile>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace gen {

namespace {

constexpr int FREQUENCE = 22050;

// Low byte first, as WAV stores every field little-endian.
void mot16(QByteArray& b, std::uint16_t v) {
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}

void mot32(QByteArray& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}

}  // namespace

// Three "piu" tweets: each a quick falling whistle with a little warble,
// the last one a touch higher, like a chick calling.
void ecritcuicui(const QString& chemin) {
    const double duree = 0.62;
    // At 22050 Hz, 0.62 s gives 13671 samples.
    const int n = int(duree * FREQUENCE);
    std::vector<double> s(std::size_t(n), 0.0);
    struct Piu {
        double debut, longueur, haut, bas;
    };
    const Piu pius[] = {{0.02, 0.13, 4300, 2600}, {0.22, 0.12, 4100, 2500}, {0.42, 0.16, 4700, 2700}};
    for (const Piu& t : pius) {
        double phase = 0;
        const int i0 = int(t.debut * FREQUENCE);
        const int lg = int(t.longueur * FREQUENCE);
        // The bound i0 + i < n keeps a tweet from writing past the buffer's end.
        for (int i = 0; i < lg && i0 + i < n; ++i) {
            const double u = double(i) / lg;  // 0..1 through the tweet
            // Rises briefly, then falls: "pi-u".
            const double montee = 0.15;
            // Climbs linearly from bas to haut over the first 15%, then falls on a 0.8 power curve
            // back to bas; the first tweet peaks at 4300 Hz at u = 0.15.
            double f = u < montee ? t.bas + (t.haut - t.bas) * (u / montee)
                                  : t.haut - (t.haut - t.bas) * std::pow((u - montee) / (1 - montee), 0.8);
            f *= 1 + 0.03 * std::sin(2 * std::numbers::pi * 38 * u * t.longueur);
            // Accumulating phase, not computing f·t, keeps the wave continuous as the frequency
            // changes.
            phase += 2 * std::numbers::pi * f / FREQUENCE;
            // Fades in over the first 6% and decays to zero at the end.
            const double enveloppe = std::min(1.0, u / 0.06) * std::pow(1 - u, 1.6);
            s[std::size_t(i0 + i)] += enveloppe * (0.82 * std::sin(phase) + 0.12 * std::sin(2 * phase));
        }
    }

    QByteArray donnees;
    donnees.reserve(n * 2);
    for (double v : s) {
        const double borne = std::max(-1.0, std::min(1.0, v * 0.95));
        mot16(donnees, std::uint16_t(std::int16_t(std::lround(borne * 32767))));
    }
    QByteArray wav;
    wav.append("RIFF");
    // Counts the 36 header bytes after this field plus the samples.
    mot32(wav, std::uint32_t(36 + donnees.size()));
    wav.append("WAVE");
    wav.append("fmt ");
    mot32(wav, 16);
    mot16(wav, 1);  // PCM
    mot16(wav, 1);  // mono
    mot32(wav, FREQUENCE);
    // Byte rate: 22050 samples × 2 bytes, mono 16-bit.
    mot32(wav, FREQUENCE * 2);
    mot16(wav, 2);
    mot16(wav, 16);
    wav.append("data");
    mot32(wav, std::uint32_t(donnees.size()));
    wav.append(donnees);

    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(wav) != wav.size())
        throw Echec("cannot write " + chemin.toStdString());
}

}  // namespace gen
