#include "xreel.h"

#include <QWidget>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace xreel {

namespace {

Display* ecran = nullptr;

void Envoyer() {
    XSync(ecran, False);
}

}  // namespace

bool Ouvrir() {
    if (ecran) return true;
    ecran = XOpenDisplay(nullptr);
    if (!ecran) return false;
    int evenement = 0, erreur = 0, majeure = 0, mineure = 0;
    if (!XTestQueryExtension(ecran, &evenement, &erreur, &majeure, &mineure)) {
        Fermer();
        return false;
    }
    return true;
}

void Fermer() {
    if (ecran) XCloseDisplay(ecran);
    ecran = nullptr;
}

void Aller(const QWidget* w, QPoint p) {
    const QPoint g = w->mapToGlobal(p);
    XTestFakeMotionEvent(ecran, -1, g.x(), g.y(), CurrentTime);
    Envoyer();
}

void Cliquer(const QWidget* w, QPoint p) {
    Aller(w, p);
    XTestFakeButtonEvent(ecran, 1, True, CurrentTime);
    XTestFakeButtonEvent(ecran, 1, False, CurrentTime);
    Envoyer();
}

void Taper(const char* touche) {
    const KeyCode code = XKeysymToKeycode(ecran, XStringToKeysym(touche));
    XTestFakeKeyEvent(ecran, code, True, CurrentTime);
    XTestFakeKeyEvent(ecran, code, False, CurrentTime);
    Envoyer();
}

void DemanderFermeture(const QWidget* fenetre) {
    const Window w = static_cast<Window>(fenetre->winId());
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(ecran, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(ecran, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(ecran, w, False, NoEventMask, &e);
    Envoyer();
}

void DonnerFocus(const QWidget* fenetre) {
    XSetInputFocus(ecran, static_cast<Window>(fenetre->winId()), RevertToParent, CurrentTime);
    Envoyer();
}

void Reduire(const QWidget* fenetre) {
    XUnmapWindow(ecran, static_cast<Window>(fenetre->winId()));
    Envoyer();
}

}  // namespace xreel
