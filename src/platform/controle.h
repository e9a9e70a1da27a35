// The base of every control of the window toolkit: font, picture, and the
// control itself with its mouse input, stacking and freeing.
//
// Free hides and detaches a control at once and deletes it when control
// returns to the event loop, so freeing a control inside its own handler is
// safe. Every reference to it (Ref) then reads as empty.
#pragma once

#include "images.h"
#include "references.h"
#include "types.h"

#include <QFont>
#include <QImage>
#include <QWidget>

class TForm;
class QKeyEvent;

// ---- Font -------------------------------------------------------------------
class TFont {
public:
    int Size() const;  // points
    int Height() const { return -pixels_; }
    TColor Color() const { return couleur_; }

    void SetName(const QString& nom);
    void SetSize(int points);     // points at 96 dpi: 16 pt = 21 px
    void SetHeight(int hauteur);  // negative: character height in pixels
    void SetColor(TColor couleur);
    void SetBold(bool gras);
    void Assign(const TFont& autre);

    QFont VersQFont() const;

    std::function<void()> OnChange;

private:
    void Changer();
    QString nom_ = QStringLiteral("MS Sans Serif");
    int pixels_ = 11;
    TColor couleur_ = clWindowText;
    bool gras_ = false;
};

// ---- Picture ------------------------------------------------------------------
class TPicture {
public:
    // Loads a picture file, the reader chosen by its extension. Throws on
    // failure and then keeps the picture it had.
    void LoadFromFile(const QString& chemin);
    // The same, decoding no more of the picture than its showing needs.
    void LoadFromFile(const QString& chemin, const Affichage& affichage);
    void Assign(const QImage& image, bool bitmap = false);
    // The picture; one whose decoding waits is decoded now (and throws as
    // LoadFromFile would).
    const QImage& Graphic() const;
    bool Empty() const { return Graphic().isNull(); }
    bool EstBitmap() const { return bitmap_; }
    int Width() const { return Graphic().width(); }
    int Height() const { return Graphic().height(); }

    // Set by a control that is hidden: a picture it loads is not decoded
    // until it is first needed (the control shown, or the picture asked
    // for). The file and its header are checked at the load all the same,
    // so a missing or foreign file fails there as it always did; only damage
    // past the header is found when the picture is decoded.
    std::function<bool()> Differer;
    // Decodes a picture that waits; does nothing otherwise. Throws as
    // LoadFromFile would, and then keeps the picture it had.
    void Decoder() const;
    bool EnAttente() const { return attente_.has_value(); }
    // Set by ChargeImage under SiEchec::Continuer: a picture that waited and
    // fails when its control is shown is reported, and the showing goes on
    // (chargeimage.h).
    bool ContinuerSiEchec = false;
    // The picture as decoded so far, never decoding: for painting and for
    // the events Qt sends, which no exception may cross.
    const QImage& Decodee() const { return image_; }

    std::function<void()> OnChange;

private:
    struct Attente {
        QString chemin;  // full path
        Affichage affichage;
    };
    void Prendre(QImage image, const QString& complet) const;
    mutable QImage image_;
    mutable bool bitmap_ = false;
    mutable std::optional<Attente> attente_;
};

// ---- Control ------------------------------------------------------------------
class TControl : public QWidget {
public:
    // The owner frees the control when it is destroyed; the parent shows it.
    explicit TControl(QWidget* AOwner);
    ~TControl() override;

    virtual bool Fenetree() const { return false; }  // windowed control

    void SetParent(QWidget* parent);
    QWidget* Parent() const { return parent_; }

    // Places in the client area of the parent (below a window's menu bar).
    int Left() const { return x(); }
    int Top() const { return y() - DecalageClient(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int v) { SetBounds(v, Top(), width(), height()); }
    void SetTop(int v) { SetBounds(x(), v, width(), height()); }
    void SetWidth(int v) { SetBounds(x(), Top(), v, height()); }
    void SetHeight(int v) { SetBounds(x(), Top(), width(), v); }
    virtual void SetBounds(int gauche, int haut, int largeur, int hauteur);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return actif_; }
    void SetEnabled(bool actif);
    void SetCursor(TCursor curseur);

    void BringToFront();
    void Free();
    // Reads as freed from now on, with every control inside it; the deletion
    // is someone else's (Free, or the window that is freed).
    void MarquerLibere();
    bool Freed() const { return libere_; }

    TFont& Font() { return police_; }

    TColor Color() const { return couleur_; }
    void SetColor(TColor couleur);

    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
    TDragMode DragMode = dmManual;
    // Controls that set one choice among them share a group (NouveauGroupeChoix),
    // 0 for none: a tap on one of them held during a handler replaces the tap
    // on another held before it, so that the last one stands (attentes.h).
    int GroupeChoix = 0;
    // A digit of a keypad: its taps compose a number, so each one counts,
    // held or not, however often it comes (a double-click is two taps).
    bool Compose = false;

    // Runs the click as a left click on the control would.
    void Click();
    // The left button went down on it and has not come up for it yet.
    bool Enfonce() const { return presse_; }
    // Its press ends without a click, and the control is drawn up again.
    void AnnulerPression();
    // The control is being dragged.
    bool EnGlissement() const;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    virtual void PoliceChangee() { update(); }
    // Whether the control draws itself otherwise under the pointer or held
    // down (a button's relief): only such a control is painted again as the
    // pointer enters, leaves, presses or releases it. A page's pictures are
    // not painted again, and a click on them goes to its handler at once.
    virtual bool DessineEtat() const { return false; }
    // Called when the control is shown by SetVisible(true), after it shows.
    virtual void Montre() {}
    void Empiler();              // place in the stacking order of its kind
    int DecalageClient() const;  // the menu bar of a parent window

    TFont police_;
    TColor couleur_ = clBtnFace;
    bool presse_ = false;          // left button went down on this control
    bool pressionDouble_ = false;  // ... as the second press of a double-click
    bool survole_ = false;

private:
    QWidget* parent_ = nullptr;
    bool visible_ = true;
    bool actif_ = true;
    bool libere_ = false;
    bool policeParent_ = true;
    TCursor curseur_ = crDefault;
    friend class TFont;
};

// The character of a key press as a key-press event gives it (Backspace 8,
// Enter 13, Escape 27, else the typed text); null when the key types none.
QChar CaractereDeTouche(const QKeyEvent* e);

// A group of one choice that no control has yet.
int NouveauGroupeChoix();

// Frees a control or a window the safe way (hide now, delete later).
void Liberer(QObject* objet);

QCursor VersQCursor(TCursor curseur);
