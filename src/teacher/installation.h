// The teacher library's part in the book: the launchers of the help and
// teacher windows.
#pragma once

// Sets the book's launchers fenetreaide and fenetreenseignant.
void installeenseignant();
