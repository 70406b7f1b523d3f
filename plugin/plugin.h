// The plug-in boundary: the host functions the plug-in binds by name, and the plain functions
// behind the seven exports.
#pragma once

#include <cstdint>

#include "editions/editions.h"

// Host handles are opaque 32-bit values; the plug-in only passes them back to the host.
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
