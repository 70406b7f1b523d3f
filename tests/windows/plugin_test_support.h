// What the tests that load the real plug-in DLLs share: the two DLLs, the initial parameter set
// with another family, and the check that an object in the stand-in host's document is the
// spiral the generator makes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duredu/duredu.h"
#include "standin-host/document.h"
#include "standin-host/plugin_tables.h"
#include "tests/owned_polyline.h"

struct EditionCase {
  Edition edition;
  const char* dll;
};

// The editions this build made a DLL of, as the build tells it (PELMORA_BUILDS_<EDITION>).
inline constexpr EditionCase kEditions[] = {
#if defined(PELMORA_BUILDS_ENGLISH)
    {Edition::English, "PelmoraEnglish.dll"},
#endif
#if defined(PELMORA_BUILDS_JAPANESE)
    {Edition::Japanese, "PelmoraJapanese.dll"},
#endif
};

// The case of `edition`; null when this build made no DLL of it.
inline const EditionCase* BuiltEdition(Edition edition) {
  for (const EditionCase& built : kEditions) {
    if (built.edition == edition) return &built;
  }
  return nullptr;
}

// The name of a test instantiated over kEditions: its edition's, which the CTest entries of an
// edition select (--gtest_filter=*/English).
inline std::string EditionCaseName(const ::testing::TestParamInfo<EditionCase>& info) {
  return info.param.edition == Edition::English ? "English" : "Japanese";
}

// The position of `edition` in arrays that hold one entry an edition.
inline int EditionIndex(Edition edition) { return static_cast<int>(edition); }

inline DureduParams DefaultParams(int32_t curveType) {
  DureduParams params = InitialDureduParams();
  params.curveType = curveType;
  return params;
}

// `object` holds exactly the points of GenerateDuredu(params, edition) as its vertices and the
// segments as its two-point faces.
inline void ExpectObjectIs(const StandinObject& object, const DureduParams& params,
                           Edition edition) {
  OwnedPolyline expected;
  ASSERT_EQ(GenerateDuredu(params, edition, &expected), 1);
  ASSERT_EQ(object.vertices.size(), expected.pointCount);
  ASSERT_EQ(object.faces.size(), expected.segmentCount);
  for (size_t k = 0; k < expected.pointCount; ++k) {
    EXPECT_EQ(object.vertices[k].x, expected.points[k].x) << k;
    EXPECT_EQ(object.vertices[k].y, expected.points[k].y) << k;
    EXPECT_EQ(object.vertices[k].z, expected.points[k].z) << k;
  }
  for (size_t k = 0; k < expected.segmentCount; ++k) {
    EXPECT_EQ(object.faces[k],
              (std::vector<int32_t>{expected.segments[k].first, expected.segments[k].second}));
  }
}
