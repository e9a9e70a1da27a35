// The signals a desktop sends a program it ends (a logout, a shutdown, a
// Ctrl+C in a terminal): the copy ends as its close box ends it, so that what
// it leaves behind (its scratch folder) goes with it.
#pragma once

// From now on SIGTERM, SIGHUP and SIGINT end the application's event loop
// (Application->Terminate) instead of the process: the cue playing is cut,
// the running handler ends at its wait, the windows are freed and the program
// returns from main. The signal handler only sets a flag (SignalerFin) and
// writes a byte into a pipe; the event loop reads it. Needs the application.
void TerminerAuxSignaux();
