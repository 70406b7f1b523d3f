// The plug-in boundary: the host functions the plug-in binds by name, and the plain functions
// behind the seven exports.
#pragma once

#include <cstdint>

#include "editions/editions.h"

// Host handles are opaque pointer-sized values (4 bytes in the 32-bit build, 8 in the 64-bit
// one); the plug-in only passes them back to the host.
typedef void* MQWindow;
typedef void* MQDocument;
typedef void* MQObject;

// A vertex as the host takes it.
struct HostPoint {
  float x, y, z;
};

// Host functions are plain C functions with the caller cleaning the stack.
#if defined(_WIN32)
#define MQ_HOST_CALL __cdecl
#else
#define MQ_HOST_CALL
#endif

// What a bound name points at before it is cast to its own signature.
typedef void(MQ_HOST_CALL* HostProc)();

// The signatures of the host functions the create command calls.
typedef MQWindow(MQ_HOST_CALL* MQ_GetWindowHandleProc)();
typedef MQObject(MQ_HOST_CALL* MQ_CreateObjectProc)();
typedef int32_t(MQ_HOST_CALL* MQObj_AddVertexProc)(MQObject object, HostPoint* point);
typedef int32_t(MQ_HOST_CALL* MQObj_AddFaceProc)(MQObject object, int32_t count,
                                                 int32_t* vertexIndices);
typedef int32_t(MQ_HOST_CALL* MQDoc_AddObjectProc)(MQDocument document, MQObject object);
typedef int32_t(MQ_HOST_CALL* MQDoc_GetObjectCountProc)(MQDocument document);
typedef void(MQ_HOST_CALL* MQDoc_SetCurrentObjectIndexProc)(MQDocument document, int32_t index);

// One pointer per name of the binding list; a Japanese build leaves the EnglishOnly ones null.
struct HostFunctions {
#define PELMORA_HOST_SLOT(name, editions, use) HostProc name;
  PELMORA_HOST_FUNCTION_LIST(PELMORA_HOST_SLOT)
#undef PELMORA_HOST_SLOT
};

// The host functions bound by the last BindHostFunctions, and whether that binding succeeded.
extern HostFunctions hostFunctions;
extern int hostFunctionsBound;

// Binds the binding list of `edition` from the host module at `hostModulePath` into
// hostFunctions: loads it with LoadLibraryA and looks each name up in list order. Returns 1 when
// every name was found, 0 when the module does not load or at the first name it lacks; later
// names are then not looked up. The module is released either way: a host that runs keeps its
// own module loaded, so the pointers stay good.
int BindHostFunctions(const char* hostModulePath, Edition edition);

// The library's own module instance handle (an HINSTANCE), where dialog template 101 and the
// preview strip live. DllMain stores it at every notification; nothing else writes it.
extern void* moduleInstance;

// The seven exports the host finds by name: plain C functions, 32-bit integer arguments and
// results on both architectures, pointers and handles pointer-sized.
// Each forwards to the plain function below it with the build's edition; both editions export
// the same seven names and nothing else.
extern "C" {
uint32_t MQ_HOST_CALL MQCheckVersion(uint32_t hostVersion);
int32_t MQ_HOST_CALL MQInit(const char* hostModulePath);
void MQ_HOST_CALL MQGetPlugInID(uint32_t* productId, uint32_t* plugInId);
const char* MQ_HOST_CALL MQGetPlugInName();
int32_t MQ_HOST_CALL MQGetPlugInType();
const char* MQ_HOST_CALL MQEnumString(int32_t index);
int32_t MQ_HOST_CALL MQCreate(int32_t index, MQDocument document);
}

// MQCheckVersion: the edition's interface version when `hostVersion`, compared as an unsigned
// number, is at least the edition's least host version; 0 for an older host.
uint32_t AnswerHostVersion(uint32_t hostVersion, Edition edition);

// MQInit: binds the edition's host functions from `hostModulePath` (BindHostFunctions) and
// returns its result; 0 for a null path. Until it has returned 1, MQCreate refuses to run.
int32_t InitPlugIn(const char* hostModulePath, Edition edition);

// MQGetPlugInID: writes kPlugInProductId through `productId` and kPlugInId through `plugInId`,
// the same pair in both editions; a null pointer is skipped.
void WritePlugInId(uint32_t* productId, uint32_t* plugInId);

// MQGetPlugInName: the edition's plug-in name, the same static string on every call.
const char* PlugInNameOf(Edition edition);

// MQGetPlugInType: kPlugInType, a create plug-in.
int32_t PlugInType();

// MQEnumString: the edition's menu text for index 0, the one command; null for every other
// index, negative ones included, which ends the host's list.
const char* MenuTextOf(int32_t index, Edition edition);

// MQCreate: 0 at once, with no dialog and no host call, for an index other than 0 or before a
// successful MQInit; otherwise RunCreateCommand's result. No C++ exception leaves it: one that
// reaches it gives 0.
int32_t CreateFromMenu(int32_t index, MQDocument document);

// The create command: asks the host for its main window (MQ_GetWindowHandle) on every run, then
// runs dialog template 101 of moduleInstance modally, owned by that window, with
// ParameterDialogProc. Returns 0 with no further host call when the dialog ends with anything
// but 1 (Cancel, the close box, a dialog that fails to open). After OK it generates the spiral
// of dureduParams in the build's edition; a set the generator refuses adds nothing and gives 0.
// Otherwise it inserts the object (InsertDureduObject) and returns its result: 1 when the object
// was added, 0 when the host created no object.
int32_t RunCreateCommand(MQDocument document);
