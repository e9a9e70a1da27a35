// The scratch folder of this running copy. Schools start one install from a
// shared folder on several machines at once: each copy keeps its files in a
// folder of its own under the data folder's "tmp", locked for as long as the
// copy runs, so that no copy ever touches another's files, and a copy's
// start-up clears only what copies that have stopped left behind.
#pragma once

#include <QString>

// The data path of this copy's folder ("tmp\\copie-a1B2c3"), made on first use
// under the data folder of the moment. When it cannot be made ("tmp" missing
// or not writable), a path under "tmp" that does not exist, so that a save
// there fails with the platform's file error; the next call tries again.
QString DossierCopie();

// Clears what stopped copies left in the scratch folder: the folders of
// copies that no longer run, whatever they hold (hidden temporary files of a
// save cut short included), and the saved nests and hidden temporary files
// that earlier versions of the program left loose in "tmp". The folder of a
// copy still running, here or on another machine, is left untouched; so are
// the scratch folder's other files.
void NettoyerCopiesArretees();

// Deletes this copy's folder with all it holds and lets its lock go. Done at
// the end of the process too.
void FermerDossierCopie();
