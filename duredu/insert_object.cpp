// Handing a polyline to the host as one new object of vertices and two-point faces.
#include "duredu/duredu.h"
#include "plugin/plugin.h"

// Fills a new host object before the document sees it: points go in first, in order, so the
// indices of the two-point faces that follow name vertices already added. Returns 0 with the
// document untouched when the host gives no object, otherwise 1 with the new object current.
int InsertDureduObject(void* document, const DureduPolyline& polyline) {
  const HostFunctions& host = hostFunctions;
  MQObject object = reinterpret_cast<MQ_CreateObjectProc>(host.MQ_CreateObject)();
  if (!object) return 0;
  const auto addVertex = reinterpret_cast<MQObj_AddVertexProc>(host.MQObj_AddVertex);
  const auto addFace = reinterpret_cast<MQObj_AddFaceProc>(host.MQObj_AddFace);
  for (const DureduPoint& point : polyline.points) {
    HostPoint vertex = {point.x, point.y, point.z};
    addVertex(object, &vertex);
  }
  for (const DureduSegment& segment : polyline.segments) {
    int32_t indices[2] = {segment.first, segment.second};
    addFace(object, 2, indices);
  }
  reinterpret_cast<MQDoc_AddObjectProc>(host.MQDoc_AddObject)(document, object);
  const int32_t count =
      reinterpret_cast<MQDoc_GetObjectCountProc>(host.MQDoc_GetObjectCount)(document);
  // The added object is taken to be the last one: with 3 objects counted, index 2 becomes current.
  reinterpret_cast<MQDoc_SetCurrentObjectIndexProc>(host.MQDoc_SetCurrentObjectIndex)(document,
                                                                                      count - 1);
  return 1;
}
