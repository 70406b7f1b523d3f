// The plug-in boundary as both sides see it: the host's handles, its vertex and calling
// convention, the signatures of the host functions the plug-in calls, and the seven exports the
// host finds in the plug-in. The plug-in and the stand-in host that plays the host both read this
// header; the names the plug-in binds are the list of src/editions/host_function_list.h.
#pragma once

#include <cstdint>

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

// The signatures of the host functions the create command calls.
typedef MQWindow(MQ_HOST_CALL* MQ_GetWindowHandleProc)();
typedef MQObject(MQ_HOST_CALL* MQ_CreateObjectProc)();
typedef int32_t(MQ_HOST_CALL* MQObj_AddVertexProc)(MQObject object, HostPoint* point);
typedef int32_t(MQ_HOST_CALL* MQObj_AddFaceProc)(MQObject object, int32_t count,
                                                 int32_t* vertexIndices);
typedef int32_t(MQ_HOST_CALL* MQDoc_AddObjectProc)(MQDocument document, MQObject object);
typedef int32_t(MQ_HOST_CALL* MQDoc_GetObjectCountProc)(MQDocument document);
typedef void(MQ_HOST_CALL* MQDoc_SetCurrentObjectIndexProc)(MQDocument document, int32_t index);

// The seven exports: plain C functions, 32-bit integer arguments and results on both
// architectures, pointers and handles pointer-sized. Both editions export these names and nothing
// else.
extern "C" {
uint32_t MQ_HOST_CALL MQCheckVersion(uint32_t hostVersion);
int32_t MQ_HOST_CALL MQInit(const char* hostModulePath);
void MQ_HOST_CALL MQGetPlugInID(uint32_t* productId, uint32_t* plugInId);
const char* MQ_HOST_CALL MQGetPlugInName();
int32_t MQ_HOST_CALL MQGetPlugInType();
const char* MQ_HOST_CALL MQEnumString(int32_t index);
int32_t MQ_HOST_CALL MQCreate(int32_t index, MQDocument document);
}
