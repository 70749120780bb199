// The program's start-up, event loop and shutdown on Windows.
#pragma once

#include <exception>
#include <string>

namespace zelvora {

class TAboutBox;

// The About box, created hidden after the main window; valid until the program ends.
extern TAboutBox* AboutBox;

// Sets the title, creates Form1 (its creation runs the start-up), shows it, creates the hidden
// About box, runs the event loop until the main window has closed or the session ended,
// destroys both windows and returns the exit code, 0. `settings_path` is the settings file;
// empty means the one named after the running program.
int RunApplication(std::string settings_path = {});

// The folder of the running program's file becomes the current folder, so that the program
// finds its dictionaries by bare name beside it wherever it was unpacked.
void EnterProgramFolder();

// Shows the "Application Error" box for an error that escaped the start-up sequence.
void ShowLastResortBox(const std::exception& error);

}  // namespace zelvora
