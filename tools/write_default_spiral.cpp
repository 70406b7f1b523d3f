// Writes the spiral the dialog's initial values make (Archimedean, a 1.5, b 1.2, c 1.2, rise 0,
// 4 turns of 16 divisions) as an OBJ file: write_default_spiral OUTPUT [japanese|english].
#include <cstdio>
#include <cstring>

#include "tools/obj_writer.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.obj [japanese|english]\n", argv[0]);
    return 2;
  }
  const Edition edition = argc > 2 && std::strcmp(argv[2], "japanese") == 0 ? Japanese : English;
  DureduParams params = {};
  params.curveType = Archimedean;
  params.a = 1.5f;
  params.b = 1.2f;
  params.c = 1.2f;
  params.turns = 4;
  params.divisions = 16;
  DureduPolyline polyline;
  if (!GenerateDuredu(params, edition, &polyline)) return 1;
  std::FILE* file = std::fopen(argv[1], "w");
  if (!file) {
    std::perror(argv[1]);
    return 1;
  }
  const int written = WriteObj(file, polyline);
  if (std::fclose(file) != 0 || !written) return 1;
  std::printf("%s: %zu vertices, %zu line faces\n", argv[1], polyline.points.size(),
              polyline.segments.size());
  return 0;
}
