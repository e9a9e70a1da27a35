/*
 * Holds one X display connection, opened by Ouvrir and shared by every function here until Fermer
 * closes it. Each input function either fakes events through XTEST or sends a client message, then
 * waits with XSync so the server has handled the request before the call returns. Ouvrir must
 * succeed first, since the other functions hand the connection straight to Xlib. Points given in
 * widget coordinates are mapped to screen coordinates before any pointer event.
 */
#include "xreel.h"

#include <QWidget>

#include <cstdlib>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace xreel {

namespace {

// The shared connection: null until Ouvrir succeeds, and null again after Fermer.
Display* ecran = nullptr;

void Envoyer() {
    // Returns once the server has processed every request sent so far; False keeps queued events,
    // so input is delivered before the test inspects the program.
    XSync(ecran, False);
}

}  // namespace

bool Ouvrir() {
    // A second call reuses the connection already open.
    if (ecran) return true;
    ecran = XOpenDisplay(nullptr);
    if (!ecran) return false;
    int evenement = 0, erreur = 0, majeure = 0, mineure = 0;
    // Without XTEST the connection is closed again, leaving ecran null.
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
    // Screen -1 means the screen the pointer is on; g is already in screen coordinates.
    XTestFakeMotionEvent(ecran, -1, g.x(), g.y(), CurrentTime);
    Envoyer();
}

void Cliquer(const QWidget* w, QPoint p) {
    Aller(w, p);
    // Press and release are queued back to back, and one sync flushes both.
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
    // The same message a window manager sends for a window's close box.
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

void Roulette(const QWidget* w, QPoint p, int crans) {
    Aller(w, p);
    // Buttons 4 and 5 are the wheel's up and down; crans 3 sends three press-release pairs of
    // button 5, and crans 0 sends none.
    const unsigned bouton = crans > 0 ? 5 : 4;
    for (int i = 0; i < std::abs(crans); ++i) {
        XTestFakeButtonEvent(ecran, bouton, True, CurrentTime);
        XTestFakeButtonEvent(ecran, bouton, False, CurrentTime);
    }
    Envoyer();
}

void Decouvrir(const QWidget* fenetre) {
    // Width and height 0 cover the whole window; True makes the server send Expose events.
    XClearArea(ecran, static_cast<Window>(fenetre->winId()), 0, 0, 0, 0, True);
    Envoyer();
}

unsigned long AtomeMarque() {
    return XInternAtom(ecran, "XREEL_MARQUE", False);
}

void Marquer(const QWidget* fenetre, long numero) {
    const Window w = static_cast<Window>(fenetre->winId());
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = AtomeMarque();
    e.xclient.format = 32;
    // The marker's number travels in the first data word.
    e.xclient.data.l[0] = numero;
    XSendEvent(ecran, w, False, NoEventMask, &e);
    Envoyer();
}

QImage Pixels(const QWidget* fenetre) {
    const auto w = static_cast<Window>(fenetre->winId());
    XWindowAttributes attributs{};
    if (!XGetWindowAttributes(ecran, w, &attributs)) return {};
    XImage* x = XGetImage(ecran, w, 0, 0, static_cast<unsigned>(attributs.width),
                          static_cast<unsigned>(attributs.height), AllPlanes, ZPixmap);
    if (!x) return {};
    QImage image(attributs.width, attributs.height, QImage::Format_RGB32);
    for (int y = 0; y < attributs.height; ++y)
        for (int xx = 0; xx < attributs.width; ++xx)
            image.setPixel(xx, y, static_cast<QRgb>(XGetPixel(x, xx, y)) | 0xff000000u);
    XDestroyImage(x);
    return image;
}

void Presser(const QWidget* w, QPoint p) {
    Aller(w, p);
    XTestFakeButtonEvent(ecran, 1, True, CurrentTime);
    Envoyer();
}

void Lacher(const QWidget* w, QPoint p) {
    Aller(w, p);
    XTestFakeButtonEvent(ecran, 1, False, CurrentTime);
    Envoyer();
}

bool PointeurLibre() {
    // The grab succeeds only when no other client holds the pointer, and it is released at once.
    const int resultat = XGrabPointer(ecran, DefaultRootWindow(ecran), False, ButtonPressMask, GrabModeAsync,
                                      GrabModeAsync, None, None, CurrentTime);
    XUngrabPointer(ecran, CurrentTime);
    Envoyer();
    return resultat == GrabSuccess;
}

}  // namespace xreel
