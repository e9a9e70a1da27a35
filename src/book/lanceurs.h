// Hooks by which the book opens the windows of the layers above it (counting,
// teacher, help), which the book may not include. Each of those libraries sets
// its hooks at start-up; a hook left empty opens nothing.
#pragma once

#include "platform/images.h"

#include <functional>
#include <vector>

struct Lanceurs {
    std::function<void()> fenetreoeufs;                                           // TForm2, modal
    std::function<void()> fenetrejaune, fenetrebleue, fenetrerouge, fenetretous;  // TForm5, 6, 7, 9
    std::function<void()> fenetreaide;                                            // TForm8, modal
    std::function<void()> fenetreenseignant;                                      // TForm4
    // Pictures of those windows, read ahead with the pages so that a window
    // opens without decoding.
    std::vector<ImageALire> imagesfenetres;
};

Lanceurs& lanceurs();

// Calls a hook when it is set.
inline void lance(const std::function<void()>& lanceur) {
    if (lanceur) lanceur();
}
