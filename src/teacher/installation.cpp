#include "teacher/installation.h"

#include "book/lanceurs.h"
#include "platform/application.h"
#include "teacher/tform4.h"
#include "teacher/tform8.h"

void installeenseignant() {
    // A new window at every click; each frees itself when it closes.
    lanceurs().fenetreaide = [] {
        Application->CreateForm(Form8);
        if (Form8) Form8->ShowModal();
    };
    lanceurs().fenetreenseignant = [] {
        Application->CreateForm(Form4);
        if (Form4) Form4->Show();
    };
    lanceurs().imagesfenetres = imagesenseignant();
}
