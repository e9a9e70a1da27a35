// The controls of the window toolkit, built on Qt widgets.
//
// Graphic controls (TImage, TLabel, TSpeedButton) stack among themselves in
// creation order, later on top; windowed controls (TFrame, TPanel, TBitBtn)
// always lie above every graphic control of the same parent. A click goes to
// the uppermost visible control under the mouse, transparent pixels included;
// a mouse-up goes to the control that had the mouse-down, in its coordinates.
//
// Free hides and detaches a control at once and deletes it when control
// returns to the event loop, so freeing a control inside its own handler is
// safe. Every reference to it (Ref) then reads as empty.
#pragma once

#include "references.h"
#include "types.h"

#include <QFont>
#include <QImage>
#include <QWidget>

class TForm;

// ---- Font -------------------------------------------------------------------
class TFont {
public:
    const QString& Name() const { return nom_; }
    int Size() const;  // points
    int Height() const { return -pixels_; }
    TColor Color() const { return couleur_; }
    bool Bold() const { return gras_; }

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
    void Assign(const QImage& image, bool bitmap = false);
    const QImage& Graphic() const { return image_; }
    bool Empty() const { return image_.isNull(); }
    bool EstBitmap() const { return bitmap_; }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }

    std::function<void()> OnChange;

private:
    QImage image_;
    bool bitmap_ = false;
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

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int v) { SetBounds(v, y(), width(), height()); }
    void SetTop(int v) { SetBounds(x(), v, width(), height()); }
    void SetWidth(int v) { SetBounds(x(), y(), v, height()); }
    void SetHeight(int v) { SetBounds(x(), y(), width(), v); }
    virtual void SetBounds(int gauche, int haut, int largeur, int hauteur);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return actif_; }
    void SetEnabled(bool actif);
    TCursor Cursor() const { return curseur_; }
    void SetCursor(TCursor curseur);

    void BringToFront();
    void Free();
    bool Freed() const { return libere_; }

    TFont& Font() { return police_; }
    bool ParentFont() const { return policeParent_; }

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

    // Runs the click as a left click on the control would.
    void Click();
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
    void Empiler();  // place in the stacking order of its kind

    TFont police_;
    TColor couleur_ = clBtnFace;
    bool presse_ = false;  // left button went down on this control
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

// ---- Graphic controls -------------------------------------------------------
class TImage : public TControl {
public:
    explicit TImage(QWidget* AOwner);
    TPicture* Picture() { return &image_; }
    bool Stretch() const { return etire_; }
    void SetStretch(bool v);
    bool Proportional() const { return proportionnel_; }
    void SetProportional(bool v);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TPicture image_;
    QImage masque_;  // bitmap with its transparent colour cut out
    bool etire_ = false;
    bool proportionnel_ = false;
    bool transparent_ = false;
};

class TLabel : public TControl {
public:
    explicit TLabel(QWidget* AOwner);
    const QString& Caption() const { return titre_; }
    void SetCaption(const QString& titre);
    bool AutoSize() const { return autoTaille_; }
    void SetAutoSize(bool v);
    bool WordWrap() const { return retour_; }
    void SetWordWrap(bool v);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);

protected:
    void paintEvent(QPaintEvent*) override;
    void PoliceChangee() override;

private:
    void Ajuster();
    QString titre_;
    bool autoTaille_ = true;
    bool retour_ = false;
    bool transparent_ = false;
};

class TSpeedButton : public TControl {
public:
    explicit TSpeedButton(QWidget* AOwner);
    const QString& Caption() const { return titre_; }
    void SetCaption(const QString& titre);
    TPicture* Glyph() { return &glyphe_; }
    bool Flat() const { return plat_; }
    void SetFlat(bool v);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage glyphe_transparent_;
    TPicture glyphe_;
    QString titre_;
    bool plat_ = false;
    bool transparent_ = true;
};

// ---- Windowed controls --------------------------------------------------------
class TWinControl : public TControl {
public:
    explicit TWinControl(QWidget* AOwner);
    bool Fenetree() const override { return true; }
};

class TFrame : public TWinControl {
public:
    explicit TFrame(QWidget* AOwner);
    bool HorzScrollBarVisible = true;
    bool VertScrollBarVisible = true;

protected:
    void paintEvent(QPaintEvent*) override;
};

class TPanel : public TWinControl {
public:
    explicit TPanel(QWidget* AOwner);
    const QString& Caption() const { return titre_; }
    void SetCaption(const QString& titre);
    TBevelCut BevelInner = bvNone;
    TBevelCut BevelOuter = bvRaised;
    TBorderStyle BorderStyle = bsNone;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString titre_;
};

class TBitBtn : public TWinControl {
public:
    explicit TBitBtn(QWidget* AOwner);
    const QString& Caption() const { return titre_; }
    void SetCaption(const QString& titre);
    TPicture* Glyph() { return &glyphe_; }
    int Margin = -1;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TPicture glyphe_;
    QString titre_;
};

// ---- Component list -------------------------------------------------------------
// Holds components; with OwnsObjects, an object removed from the list, or
// left in it when the list is destroyed, is freed.
class TComponentList {
public:
    explicit TComponentList(bool possede = true) : possede_(possede) {}
    ~TComponentList();
    TComponentList(const TComponentList&) = delete;
    TComponentList& operator=(const TComponentList&) = delete;

    bool OwnsObjects() const { return possede_; }
    int Add(QObject* objet);
    // Removes the object and, with OwnsObjects, frees it; returns its former
    // index, or -1 (nothing happens) when it is not in the list.
    int Remove(QObject* objet);
    int IndexOf(QObject* objet) const;
    int Count() const { return static_cast<int>(objets_.size()); }
    QObject* Items(int i) const { return objets_.at(static_cast<std::size_t>(i)).data(); }

private:
    bool possede_;
    std::vector<QPointer<QObject>> objets_;
};

// Frees a control or a window the safe way (hide now, delete later).
void Liberer(QObject* objet);

QCursor VersQCursor(TCursor curseur);
