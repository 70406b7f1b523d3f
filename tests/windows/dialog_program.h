// What one parameter dialog test program is made for, its row of parameter_dialog_programs.txt:
// dialog_program.cpp, the one file compiled for each program, defines these, so that the tests
// and their support are compiled once for all the programs of a tree and read them at run time.
#pragma once

#include "editions/editions.h"

// The edition whose dialog the program links and whose DLL's template it reads.
extern const Edition kProgramEdition;
// That edition's DLL in the tree's bin folder: PelmoraEnglish.dll or PelmoraJapanese.dll.
extern const char kProgramPluginDll[];
// The common controls its manifest asks for: 6, as a modeller's does, or 0 for no manifest, so
// that the window system's own controls make the dialog.
extern const int kProgramCommonControls;
