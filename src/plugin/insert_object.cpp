// Handing a polyline to the host as one new object of vertices and two-point faces.
#include "plugin/plugin.h"

int InsertDureduObject(MQDocument document, const DureduPolyline& polyline) {
  const HostFunctions& host = hostFunctions;
  MQObject object = host.MQ_CreateObject();
  if (!object) return 0;
  for (size_t k = 0; k < polyline.pointCount; ++k) {
    const DureduPoint& point = polyline.points[k];
    HostPoint vertex = {point.x, point.y, point.z};
    host.MQObj_AddVertex(object, &vertex);
  }
  for (size_t k = 0; k < polyline.segmentCount; ++k) {
    int32_t indices[2] = {polyline.segments[k].first, polyline.segments[k].second};
    host.MQObj_AddFace(object, 2, indices);
  }
  host.MQDoc_AddObject(document, object);
  host.MQDoc_SetCurrentObjectIndex(document, host.MQDoc_GetObjectCount(document) - 1);
  return 1;
}
