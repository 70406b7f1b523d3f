// The stand-in host's exports: every name of the binding list, seven of them working on the
// document, the others recording their call and answering 0. A module built with one name
// defined to another (-DMQObj_GetFaceCount=Lacking_MQObj_GetFaceCount) lacks that export.
#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <type_traits>

#include "editions/host_function_list.h"
#include "plugin/host_abi.h"
#include "standin-host/document.h"

// Plays the modeller's side of the plug-in's calls: a call is logged, its handles are checked, and
// standinDocument is read or changed. An object is born in MQ_CreateObject, filled with vertices
// and faces, and joins the document only through MQDoc_AddObject, after which its index can be
// made current. Handles that match nothing get -1, 0 or no effect. The host function list is
// expanded twice at the end, once for stubs and once for signature checks.
#define STANDIN_EXPORT extern "C" __declspec(dllexport)

namespace {

std::string Formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Formatted(const char* format, ...) {
  char line[256];
  va_list arguments;
  va_start(arguments, format);
  // Cuts the text at 255 characters plus the terminating null, so longer lines must be put
  // together from pieces.
  vsnprintf(line, sizeof line, format, arguments);
  va_end(arguments);
  return line;
}

// The cast checks nothing, so the handle is first looked up among the created objects. That search
// is linear in their number.
StandinObject* ObjectOf(MQObject object) {
  return StandinObjectNumber(object) < 0 ? nullptr : static_cast<StandinObject*>(object);
}

}  // namespace

STANDIN_EXPORT MQWindow MQ_HOST_CALL MQ_GetWindowHandle() {
  LogStandinCall("MQ_GetWindowHandle");
  return GetDesktopWindow();
}

STANDIN_EXPORT MQObject MQ_HOST_CALL MQ_CreateObject() {
  LogStandinCall("MQ_CreateObject");
  if (standinRefusesObjects) return nullptr;
  // Growing a deque at its end leaves existing elements in place, so handles given out earlier
  // stay valid; a vector could move them.
  standinDocument.created.emplace_back();
  return &standinDocument.created.back();
}

STANDIN_EXPORT int32_t MQ_HOST_CALL MQObj_AddVertex(MQObject object, HostPoint* point) {
  StandinObject* target = ObjectOf(object);
  // LogStandinCall tests the switch too, but testing it here also saves the formatting for each
  // vertex.
  if (standinLogsCalls) {
    // Nine significant digits are enough to tell any two floats apart.
    LogStandinCall(Formatted("MQObj_AddVertex %d %.9g %.9g %.9g", StandinObjectNumber(object),
                             point->x, point->y, point->z));
  }
  if (!target) return -1;
  target->vertices.push_back(*point);
  return static_cast<int32_t>(target->vertices.size()) - 1;
}

STANDIN_EXPORT int32_t MQ_HOST_CALL MQObj_AddFace(MQObject object, int32_t count,
                                                  int32_t* vertexIndices) {
  StandinObject* target = ObjectOf(object);
  if (standinLogsCalls) {
    std::string line = Formatted("MQObj_AddFace %d %d", StandinObjectNumber(object), count);
    // Added index by index, so a face with many corners is not cut at Formatted's limit.
    for (int32_t i = 0; i < count; ++i) line += Formatted(" %d", vertexIndices[i]);
    LogStandinCall(line);
  }
  // A negative count would give emplace_back an end before its start; 0 stores an empty face.
  if (!target || count < 0) return -1;
  target->faces.emplace_back(vertexIndices, vertexIndices + count);
  return static_cast<int32_t>(target->faces.size()) - 1;
}

STANDIN_EXPORT int32_t MQ_HOST_CALL MQDoc_AddObject(MQDocument document, MQObject object) {
  LogStandinCall(Formatted("MQDoc_AddObject %s %d", document == &standinDocument ? "doc" : "?",
                           StandinObjectNumber(object)));
  StandinObject* target = ObjectOf(object);
  if (document != &standinDocument || !target) return -1;
  // Stores a pointer into `created`, not a copy, and adding an object twice lists it twice.
  standinDocument.objects.push_back(target);
  return static_cast<int32_t>(standinDocument.objects.size()) - 1;
}

STANDIN_EXPORT int32_t MQ_HOST_CALL MQDoc_GetObjectCount(MQDocument document) {
  LogStandinCall(Formatted("MQDoc_GetObjectCount %s", document == &standinDocument ? "doc" : "?"));
  return document == &standinDocument ? static_cast<int32_t>(standinDocument.objects.size()) : 0;
}

STANDIN_EXPORT void MQ_HOST_CALL MQDoc_SetCurrentObjectIndex(MQDocument document, int32_t index) {
  LogStandinCall(Formatted("MQDoc_SetCurrentObjectIndex %s %d",
                           document == &standinDocument ? "doc" : "?", index));
  // Keeps currentObjectIndex at -1 or a valid position: with two objects, 0 and 1 are taken and 2
  // changes nothing.
  if (document == &standinDocument && index >= 0 &&
      index < static_cast<int32_t>(standinDocument.objects.size())) {
    standinDocument.currentObjectIndex = index;
  }
}

// The names the create command never calls: looked up at binding, logged if ever called.
#define STANDIN_BOUND_STUB(name)               \
  STANDIN_EXPORT int32_t MQ_HOST_CALL name() { \
    LogStandinCall(#name);                     \
    return 0;                                  \
  }
#define STANDIN_STUB_Bound(name) STANDIN_BOUND_STUB(name)
#define STANDIN_STUB_Called(name)
// Pastes the entry's `use` onto the macro name: Bound yields a stub, Called yields nothing because
// those functions are written out above.
#define STANDIN_STUB(name, editions, use) STANDIN_STUB_##use(name)
PELMORA_HOST_FUNCTION_LIST(STANDIN_STUB)

// The called names are exported with exactly the signatures the plug-in calls them through.
#define STANDIN_SIGNATURE_Called(name)                            \
  static_assert(std::is_same<decltype(&name), name##Proc>::value, \
                #name " is exported with the signature the plug-in calls");
#define STANDIN_SIGNATURE_Bound(name)
#define STANDIN_SIGNATURE(name, editions, use) STANDIN_SIGNATURE_##use(name)
PELMORA_HOST_FUNCTION_LIST(STANDIN_SIGNATURE)
