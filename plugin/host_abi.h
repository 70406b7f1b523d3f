// The plug-in boundary as both sides see it: the host's handles, its vertex and calling
// convention, the table of host functions the plug-in binds by name, and the seven exports the
// host finds in the plug-in. The plug-in's callers of the host and the stand-in host that plays
// the host both read this header.
#pragma once

#include <cstdint>

#include "editions/host_function_list.h"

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

// What a bound name that the plug-in never calls is kept as.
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

// One pointer per name of the binding list, in list order: a called name has its own signature
// (name##Proc above), the others are HostProc slots. A Japanese build leaves the EnglishOnly
// ones null.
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

// The seven exports: plain C functions, 32-bit integer arguments and results on both
// architectures, pointers and handles pointer-sized. Each forwards to a plain
// function of plugin/plugin.h with the build's edition; both editions export these names and
// nothing else.
extern "C" {
uint32_t MQ_HOST_CALL MQCheckVersion(uint32_t hostVersion);
int32_t MQ_HOST_CALL MQInit(const char* hostModulePath);
void MQ_HOST_CALL MQGetPlugInID(uint32_t* productId, uint32_t* plugInId);
const char* MQ_HOST_CALL MQGetPlugInName();
int32_t MQ_HOST_CALL MQGetPlugInType();
const char* MQ_HOST_CALL MQEnumString(int32_t index);
int32_t MQ_HOST_CALL MQCreate(int32_t index, MQDocument document);
}
