// Handing a polyline to the host as one new object of vertices and two-point faces.
#include "plugin/plugin.h"

int InsertDureduObject(MQDocument document, const DureduPolyline& polyline) {
  const HostFunctions& host = hostFunctions;
  MQObject object = host.MQ_CreateObject();
  if (!object) return 0;
  for (const DureduPoint& point : polyline.points) {
    HostPoint vertex = {point.x, point.y, point.z};
    host.MQObj_AddVertex(object, &vertex);
  }
  for (const DureduSegment& segment : polyline.segments) {
    int32_t indices[2] = {segment.first, segment.second};
    host.MQObj_AddFace(object, 2, indices);
  }
  host.MQDoc_AddObject(document, object);
  host.MQDoc_SetCurrentObjectIndex(document, host.MQDoc_GetObjectCount(document) - 1);
  return 1;
}
