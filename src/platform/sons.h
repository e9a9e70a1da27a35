// The cue player: plays a WAV file synchronously and returns when it has ended.
// A missing or unplayable file gives the alert sound or nothing, and without a
// sound device it returns at once. It throws only when the end of the program
// is asked (FinDuProgramme, see DemanderFin): the cue playing is cut, and none starts.
#pragma once

#include <QString>
#include <cstddef>
#include <functional>
#include <string>

// nom: a data path such as "sons\\chicks.wav".
void PlaySound(const QString& nom);

// The longest a cue plays, in milliseconds: longer than any cue of the book,
// so that a file whose header is damaged (a sample rate read as 100 Hz makes a
// short cue last minutes) cannot hold the book; what lies beyond is not played.
inline constexpr int DUREE_MAXIMALE_CUE = 15000;
// Tests: a shorter limit, so that a cut cue is heard quickly.
void SetDureeMaximaleCue(int millisecondes);

// Once the voice has been silent this long (milliseconds), the sound device
// is closed and SDL's audio stopped, so that no thread of SDL's is left to
// wake the program; the next cue starts them again.
inline constexpr int DELAI_FERMETURE_SON = 3000;
// Tests: a shorter delay.
void SetDelaiFermetureSon(int millisecondes);
// Tests: the device is open now.
bool PeripheriqueSonOuvert();

// Tests: every PlaySound goes to the sink instead of the sound device.
// An empty function restores the device.
void SetSoundSink(std::function<void(const QString& nom)> sink);
// Tests: hears the name of each cue given to the device, as it starts; the
// cue still plays. An empty function hears nothing.
void SetEcouteSons(std::function<void(const QString& nom)> ecoute);

// What the device made of the last cue played (tests observe the SDL path
// through SDL's dummy driver with it).
struct BilanSon {
    bool peripherique = false;        // a device was open for it
    std::size_t octetsConvertis = 0;  // the whole cue in the device's format
    std::size_t octetsEnFile = 0;     // queued, its silences cut
    std::size_t octetsRestants = 0;   // still queued when PlaySound returned
    bool abandonne = false;           // the device stopped playing it: the rest was dropped
    bool entendu = false;             // the device began to play it
    std::string pilote;               // the driver SDL's audio ran on for it ("alsa", "dummy"…)
};
BilanSon DernierSon();
