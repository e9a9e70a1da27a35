// Times what the screen shows, from outside the program, on an X display
// (Xvfb): the program is started, clicked through XTEST, and each measure
// ends at the last damage the X server reports on the program's windows
// (its last pixel painted), once the screen has stayed still for a while.
//
//   mesure-ecran demarrage N[:MAX] PROGRAMME-A -- PROGRAMME-B
//       Whole-process start-ups of each, alternated pair for pair: from the
//       fork to the last pixel of the first screen. N pairs; with MAX, more
//       pairs, ten at a time, until the ratio of medians (A over B) of the
//       first half of the pairs and that of the second half are no more
//       than 0.05 apart (the margin of the start-up's aim, 1.05x), or MAX
//       pairs have been taken. The spread is given as the quartiles of each
//       program's start-ups and of the pairs' ratios.
//   mesure-ecran tours N PROGRAMME-A [-- PROGRAMME-B]
//       N runs of each, alternated run for run: per run, 10 turns forward
//       (pages read for the first time), 10 back and 10 forward again (pages
//       already read), each timed from the click on the page corner to the
//       last pixel.
//   mesure-ecran ouverture N PROGRAMME-A [-- PROGRAMME-B]...
//       N fresh starts of each, alternated run for run: per run, the teacher
//       window opened by the strip's button at the cover as soon as it
//       stands (its first opening), timed from the click to the last pixel,
//       then closed as its close box does, and the program ended. The
//       yardstick given as a program (couverture-nue --enseignant) opens a
//       bare window of the teacher window's size at the same click.
//   mesure-ecran enseignant N PROGRAMME-A [-- PROGRAMME-B]...
//       N fresh starts of each, alternated run for run: per run, the teacher
//       window's first opening at the cover (timed, then closed), then the
//       window opened again (a later opening) and left open while the pages
//       are turned to the back cover; after the 3rd, 6th, 9th and 12th turns
//       it is closed and opened again (later openings). Openings and turns
//       are timed from the click to the last pixel; the window is closed as
//       its close box does. A book ends by itself once its back cover has
//       shown (its peak memory is then that of a whole reading with the
//       window open). The yardstick (a program given --enseignant, after
//       the books) ends not: it is given as many turns as the last book's
//       reading took.
//   mesure-ecran lecture N BOOK -- PROGRAMME-B
//       N readings of the book with its cues, to the back cover, alternated
//       with N runs of B given as many clicks. Turning a page speaks no cue
//       in the book: the cues are those of a child who clicks what speaks
//       on each page before turning it (the cover's chick, the title, then
//       the right page's number). The book ends by itself once its back
//       cover has shown: that is the end of the reading. Each turn is timed
//       from the click on the right corner to the last pixel. Before the
//       next click the screen must be still and the cue over: a cue holds
//       the program's interface thread in a wait of 5 ms sleeps, so the cue
//       is taken as over when that thread (the process's first one) has
//       slept at most 4 times in each of two 100 ms spans (its
//       voluntary_ctxt_switches in /proc; an idle Qt thread sleeps once
//       until the next event) and is blocked in poll, its event loop's
//       wait, at the end of each (/proc/PID/task/PID/syscall), not in a
//       wait of its own or for another thread. B is the yardstick given a cue to play at its
//       first click (couverture-nue --replique), so that both pay for SDL
//       and an audio device.
//
// Every mode ends by the peak resident memory of each program (VmHWM), and
// by the threads running or ready to run on the machine while it measured
// (procs_running of /proc/stat, read every 100 ms, this helper's own reading
// thread included).
// PROGRAMME is a path and its arguments. DISPLAY comes from the environment.
// With MESURE_DETAIL set, each click is also written to the error output:
// "clic START MS", START on the monotonic clock in milliseconds, to be laid
// beside a trace of the scheduler or of the program taken with that clock.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Horloge = std::chrono::steady_clock;

double ms(Horloge::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Ecran {
    Display* d = nullptr;
    Window racine = 0;
    int evenementDamage = 0;
    std::set<Window> suivies;         // windows whose damage is watched
    std::vector<Window> principales;  // large top-level windows, in mapping order
    Horloge::time_point derniereDamage{};
    bool damageVue = false;

    Ecran() {
        // A window may go while it is clicked, read or about to be watched (a
        // program that ends by itself, a short-lived window): its errors are
        // no reason to stop measuring.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        d = XOpenDisplay(nullptr);
        if (!d) {
            std::fprintf(stderr, "no X display\n");
            std::exit(2);
        }
        int erreur = 0, a = 0, b = 0, c = 0;
        if (!XDamageQueryExtension(d, &evenementDamage, &erreur) || !XTestQueryExtension(d, &a, &b, &c, &c)) {
            std::fprintf(stderr, "the display lacks DAMAGE or XTEST\n");
            std::exit(2);
        }
        racine = DefaultRootWindow(d);
        XSelectInput(d, racine, SubstructureNotifyMask);
        XSync(d, False);
    }

    void Suivre(Window w) {
        if (!suivies.insert(w).second) return;
        XDamageCreate(d, w, XDamageReportRawRectangles);
    }

    void Traiter(XEvent& e) {
        if (e.type == CreateNotify && e.xcreatewindow.parent == racine) {
            Suivre(e.xcreatewindow.window);
        } else if (e.type == MapNotify && e.xmap.event == racine) {
            XWindowAttributes a;
            if (XGetWindowAttributes(d, e.xmap.window, &a) && a.width > 100 && a.height > 100)
                principales.push_back(e.xmap.window);
        } else if (e.type == DestroyNotify && e.xdestroywindow.event == racine) {
            suivies.erase(e.xdestroywindow.window);
            std::erase(principales, e.xdestroywindow.window);
        } else if (e.type == evenementDamage + XDamageNotify) {
            derniereDamage = Horloge::now();
            damageVue = true;
        }
    }

    // Reads events until the screen, once damaged, has been still for calme
    // ms (or limite ms have passed); true when some damage came.
    bool Attendre(int calme, int limite) {
        damageVue = false;
        const auto debut = Horloge::now();
        auto dernierEvenement = debut;
        const int fd = ConnectionNumber(d);
        for (;;) {
            while (XPending(d)) {
                XEvent e;
                XNextEvent(d, &e);
                Traiter(e);
                if (e.type == evenementDamage + XDamageNotify) dernierEvenement = Horloge::now();
            }
            const auto maintenant = Horloge::now();
            if (damageVue && ms(maintenant - dernierEvenement) >= calme) break;
            if (ms(maintenant - debut) >= limite) break;
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, 5);
        }
        return damageVue;
    }

    // Reads events for duree ms.
    void Lire(int duree) {
        const auto debut = Horloge::now();
        const int fd = ConnectionNumber(d);
        while (ms(Horloge::now() - debut) < duree) {
            while (XPending(d)) {
                XEvent e;
                XNextEvent(d, &e);
                Traiter(e);
            }
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, 5);
        }
    }

    void Cliquer(Window w, int x, int y) {
        int rx = 0, ry = 0;
        Window enfant;
        XTranslateCoordinates(d, w, racine, x, y, &rx, &ry, &enfant);
        XTestFakeMotionEvent(d, -1, rx, ry, 0);
        XSync(d, False);
    }
    void Appuyer() {
        XTestFakeButtonEvent(d, 1, True, 0);
        XTestFakeButtonEvent(d, 1, False, 0);
        XFlush(d);
    }

    void Fermer(Window w) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(d, w, False, NoEventMask, &e);
        XFlush(d);
    }
};

pid_t lancer(const std::vector<std::string>& programme) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int nul = open("/dev/null", O_WRONLY);
        dup2(nul, 1);
        dup2(nul, 2);
        std::vector<char*> argv;
        for (const std::string& s : programme) argv.push_back(const_cast<char*>(s.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

long memoireMax(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string ligne;
    while (std::getline(f, ligne))
        if (ligne.rfind("VmHWM:", 0) == 0) return std::atol(ligne.c_str() + 6);
    return -1;
}

void arreter(Ecran& e, pid_t pid) {
    kill(pid, SIGTERM);
    int etat = 0;
    for (int i = 0; i < 200 && waitpid(pid, &etat, WNOHANG) == 0; ++i) usleep(10000);
    if (waitpid(pid, &etat, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &etat, 0);
    }
    e.Attendre(100, 500);
    e.principales.clear();
}

// Starts a program and waits until its first screen is painted and still:
// the time from the fork to its last pixel.
double demarrer(Ecran& e, pid_t& pid, const std::vector<std::string>& programme) {
    const auto debut = Horloge::now();
    pid = lancer(programme);
    if (!e.Attendre(800, 20000)) return -1;
    return ms(e.derniereDamage - debut);
}

// Starts a program for a run: its main window once its first screen is
// still, or 0 (the program then ended) when it showed none.
Window ouvrir(Ecran& e, pid_t& pid, const std::vector<std::string>& programme) {
    demarrer(e, pid, programme);
    if (!e.principales.empty()) return e.principales.front();
    std::fprintf(stderr, "no window\n");
    arreter(e, pid);
    return 0;
}

struct Serie {
    std::vector<double> v;
    int manques = 0;  // clicks that painted nothing
    void Ajouter(double x) {
        if (x < 0)
            ++manques;
        else
            v.push_back(x);
    }
    double Rang(double q) const {
        std::vector<double> t = v;
        std::sort(t.begin(), t.end());
        if (t.empty()) return 0;
        return t[std::min(t.size() - 1, std::size_t(q * double(t.size() - 1) + 0.5))];
    }
    void Ecrire(const char* nom) const {
        const int plus16 = int(std::count_if(v.begin(), v.end(), [](double x) { return x > 1000.0 / 60; }));
        const int plus33 = int(std::count_if(v.begin(), v.end(), [](double x) { return x > 2000.0 / 60; }));
        std::printf(
            "%-28s n=%3zu  median %7.1f ms  quartiles %.1f-%.1f ms  p90 %7.1f ms  max %7.1f ms  over one "
            "frame %d, over two %d, no paint %d\n",
            nom, v.size(), Rang(0.5), Rang(0.25), Rang(0.75), Rang(0.9), Maximum(), plus16, plus33, manques);
    }
    // The same against a bound of its own rather than frames.
    void Ecrire(const char* nom, double borne) const {
        const int plus = int(std::count_if(v.begin(), v.end(), [borne](double x) { return x > borne; }));
        std::printf(
            "%-64s n=%3zu  median %7.1f ms  quartiles %.1f-%.1f ms  p90 %7.1f ms  max %7.1f ms  over %.0f ms %d, no "
            "paint %d\n",
            nom, v.size(), Rang(0.5), Rang(0.25), Rang(0.75), Rang(0.9), Maximum(), borne, plus, manques);
    }
    double Maximum() const { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); }
};

// The threads running or ready to run on the machine (procs_running of
// /proc/stat), read every 100 ms for as long as it lives: the load a measure
// met, where the load average lags a minute behind.
class Coureurs {
public:
    Coureurs() : fil_([this] { Lire(); }) {}
    ~Coureurs() {
        {
            std::lock_guard verrou(mutex_);
            fin_ = true;
        }
        reveil_.notify_all();
        fil_.join();
    }
    void Ecrire() {
        std::lock_guard verrou(mutex_);
        std::printf(
            "running processes (procs_running, every 100 ms, %zu readings): median %.0f, quartiles %.0f-%.0f, "
            "min %.0f, max %.0f\n",
            lus_.v.size(), lus_.Rang(0.5), lus_.Rang(0.25), lus_.Rang(0.75), lus_.Rang(0), lus_.Maximum());
    }

private:
    static int EnCours() {
        std::ifstream f("/proc/stat");
        std::string ligne;
        while (std::getline(f, ligne))
            if (ligne.rfind("procs_running ", 0) == 0) return std::atoi(ligne.c_str() + 14);
        return -1;
    }
    void Lire() {
        std::unique_lock verrou(mutex_);
        while (!fin_) {
            const int n = EnCours();
            if (n >= 0) lus_.Ajouter(n);
            reveil_.wait_for(verrou, std::chrono::milliseconds(100));
        }
    }
    std::mutex mutex_;
    std::condition_variable reveil_;
    bool fin_ = false;
    Serie lus_;
    std::thread fil_;  // last: started once the rest is made
};

// A click through XTEST at a point of the main window, timed to the last
// pixel it makes the program paint. The pointer is moved there first, and
// what the move alone makes paint is left out.
double clicMesure(Ecran& e, Window w, int x, int y) {
    e.Cliquer(w, x, y);
    e.Attendre(60, 200);
    const auto debut = Horloge::now();
    e.Appuyer();
    if (!e.Attendre(250, 5000)) return -1;
    if (std::getenv("MESURE_DETAIL"))
        std::fprintf(stderr, "clic %.3f %.3f\n",
                     std::chrono::duration<double, std::milli>(debut.time_since_epoch()).count(),
                     ms(e.derniereDamage - debut));
    return ms(e.derniereDamage - debut);
}

// The programs' names in the figures: their file names, told apart by A, B…
// in the order given when several have the same (two builds of the book).
std::vector<std::string> noms(const std::vector<std::vector<std::string>>& programmes) {
    std::vector<std::string> n;
    for (const auto& programme : programmes) n.push_back(programme[0].substr(programme[0].rfind('/') + 1));
    std::vector<std::string> marques = n;
    for (std::size_t i = 0; i < n.size(); ++i) {
        if (std::count(n.begin(), n.end(), n[i]) < 2) continue;
        const auto rang = std::count(n.begin(), n.begin() + std::ptrdiff_t(i), n[i]);
        marques[i] += std::string(" (") + char('A' + rang) + ")";
    }
    return marques;
}

// The margin within which two halves of a series of start-up pairs must
// agree: that of the start-up's aim (1.05x the yardstick).
constexpr double MARGE_DEMARRAGE = 0.05;

// The ratio of the medians of A's and B's start-ups among pairs [debut, fin).
double rapportDesMedianes(const std::vector<double>& a, const std::vector<double>& b, std::size_t debut,
                          std::size_t fin) {
    Serie sa, sb;
    for (std::size_t i = debut; i < fin; ++i) {
        sa.Ajouter(a[i]);
        sb.Ajouter(b[i]);
    }
    return sb.Rang(0.5) > 0 ? sa.Rang(0.5) / sb.Rang(0.5) : 0;
}

int demarrage(int n, int plafond, const std::vector<std::string>& a, const std::vector<std::string>& b) {
    Ecran e;
    std::vector<double> ta, tb;  // pair by pair; -1 for a start that painted nothing
    long ma = 0, mb = 0;
    double moitie1 = 0, moitie2 = 0;
    bool accord = false;
    for (int paires = 1;; ++paires) {
        for (int k = 0; k < 2; ++k) {
            pid_t pid;
            (k == 0 ? ta : tb).push_back(demarrer(e, pid, k == 0 ? a : b));
            (k == 0 ? ma : mb) = std::max(k == 0 ? ma : mb, memoireMax(pid));
            arreter(e, pid);
        }
        if (paires < n || (paires < plafond && (paires - n) % 10 != 0)) continue;
        const std::size_t p = ta.size();
        moitie1 = rapportDesMedianes(ta, tb, 0, p / 2);
        moitie2 = rapportDesMedianes(ta, tb, p - p / 2, p);
        accord = std::abs(moitie1 - moitie2) <= MARGE_DEMARRAGE;
        if (plafond > n)
            std::printf("%d pairs: halves %.2f and %.2f%s\n", paires, moitie1, moitie2,
                        accord ? ", within the margin" : "");
        if (accord || paires >= plafond) break;
    }
    Serie sa, sb, rapports;
    for (std::size_t i = 0; i < ta.size(); ++i) {
        sa.Ajouter(ta[i]);
        sb.Ajouter(tb[i]);
        if (ta[i] > 0 && tb[i] > 0) rapports.v.push_back(ta[i] / tb[i]);
    }
    const std::vector<std::string> nom = noms({a, b});
    sa.Ecrire(("start-up " + nom[0]).c_str());
    sb.Ecrire(("start-up " + nom[1]).c_str());
    std::printf(
        "ratio of medians %.2f over %zu pairs; ratios of the pairs: median %.2f, quartiles %.2f-%.2f; halves "
        "%.2f and %.2f: %s %.2f\n",
        rapportDesMedianes(ta, tb, 0, ta.size()), ta.size(), rapports.Rang(0.5), rapports.Rang(0.25),
        rapports.Rang(0.75), moitie1, moitie2, accord ? "agree within" : "DO NOT agree within", MARGE_DEMARRAGE);
    std::printf("peak memory %ld kB and %ld kB\n", ma, mb);
    return 0;
}

struct Tours {
    Serie premiere, relue;
    long memoire = 0;
};

// One run: the program started, its pages turned, the program ended.
bool unTour(Ecran& e, const std::vector<std::string>& programme, Tours& mesures) {
    pid_t pid;
    const Window w = ouvrir(e, pid, programme);
    if (!w) return false;
    // The cover's corner, then the page corners (the bare program swaps its
    // pictures at any click).
    for (int t = 0; t < 10; ++t) mesures.premiere.Ajouter(clicMesure(e, w, t == 0 ? 774 : 775, t == 0 ? 552 : 555));
    for (int t = 0; t < 10; ++t) mesures.relue.Ajouter(clicMesure(e, w, 20, 555));
    for (int t = 0; t < 10; ++t) mesures.relue.Ajouter(clicMesure(e, w, t == 0 ? 774 : 775, t == 0 ? 552 : 555));
    mesures.memoire = std::max(mesures.memoire, memoireMax(pid));
    arreter(e, pid);
    return true;
}

// N runs of each program, in turn run for run, so that both meet the same
// load; then ecrire(measures, name) for each. 1 when a run failed.
template <typename Mesures, typename Run, typename Ecrire>
int enAlternance(int n, const std::vector<std::vector<std::string>>& programmes, Run run, Ecrire ecrire) {
    Ecran e;
    std::vector<Mesures> mesures(programmes.size());
    for (int i = 0; i < n; ++i)
        for (std::size_t k = 0; k < programmes.size(); ++k)
            if (!run(e, programmes[k], mesures[k])) return 1;
    for (std::size_t k = 0; k < programmes.size(); ++k) {
        const std::string nom = noms(programmes)[k];
        ecrire(mesures[k], nom);
        std::printf("peak memory %ld kB, %s\n", mesures[k].memoire, nom.c_str());
    }
    return 0;
}

int tours(int n, const std::vector<std::vector<std::string>>& programmes) {
    return enAlternance<Tours>(n, programmes, unTour, [](const Tours& m, const std::string& nom) {
        m.premiere.Ecrire(("turn, first reading, " + nom).c_str());
        m.relue.Ecrire(("turn, page already read, " + nom).c_str());
    });
}

// The teacher window opened by the strip's button, timed: the window, or 0
// when none opened.
Window ouvrirEnseignant(Ecran& e, Window livre, Serie& s) {
    s.Ajouter(clicMesure(e, livre, 632, 14));
    Window fenetre = 0;
    for (Window w : e.principales)
        if (w != livre) fenetre = w;
    if (!fenetre) std::fprintf(stderr, "the teacher window did not open\n");
    return fenetre;
}

// Closed as its close box does.
void fermerEnseignant(Ecran& e, Window fenetre) {
    e.Fermer(fenetre);
    e.Attendre(300, 1000);
}

struct Premiere {
    Serie premiere;
    long memoire = 0;
};

// One run: a fresh start, the window's first opening at the cover, closed,
// the program ended.
bool unePremiere(Ecran& e, const std::vector<std::string>& programme, Premiere& mesures) {
    pid_t pid;
    const Window livre = ouvrir(e, pid, programme);
    if (!livre) return false;
    const Window fenetre = ouvrirEnseignant(e, livre, mesures.premiere);
    if (fenetre) fermerEnseignant(e, fenetre);
    mesures.memoire = std::max(mesures.memoire, memoireMax(pid));
    arreter(e, pid);
    return fenetre != 0;
}

int ouverture(int n, const std::vector<std::vector<std::string>>& programmes) {
    return enAlternance<Premiere>(n, programmes, unePremiere, [](const Premiere& m, const std::string& nom) {
        m.premiere.Ecrire(("teacher window, first opening after start-up, " + nom).c_str(), 30);
    });
}

// Waits until the screen has been still for 250 ms and the interface thread
// at rest (defined below).
bool attendreRepos(Ecran& e, pid_t pid, bool cueAttendue);
bool termine(pid_t pid, long& memoire);

struct Enseignant {
    Serie premiere, suivantes, tours;
    long memoire = 0;
    std::vector<int> toursParLecture;
};

// One run: a fresh start, the window's first opening at the cover (closed),
// then the window open for a reading to the back cover, closed and opened
// again after turns 3, 6, 9 and 12. limite: the turns given to a program
// that does not end by itself.
bool unEnseignant(Ecran& e, const std::vector<std::string>& programme, Enseignant& mesures, int limite) {
    pid_t pid;
    const Window livre = ouvrir(e, pid, programme);
    if (!livre) return false;
    Window fenetre = ouvrirEnseignant(e, livre, mesures.premiere);
    if (fenetre) fermerEnseignant(e, fenetre);
    if (fenetre) fenetre = ouvrirEnseignant(e, livre, mesures.suivantes);
    int tours = 0;
    bool fini = false;
    while (fenetre && !fini) {
        mesures.memoire = std::max(mesures.memoire, memoireMax(pid));
        if (tours >= limite) break;
        const double t = clicMesure(e, livre, tours == 0 ? 774 : 775, tours == 0 ? 552 : 555);
        // The back cover shows a while, then the book ends.
        for (int i = 0; t < 0 && i < 50 && !(fini = termine(pid, mesures.memoire)); ++i) e.Lire(100);
        if (fini) break;
        if (t < 0) {
            std::fprintf(stderr, "the program neither turned nor ended\n");
            fenetre = 0;
            break;
        }
        mesures.tours.Ajouter(t);
        ++tours;
        attendreRepos(e, pid, false);
        if ((fini = termine(pid, mesures.memoire))) break;
        if (tours % 3 == 0 && tours <= 12) {
            fermerEnseignant(e, fenetre);
            fenetre = ouvrirEnseignant(e, livre, mesures.suivantes);
        }
    }
    if (fenetre) mesures.toursParLecture.push_back(tours);
    if (!fini) {
        mesures.memoire = std::max(mesures.memoire, memoireMax(pid));
        arreter(e, pid);
    } else {
        e.Attendre(100, 500);
        e.principales.clear();
    }
    return fenetre != 0;
}

int enseignant(int n, const std::vector<std::vector<std::string>>& programmes) {
    Ecran e;
    std::vector<Enseignant> mesures(programmes.size());
    int derniere = 0;  // turns of the last book's reading
    for (int i = 0; i < n; ++i)
        for (std::size_t k = 0; k < programmes.size(); ++k) {
            const bool nue =
                std::find(programmes[k].begin(), programmes[k].end(), "--enseignant") != programmes[k].end();
            if (!unEnseignant(e, programmes[k], mesures[k], nue ? derniere : 500)) return 1;
            if (!nue) derniere = mesures[k].toursParLecture.back();
        }
    const std::vector<std::string> nom = noms(programmes);
    for (std::size_t k = 0; k < programmes.size(); ++k) {
        const Enseignant& m = mesures[k];
        m.premiere.Ecrire(("teacher window, first opening after start-up, " + nom[k]).c_str(), 30);
        m.suivantes.Ecrire(("teacher window, later openings, " + nom[k]).c_str(), 30);
        m.tours.Ecrire(("turn with the teacher window open, " + nom[k]).c_str());
        std::string parLecture;
        for (int t : m.toursParLecture) parLecture.append(" ").append(std::to_string(t));
        std::printf("turns to the back cover with the teacher window open%s; peak memory %ld kB, %s\n",
                    parLecture.c_str(), m.memoire, nom[k].c_str());
    }
    return 0;
}

// How many times the interface thread (the process's first) has slept of its
// own; -1 once the process is gone.
long sommeilsInterface(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/status");
    std::string ligne;
    while (std::getline(f, ligne))
        if (ligne.rfind("voluntary_ctxt_switches:", 0) == 0) return std::atol(ligne.c_str() + 24);
    return -1;
}

// Whether the interface thread waits in its event loop for the next event
// (blocked in poll), rather than in a wait of its own or for another thread
// (a device being closed); true when that cannot be read.
bool attendEvenement(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/syscall");
    long numero = -1;
    if (!(f >> numero)) return true;
#ifdef SYS_poll
    if (numero == SYS_poll) return true;
#endif
    return numero == SYS_ppoll;
}

// Waits until the screen has been still for 250 ms and the interface thread
// at rest (at most 4 sleeps in each of two 100 ms spans, at whose ends it
// waits in its event loop): no cue playing, no wait under way. When a cue is awaited, waits first for the thread to be
// seen busy (at most 3 s: a click that speaks nothing). True when the thread
// was seen busy.
bool attendreRepos(Ecran& e, pid_t pid, bool cueAttendue) {
    const auto debut = Horloge::now();
    bool occupe = false;
    int calmes = 0;
    long avant = sommeilsInterface(pid);
    for (;;) {
        e.Lire(100);
        const long apres = sommeilsInterface(pid);
        if (apres < 0 || avant < 0) return occupe;
        if (apres - avant > 4 || !attendEvenement(pid)) {
            occupe = true;
            calmes = 0;
        } else {
            ++calmes;
        }
        avant = apres;
        const double ecoule = ms(Horloge::now() - debut);
        if (ecoule > 20000) return occupe;  // longer than the longest cue
        if (cueAttendue && !occupe && ecoule < 3000) continue;
        const bool immobile = ms(Horloge::now() - e.derniereDamage) >= 250;
        if (calmes >= 2 && immobile) return occupe;
    }
}

// True once the process has ended by itself (it is then reaped, its peak
// resident size read from its usage).
bool termine(pid_t pid, long& memoire) {
    int etat = 0;
    rusage usage{};
    if (wait4(pid, &etat, WNOHANG, &usage) != pid) return false;
    memoire = std::max(memoire, usage.ru_maxrss);
    return true;
}

struct Lecture {
    Serie tours;
    long memoire = 0;
    int cues = 0;
    std::vector<int> toursParLecture;
};

// Where the page shown speaks when clicked: the cover's chick, the title
// page's title, then the right page's number.
void parler(Ecran& e, Window w, int page) {
    const int x = page == 0 ? 614 : page == 1 ? 600 : 606;
    const int y = page == 0 ? 315 : page == 1 ? 300 : 530;
    e.Cliquer(w, x, y);
    e.Attendre(60, 200);
    e.Appuyer();
}

// One reading of the book to its back cover; the number of turns it took,
// or -1.
int lireLivre(Ecran& e, const std::vector<std::string>& livre, Lecture& mesures) {
    pid_t pid;
    const Window w = ouvrir(e, pid, livre);
    if (!w) return -1;
    int tours = 0;
    // The back cover speaks nothing; the book shows it a while and ends
    // (tourner.cpp): that end is the end of the reading.
    for (;;) {
        parler(e, w, tours);
        const bool cue = attendreRepos(e, pid, true);
        if (termine(pid, mesures.memoire)) break;
        if (cue) ++mesures.cues;
        mesures.memoire = std::max(mesures.memoire, memoireMax(pid));
        const double t = clicMesure(e, w, tours == 0 ? 774 : 775, tours == 0 ? 552 : 555);
        bool fini = false;
        for (int i = 0; t < 0 && i < 50 && !(fini = termine(pid, mesures.memoire)); ++i) e.Lire(100);
        if (fini) break;
        if (t < 0 || tours >= 200) {
            std::fprintf(stderr, "the book neither turned nor ended\n");
            arreter(e, pid);
            return -1;
        }
        mesures.tours.Ajouter(t);
        ++tours;
        attendreRepos(e, pid, false);
    }
    e.Attendre(100, 500);
    e.principales.clear();
    return tours;
}

// The other program given as many clicks on the right corner.
bool lireAutre(Ecran& e, const std::vector<std::string>& programme, int tours, Lecture& mesures) {
    pid_t pid;
    const Window w = ouvrir(e, pid, programme);
    if (!w) return false;
    // The yardstick decodes its second picture a second after its start.
    e.Lire(500);
    for (int t = 0; t < tours; ++t) {
        mesures.tours.Ajouter(clicMesure(e, w, t == 0 ? 774 : 775, t == 0 ? 552 : 555));
        if (attendreRepos(e, pid, false)) ++mesures.cues;
    }
    mesures.toursParLecture.push_back(tours);
    mesures.memoire = std::max(mesures.memoire, memoireMax(pid));
    arreter(e, pid);
    return true;
}

int lecture(int n, const std::vector<std::string>& livre, const std::vector<std::string>& autre) {
    Ecran e;
    Lecture a, b;
    for (int i = 0; i < n; ++i) {
        const int tours = lireLivre(e, livre, a);
        if (tours < 0) return 1;
        a.toursParLecture.push_back(tours);
        if (!lireAutre(e, autre, tours, b)) return 1;
    }
    const std::vector<std::string> nom = noms({livre, autre});
    for (const auto& [mesures, k] : {std::pair{&a, 0}, std::pair{&b, 1}}) {
        mesures->tours.Ecrire(("turn, reading with its cues, " + nom[k]).c_str());
        std::string parLecture;
        for (int t : mesures->toursParLecture) parLecture.append(" ").append(std::to_string(t));
        std::printf("turns per reading%s; cues heard %d; peak memory %ld kB, %s\n", parLecture.c_str(), mesures->cues,
                    mesures->memoire, nom[k].c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: %s demarrage N[:MAX] PROGRAM-A [ARGS] -- PROGRAM-B [ARGS]\n"
                     "       %s tours N PROGRAM-A [ARGS] [-- PROGRAM-B [ARGS]]\n"
                     "       %s ouverture N PROGRAM-A [ARGS] [-- PROGRAM-B [ARGS]]...\n"
                     "       %s enseignant N PROGRAM-A [ARGS] [-- PROGRAM-B [ARGS]]...\n"
                     "       %s lecture N BOOK [ARGS] -- PROGRAM-B [ARGS]\n",
                     argv[0], argv[0], argv[0], argv[0], argv[0]);
        return 2;
    }
    signal(SIGPIPE, SIG_IGN);
    const std::string mode = argv[1];
    const int n = std::atoi(argv[2]);
    const char* deuxPoints = std::strchr(argv[2], ':');
    const int plafond = deuxPoints ? std::max(n, std::atoi(deuxPoints + 1)) : n;
    // The programs, between the "--".
    std::vector<std::vector<std::string>> programmes(1);
    for (char** a = argv + 3; a < argv + argc; ++a) {
        if (std::strcmp(*a, "--") == 0)
            programmes.emplace_back();
        else
            programmes.back().emplace_back(*a);
    }
    for (const auto& programme : programmes)
        if (programme.empty()) return 2;
    const std::size_t combien = programmes.size();
    Coureurs coureurs;
    int resultat = 2;
    if (mode == "demarrage" && combien == 2)
        resultat = demarrage(n, plafond, programmes[0], programmes[1]);
    else if (mode == "tours" && combien <= 2)
        resultat = tours(n, programmes);
    else if (mode == "ouverture")
        resultat = ouverture(n, programmes);
    else if (mode == "enseignant")
        resultat = enseignant(n, programmes);
    else if (mode == "lecture" && combien == 2)
        resultat = lecture(n, programmes[0], programmes[1]);
    if (resultat != 2) coureurs.Ecrire();
    return resultat;
}
