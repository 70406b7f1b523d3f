// The facts of one parameter dialog test program (dialog_program.h), from the definitions its row
// gives it: the edition of the dialog it links (PELMORA_EDITION_*), its DLL's name and its
// manifest's common controls.
#include "tests/windows/dialog_program.h"

#include "editions/build_edition.h"

const Edition kProgramEdition = kBuildEdition;
const char kProgramPluginDll[] = PELMORA_PLUGIN_DLL;
const int kProgramCommonControls = PELMORA_COMMON_CONTROLS;
