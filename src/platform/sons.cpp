// The cue player, on SDL2's audio alone, loaded at the first cue. SDL's audio
// and the device are started at a cue and stopped once the voice has been
// silent a while; each cue is decoded, converted to the device's format,
// queued, and waited for on the calling thread, so the caller resumes when it
// has ended. That wait is a wait like the others (attentes.h): the windows
// repaint and input is held with its target.
#include "platform/sons.h"

#include "platform/attentes.h"
#include "platform/chemins.h"
#include "platform/erreurs.h"

#include <QApplication>
#include <QTimer>

#include <SDL.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

// The ALSA library writes its own diagnostics on the standard error (no card,
// an unknown device), while SDL reports the failure to us anyway: its
// handler is replaced by a silent one (faireTaireAlsa).
extern "C" {
using GestionnaireAlsa = void (*)(const char*, int, const char*, int, const char*, ...);
using InstallationAlsa = int (*)(GestionnaireAlsa);
static void silenceAlsa(const char*, int, const char*, int, const char*, ...) {}
}

namespace {

// SDL and the sound libraries it brings (some thirty) are loaded at the
// first cue, not with the program: starting up does not pay for them.
struct Sdl {
    void (*CloseAudioDevice)(SDL_AudioDeviceID) = nullptr;
    void (*QuitSubSystem)(Uint32) = nullptr;
    const char* (*GetCurrentAudioDriver)() = nullptr;
    SDL_bool (*SetHint)(const char*, const char*) = nullptr;
    int (*InitSubSystem)(Uint32) = nullptr;
    SDL_AudioDeviceID (*OpenAudioDevice)(const char*, int, const SDL_AudioSpec*, SDL_AudioSpec*, int) = nullptr;
    void (*FreeWAV)(Uint8*) = nullptr;
    int (*BuildAudioCVT)(SDL_AudioCVT*, SDL_AudioFormat, Uint8, int, SDL_AudioFormat, Uint8, int) = nullptr;
    int (*ConvertAudio)(SDL_AudioCVT*) = nullptr;
    int (*QueueAudio)(SDL_AudioDeviceID, const void*, Uint32) = nullptr;
    Uint32 (*GetQueuedAudioSize)(SDL_AudioDeviceID) = nullptr;
    Uint64 (*GetTicks64)() = nullptr;
    SDL_AudioStatus (*GetAudioDeviceStatus)(SDL_AudioDeviceID) = nullptr;
    void (*ClearQueuedAudio)(SDL_AudioDeviceID) = nullptr;
    void (*Delay)(Uint32) = nullptr;
    void (*PauseAudioDevice)(SDL_AudioDeviceID, int) = nullptr;
    SDL_AudioSpec* (*LoadWAV_RW)(SDL_RWops*, int, SDL_AudioSpec*, Uint8**, Uint32*) = nullptr;
    SDL_RWops* (*RWFromConstMem)(const void*, int) = nullptr;
};

const Sdl* sdl = nullptr;

// False when the library or one of its functions is missing: no sound device.
bool chargerSdl() {
    static Sdl table;
    static const bool charge = [] {
        void* bibliotheque = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!bibliotheque) return false;
        bool complet = true;
        auto lier = [&](auto& fonction, const char* nom) {
            void* symbole = dlsym(bibliotheque, nom);
            complet = complet && symbole;
            std::memcpy(&fonction, &symbole, sizeof fonction);
        };
        lier(table.CloseAudioDevice, "SDL_CloseAudioDevice");
        lier(table.QuitSubSystem, "SDL_QuitSubSystem");
        lier(table.GetCurrentAudioDriver, "SDL_GetCurrentAudioDriver");
        lier(table.SetHint, "SDL_SetHint");
        lier(table.InitSubSystem, "SDL_InitSubSystem");
        lier(table.OpenAudioDevice, "SDL_OpenAudioDevice");
        lier(table.FreeWAV, "SDL_FreeWAV");
        lier(table.BuildAudioCVT, "SDL_BuildAudioCVT");
        lier(table.ConvertAudio, "SDL_ConvertAudio");
        lier(table.QueueAudio, "SDL_QueueAudio");
        lier(table.GetQueuedAudioSize, "SDL_GetQueuedAudioSize");
        lier(table.GetTicks64, "SDL_GetTicks64");
        lier(table.GetAudioDeviceStatus, "SDL_GetAudioDeviceStatus");
        lier(table.ClearQueuedAudio, "SDL_ClearQueuedAudio");
        lier(table.Delay, "SDL_Delay");
        lier(table.PauseAudioDevice, "SDL_PauseAudioDevice");
        lier(table.LoadWAV_RW, "SDL_LoadWAV_RW");
        lier(table.RWFromConstMem, "SDL_RWFromConstMem");
        return complet;
    }();
    if (charge) sdl = &table;
    return charge;
}

std::function<void(const QString&)>& puits() {
    static std::function<void(const QString&)> fonction;
    return fonction;
}

std::function<void(const QString&)>& ecoute() {
    static std::function<void(const QString&)> fonction;
    return fonction;
}

struct Peripherique {
    bool refuse = false;  // SDL's audio could not start: none for the run
    bool audio = false;   // SDL's audio is running
    SDL_AudioDeviceID id = 0;
    SDL_AudioSpec format{};
    unsigned cues = 0;  // cues given to SDL: a closing planned before the last one is void
};

// An open device keeps SDL's audio thread waking tens of times a second,
// paused or not, and SDL's audio itself keeps a thread of its driver's (ALSA's
// watches for devices, ten times a second) until it is stopped. Once the
// voice has been silent that long, the device is closed and SDL's audio
// stopped; the next cue starts both again.
int& delaiFermeture() {
    static int delai = DELAI_FERMETURE_SON;
    return delai;
}

int& dureeMaximale() {
    static int duree = DUREE_MAXIMALE_CUE;
    return duree;
}

BilanSon& bilan() {
    static BilanSon b;
    return b;
}

Peripherique& peripherique() {
    static Peripherique p;
    return p;
}

void fermerPeripherique() {
    Peripherique& p = peripherique();
    if (p.id != 0) {
        sdl->CloseAudioDevice(p.id);
        p.id = 0;
    }
    if (p.audio) {
        sdl->QuitSubSystem(SDL_INIT_AUDIO);
        p.audio = false;
    }
}

// SDL reaches libasound with RTLD_LOCAL (as a library it needs, or opened by
// name), so its functions are not among the program's. Opened by its name
// here too, it is the one copy SDL uses; its handler is set before SDL's audio
// starts, so that the messages of SDL's own threads are silenced too, and the
// library is kept for the run, so that the handler holds each time SDL's
// audio starts again. Without libasound there is nothing to silence.
void faireTaireAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    if (void* symbole = dlsym(alsa, "snd_lib_error_set_handler")) {
        InstallationAlsa installer;
        std::memcpy(&installer, &symbole, sizeof installer);
        installer(silenceAlsa);
    }
}

// SDL's audio, started when it is not; false when there is none.
bool demarrerAudio() {
    Peripherique& p = peripherique();
    if (p.audio) return true;
    if (p.refuse || !chargerSdl()) return false;
    static bool prepare = false;
    if (!prepare) {
        prepare = true;
        sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        sdl->SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Rero Bitxols");
        faireTaireAlsa();
        std::atexit(fermerPeripherique);
    }
    if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        p.refuse = true;
        return false;
    }
    p.audio = true;
    return true;
}

// The device, opened when it is not; 0 when there is none (SDL's audio may
// run still: the silence stops it, and each cue tries the device again).
SDL_AudioDeviceID ouvrirPeripherique() {
    Peripherique& p = peripherique();
    if (!demarrerAudio()) return 0;
    if (const char* pilote = sdl->GetCurrentAudioDriver()) bilan().pilote = pilote;
    if (p.id != 0) return p.id;
    SDL_AudioSpec voulu{};
    voulu.freq = 44100;
    voulu.format = AUDIO_S16SYS;
    voulu.channels = 1;
    voulu.samples = 1024;
    voulu.callback = nullptr;  // queued audio
    p.id = sdl->OpenAudioDevice(nullptr, 0, &voulu, &p.format, 0);
    return p.id;
}

// Closes the device and stops SDL's audio once the voice has been silent for
// the delay, unless a cue came meanwhile. Without an event loop they stay.
void fermerApresSilence() {
    if (!QCoreApplication::instance()) return;
    const unsigned cue = peripherique().cues;
    QTimer::singleShot(delaiFermeture(), QCoreApplication::instance(), [cue] {
        Peripherique& p = peripherique();
        if (p.cues != cue || !p.audio || EnGestion()) {
            // Still speaking, or a handler running that may speak again.
            if (p.cues == cue && p.audio) fermerApresSilence();
            return;
        }
        fermerPeripherique();
    });
}

void alerte() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
}

struct LibereWav {
    Uint8* octets = nullptr;
    ~LibereWav() { sdl->FreeWAV(octets); }
};

// The recordings begin and end with a stretch of silence: it is not played,
// so that a cue answers the child at once. Returns the byte range to play.
std::pair<std::size_t, std::size_t> sansSilence(const SDL_AudioSpec& format, const Uint8* octets,
                                                std::size_t longueur) {
    if (format.format != AUDIO_S16SYS || format.channels == 0 || format.freq <= 0) return {0, longueur};
    constexpr int seuil = 300;  // about -40 dB
    const std::size_t trame = std::size_t(format.channels) * 2;
    const std::size_t trames = longueur / trame;
    auto forte = [&](std::size_t i) {
        for (std::size_t c = 0; c < format.channels; ++c) {
            Sint16 e;
            std::memcpy(&e, octets + i * trame + c * 2, 2);
            if (std::abs(int(e)) > seuil) return true;
        }
        return false;
    };
    std::size_t premiere = 0;
    while (premiere < trames && !forte(premiere)) ++premiere;
    if (premiere == trames) return {0, longueur};  // nothing audible: play it as it is
    std::size_t derniere = trames;
    while (derniere > premiere && !forte(derniere - 1)) --derniere;
    const std::size_t avant = std::size_t(format.freq) * 30 / 1000, apres = std::size_t(format.freq) * 80 / 1000;
    premiere = premiere > avant ? premiere - avant : 0;
    derniere = std::min(trames, derniere + apres);
    return {premiere * trame, derniere * trame};
}

// Converts the sound to the device's format and queues it. False when the
// sound cannot be played on this device. The whole cue is converted at once:
// SDL's audio stream keeps the last samples of a resampled sound back, even
// when flushed, and the end of each word was lost.
bool mettreEnFile(SDL_AudioDeviceID id, const SDL_AudioSpec& format, const SDL_AudioSpec& son, const Uint8* octets,
                  Uint32 longueur) {
    SDL_AudioCVT cvt;
    const int conversion =
        sdl->BuildAudioCVT(&cvt, son.format, son.channels, son.freq, format.format, format.channels, format.freq);
    if (conversion < 0) return false;
    // A sound holds whole frames: a stray byte at its end is dropped.
    const Uint32 trame = Uint32(SDL_AUDIO_BITSIZE(son.format) / 8) * son.channels;
    if (trame == 0) return false;
    longueur -= longueur % trame;
    std::vector<Uint8> converti(std::size_t(longueur) * std::size_t(std::max(1, cvt.len_mult)));
    if (longueur > 0) std::memcpy(converti.data(), octets, longueur);
    cvt.buf = converti.data();
    cvt.len = int(longueur);
    if (conversion > 0 && sdl->ConvertAudio(&cvt) != 0) return false;
    const std::size_t obtenus = conversion > 0 ? std::size_t(cvt.len_cvt) : std::size_t(longueur);
    const auto [debut, fin] = sansSilence(format, converti.data(), obtenus);
    bilan().octetsConvertis = obtenus;
    bilan().octetsEnFile = fin - debut;
    return fin == debut || sdl->QueueAudio(id, converti.data() + debut, Uint32(fin - debut)) == 0;
}

// Sleeps for a while; with windows, a wait like the others: they repaint and
// the input that comes meanwhile is held with its target.
void dormir(Uint32 millisecondes) {
    if (QCoreApplication::instance())
        Patienter(std::chrono::milliseconds(millisecondes));
    else
        sdl->Delay(millisecondes);
}

// The end of the program asked: the voice stops now, the rest of the cue is
// dropped.
void couper(SDL_AudioDeviceID id) {
    bilan().abandonne = true;
    sdl->ClearQueuedAudio(id);
    sdl->PauseAudioDevice(id, 1);
}

// Waits until the queue has drained and the device's own buffer has played.
void attendreFin(SDL_AudioDeviceID id, const SDL_AudioSpec& format) {
    Attente attente;
    const int octetsParSeconde = format.freq * format.channels * int(SDL_AUDIO_BITSIZE(format.format) / 8);
    const Uint32 duree =
        octetsParSeconde > 0 ? Uint32(Uint64(sdl->GetQueuedAudioSize(id)) * 1000 / Uint64(octetsParSeconde)) : 0;
    // A lost device stops draining its queue: give up well after the sound's length.
    const Uint64 limite = sdl->GetTicks64() + duree + 2000;
    try {
        while (sdl->GetQueuedAudioSize(id) > 0) {
            if (sdl->GetAudioDeviceStatus(id) != SDL_AUDIO_PLAYING || sdl->GetTicks64() > limite) {
                bilan().abandonne = true;
                sdl->ClearQueuedAudio(id);
                break;
            }
            dormir(5);
        }
        // The last block handed to the device is still playing.
        const Uint32 tampon = format.freq > 0 ? Uint32(format.samples) * 1000 / Uint32(format.freq) : 0;
        dormir(2 * tampon + 30);
    } catch (const FinDuProgramme&) {
        couper(id);  // asked while it speaks
        throw;
    }
    sdl->PauseAudioDevice(id, 1);
}

void jouer(const QString& chemin) {
    bilan() = BilanSon{};
    // Read here as a regular file of a sound's size: a named pipe or a device
    // in its place is refused at once, as a missing file is.
    QByteArray fichier;
    if (LireFichier(chemin, TAILLE_MAX_SON, fichier) != 0) {
        alerte();
        return;
    }
    const SDL_AudioDeviceID id = ouvrirPeripherique();
    if (!peripherique().audio) return;
    ++peripherique().cues;
    // However the cue ends (no device, a damaged file, played), the silence
    // after it stops SDL's audio.
    struct FermeApresSilence {
        ~FermeApresSilence() { fermerApresSilence(); }
    } fermeture;
    if (id == 0) return;
    const SDL_AudioSpec& format = peripherique().format;
    bilan().peripherique = true;

    SDL_AudioSpec son{};
    LibereWav wav;
    Uint32 longueur = 0;
    SDL_RWops* flux = sdl->RWFromConstMem(fichier.constData(), int(fichier.size()));
    if (!flux || !sdl->LoadWAV_RW(flux, 1, &son, &wav.octets, &longueur)) {
        alerte();
        return;
    }
    // What lies beyond the longest a cue may play is dropped before it is
    // converted, so a lying header neither holds the book nor fills memory.
    const Uint64 trame = Uint64(SDL_AUDIO_BITSIZE(son.format) / 8) * son.channels;
    const Uint64 permis = Uint64(std::max(0, son.freq)) * Uint64(std::max(0, dureeMaximale())) / 1000 * trame;
    if (longueur > permis) longueur = Uint32(permis);
    sdl->ClearQueuedAudio(id);
    if (!mettreEnFile(id, format, son, wav.octets, longueur)) {
        sdl->ClearQueuedAudio(id);
        return;
    }
    // The end asked while the cue was read and converted (a signal): not a
    // sliver of it is heard.
    if (FinDemandee()) {
        couper(id);
        InterrompreSiFinDemandee();
        return;
    }
    sdl->PauseAudioDevice(id, 0);
    bilan().entendu = true;
    attendreFin(id, format);
    bilan().octetsRestants = sdl->GetQueuedAudioSize(id);
}

}  // namespace

void PlaySound(const QString& nom) {
    // No word once the end of the program is asked.
    InterrompreSiFinDemandee();
    if (FinDemandee()) return;
    if (const auto& sink = puits()) {
        sink(nom);
        return;
    }
    if (const auto& oreille = ecoute()) oreille(nom);
    try {
        jouer(CheminDonnees(nom));
    } catch (const FinDuProgramme&) {
        throw;  // the end of the program, not a cue that cannot be played
    } catch (...) {
        // A cue that cannot be played is silence; the caller goes on.
    }
}

void SetSoundSink(std::function<void(const QString& nom)> sink) {
    puits() = std::move(sink);
}

void SetEcouteSons(std::function<void(const QString& nom)> oreille) {
    ecoute() = std::move(oreille);
}

void SetDelaiFermetureSon(int millisecondes) {
    delaiFermeture() = millisecondes;
}

bool PeripheriqueSonOuvert() {
    return peripherique().id != 0;
}

void SetDureeMaximaleCue(int millisecondes) {
    dureeMaximale() = millisecondes;
}

BilanSon DernierSon() {
    return bilan();
}
