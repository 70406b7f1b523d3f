// The plug-in's Win32 side that does not depend on the edition it is built for: the load
// notification keeping moduleInstance, MQInit, and binding the host's functions from its module.
// The tests link it too, to bind either edition's list from a stand-in host.
#include <windows.h>

#include "plugin/plugin.h"

HostFunctions hostFunctions;
int hostFunctionsBound = 0;

namespace {

// Looks `name` up in `module` and stores it in `slot` as the slot's own type: the one place where
// a host function's address becomes a callable pointer. Returns 0 when the module lacks it.
template <typename Proc>
int BindName(HMODULE module, const char* name, Proc* slot) {
  FARPROC proc = GetProcAddress(module, name);
  if (!proc) return 0;
  // Through HostProc, the generic function pointer type, as the address carries no signature.
  *slot = reinterpret_cast<Proc>(reinterpret_cast<HostProc>(proc));
  return 1;
}

}  // namespace

int BindHostFunctions(const char* hostModulePath, Edition edition) {
  hostFunctionsBound = 0;
  HMODULE module = LoadLibraryA(hostModulePath);
  if (!module) return 0;
  const bool english = edition == Edition::English;
#define PELMORA_BIND_HOST_FUNCTION(name, editions, use)                                         \
  if ((english || kJapaneseBinds##editions) && !BindName(module, #name, &hostFunctions.name)) { \
    FreeLibrary(module);                                                                        \
    return 0;                                                                                   \
  }
  PELMORA_HOST_FUNCTION_LIST(PELMORA_BIND_HOST_FUNCTION)
#undef PELMORA_BIND_HOST_FUNCTION
  FreeLibrary(module);
  hostFunctionsBound = 1;
  return 1;
}

void* moduleInstance = nullptr;

// The loader's notification: the handle is the same at every call, so storing it at each one
// keeps it right whichever comes first.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  (void)reason;
  (void)reserved;
  moduleInstance = instance;
  return TRUE;
}

int32_t InitPlugIn(const char* hostModulePath, Edition edition) {
  if (!hostModulePath) return 0;
  return BindHostFunctions(hostModulePath, edition);
}
