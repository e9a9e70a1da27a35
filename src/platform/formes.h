// Windows. Left, Top, Width and Height are the outer frame; the client area,
// where the controls lie, is the frame less a 3-pixel border all round and a
// 19-pixel caption (Width - 6 by Height - 25: TForm::LargeurCadre and
// TForm::HauteurCadreSansMenu), 19 pixels less high with a main menu.
#pragma once

#include "controle.h"
#include "menus.h"

#include <QEventLoop>
#include <QWidget>

// Deletes every window still alive, the newest first, whatever is open: the
// end of the run frees every window the program made.
void LibererFenetres();

class TForm : public QWidget {
public:
    // The frame around the client area: a border on each side, a caption
    // above it.
    static constexpr int Bord = 3, HauteurTitre = 19;
    static constexpr int LargeurCadre = 2 * Bord;
    static constexpr int HauteurCadreSansMenu = HauteurTitre + 2 * Bord;

    TForm();
    ~TForm() override;

    const QString& Caption() const { return titre_; }
    void SetCaption(const QString& titre);

    int Left() const { return gauche_; }
    int Top() const { return haut_; }
    int Width() const { return largeurClient_ + LargeurCadre; }
    int Height() const { return hauteurClient_ + HauteurCadre(); }
    int ClientWidth() const { return largeurClient_; }
    int ClientHeight() const { return hauteurClient_; }
    void SetLeft(int v);
    void SetTop(int v);
    void SetWidth(int v) { SetClientSize(v - LargeurCadre, hauteurClient_); }
    void SetHeight(int v) { SetClientSize(largeurClient_, v - HauteurCadre()); }
    void SetBounds(int gauche, int haut, int largeur, int hauteur);
    void SetClientSize(int largeur, int hauteur);
    // The window's menu bar, above its client area (which is 19 pixels less
    // high for it); nullptr takes it away.
    void SetMenu(TMainMenu* menu);
    int HauteurMenu() const { return menu_ ? HauteurBarreMenu : 0; }

    TColor Color() const { return couleur_; }
    void SetColor(TColor couleur);
    TFont& Font() { return police_; }
    TBorderStyle BorderStyle() const { return bord_; }
    void SetBorderStyle(TBorderStyle bord);
    bool DoubleBuffered = false;
    void SetIcon(const QImage& icone);
    void SetCursor(TCursor curseur);
    TCursor Cursor() const { return curseur_; }

    bool Visible() const { return isVisible(); }
    void Show();
    void Hide() { hide(); }
    // Shows the window modally: every other window takes no input until it
    // closes; returns the modal result.
    int ShowModal();
    void Close();
    void SetFocus();
    bool Modal() const { return boucleModale_ != nullptr; }
    int ModalResult = mrNone;

    void Free();
    bool Freed() const { return libere_; }
    // Every control of the window reads as freed from now on: no handler of
    // theirs runs again (a window being destroyed calls it first thing).
    void Demonter();

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnActivate;
    TCloseEvent OnClose;
    TKeyPressEvent OnKeyPress;

protected:
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;

private:
    friend class TApplication;
    int HauteurCadre() const { return HauteurCadreSansMenu + HauteurMenu(); }
    void Placer();
    bool FermerAvecAction();  // runs OnClose; true when the window closes

    static constexpr int HauteurBarreMenu = 19;
    QString titre_;
    int gauche_ = 0, haut_ = 0, largeurClient_ = 300, hauteurClient_ = 200;
    QPointer<TMainMenu> menu_;
    QPointer<QMenuBar> barreMenu_;
    TColor couleur_ = clBtnFace;
    TFont police_;
    TBorderStyle bord_ = bsSizeable;
    TCursor curseur_ = crDefault;
    bool libere_ = false;
    bool fermeture_ = false;
    QEventLoop* boucleModale_ = nullptr;
};
