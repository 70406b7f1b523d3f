// The plug-in library: the plain functions behind the seven exports (declared with the rest of
// the boundary in plugin/host_abi.h). This folder assembles the others: the dialog, the
// generator and the edition tables.
#pragma once

#include <cstdint>

#include "editions/editions.h"
#include "plugin/host_abi.h"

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
// successful MQInit; otherwise RunCreateCommand's result. No C++ exception leaves it: one that
// reaches it gives 0.
int32_t CreateFromMenu(int32_t index, MQDocument document);

// The create command: asks the host for its main window (MQ_GetWindowHandle) on every run, then
// runs dialog template 101 of moduleInstance modally, owned by that window, with
// ParameterDialogProc. Returns 0 with no further host call when the dialog ends with anything
// but 1 (Cancel, the close box, a dialog that fails to open). After OK it inserts the spiral that
// the dialog's OK generated (dureduPolyline) and returns InsertDureduObject's result: 1 when the
// object was added, 0 when the host created no object. The polyline is released on every path,
// so nothing of it stays allocated between commands.
int32_t RunCreateCommand(MQDocument document);
