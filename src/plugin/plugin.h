// The plug-in library: the plain functions behind the seven exports, the host functions it binds,
// and the create command that inserts the dialog's spiral into the host's document. This folder
// stands on all the others and assembles them: the dialog, the generator and the edition tables.
// Beside this header:
//   src/plugin/host_abi.h   the boundary both sides see: handles, signatures, the seven exports;
//   src/plugin/pelmora.def  the exports' names in the DLL;
//   src/plugin/version.rc   the version resource, in the edition's language.
#pragma once

#include <cstdint>

#include "duredu/duredu.h"
#include "editions/editions.h"
#include "editions/host_function_list.h"
#include "plugin/host_abi.h"

// What a bound name that the plug-in never calls is kept as.
typedef void(MQ_HOST_CALL* HostProc)();

// One pointer per name of the binding list, in list order: a called name has its own signature
// (name##Proc, src/plugin/host_abi.h), the others are HostProc slots. A Japanese build leaves the
// EnglishOnly ones null.
#define PELMORA_HOST_SLOT_Called(name) name##Proc name;
#define PELMORA_HOST_SLOT_Bound(name) HostProc name;
#define PELMORA_HOST_SLOT(name, editions, use) PELMORA_HOST_SLOT_##use(name)
struct HostFunctions {
  PELMORA_HOST_FUNCTION_LIST(PELMORA_HOST_SLOT)
};
#undef PELMORA_HOST_SLOT
#undef PELMORA_HOST_SLOT_Called
#undef PELMORA_HOST_SLOT_Bound

// The host functions bound by the plug-in's last MQInit, and whether that binding succeeded (1)
// or not (0). The create command calls through hostFunctions only when hostFunctionsBound is 1.
extern HostFunctions hostFunctions;
extern int hostFunctionsBound;

// The plug-in module's own instance (an HINSTANCE), which its load notification stores: the
// module whose resources hold dialog template 101 and bitmap 1030.
extern void* moduleInstance;

// MQCheckVersion: the edition's interface version when `hostVersion`, compared as an unsigned
// number, is at least the edition's least host version; 0 for an older host.
uint32_t AnswerHostVersion(uint32_t hostVersion, const EditionTable& edition);

// MQInit: binds the edition's host functions from `hostModulePath` (BindHostFunctions) and
// returns its result; 0 for a null path. Until it has returned 1, MQCreate refuses to run.
int32_t InitPlugIn(const char* hostModulePath, Edition edition);

// Binds the binding list of `edition` from the host module at `hostModulePath` into
// hostFunctions: loads it with LoadLibraryA and looks each name up in list order. Returns 1 when
// every name was found, 0 when the module does not load or at the first name it lacks; later
// names are then not looked up. The module is released either way: a host that runs keeps its
// own module loaded, so the pointers stay good. Sets hostFunctionsBound to the result.
int BindHostFunctions(const char* hostModulePath, Edition edition);

// MQGetPlugInID: writes kPlugInProductId through `productId` and kPlugInId through `plugInId`,
// the same pair in both editions; a null pointer is skipped.
void WritePlugInId(uint32_t* productId, uint32_t* plugInId);

// MQGetPlugInName: the edition's plug-in name, the same static string on every call.
const char* PlugInNameOf(const EditionTable& edition);

// MQGetPlugInType: kPlugInType, a create plug-in.
int32_t PlugInType();

// MQEnumString: the edition's menu text for index 0, the one command; null for every other
// index, negative ones included, which ends the host's list.
const char* MenuTextOf(int32_t index, const EditionTable& edition);

// MQCreate: 0 at once, with no dialog and no host call, for an index other than 0 or before a
// successful MQInit; otherwise RunCreateCommand's result. Nothing in it throws: the plug-in is
// built without C++ exceptions, and a failed allocation is a refused set.
int32_t CreateFromMenu(int32_t index, MQDocument document);

// The create command: runs the parameter dialog and inserts the spiral its OK generated into
// `document`. Returns 1 when it added an object, else 0.
//   Alone     one at a time in the process: while one runs (a second MQCreate from inside its
//             dialog, or from another thread), another returns 0 at once, with no dialog and no
//             host call, and leaves the first one's parameters and polyline as they are.
//   Dialog    asks the host for its main window (MQ_GetWindowHandle) on every run, then runs
//             dialog template 101 of moduleInstance modally, owned by that window, with
//             ParameterDialogProc.
//   OK        only an OK that this command's dialog accepted (okAccepted, with the result 1) adds
//             anything: then it inserts the spiral that OK generated whole (dureduPolyline) with
//             InsertDureduObject and returns its result.
//   Else      every other path returns 0 with no further host call and the document as it was,
//             whatever the dialog returned: Cancel, the close box, a dialog that fails to open,
//             and a WM_QUIT (see okAccepted, src/dialog/dialog.h).
//   Polyline  released on every path, so nothing of it stays allocated between commands.
int32_t RunCreateCommand(MQDocument document);

// Puts `polyline` into `document` as one new object through the bound host functions
// (hostFunctions): every point as a vertex, then every segment as a two-point face, then the
// object into the document as its last object, made current. Returns 1 when the object was added,
// 0 when the host created no object, in which case nothing else is called.
int InsertDureduObject(MQDocument document, const DureduPolyline& polyline);
