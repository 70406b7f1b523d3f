// The one list of host function names the plug-in binds, in binding order, with the editions that
// bind each name and whether the create command calls it. The plug-in's table of host functions,
// its binding loop, the edition tables' counts and the stand-in host's exports are all made from
// this list.
#pragma once

// Every host function name the plug-in binds, in binding order, as X(name, editions, use):
//   editions  Both: bound by both editions; EnglishOnly: only by the English edition, whose
//             newer host interface has them.
//   use       Called: the create command calls it; Bound: only looked up, so that a host
//             lacking it is refused at MQInit.
// kJapaneseBinds##editions tells whether the Japanese edition binds a name.
constexpr bool kJapaneseBindsBoth = true;
// The binding list's second word is pasted onto kJapaneseBinds, so an EnglishOnly entry reads this
// constant and a Both entry reads the one above. In BindHostFunctions the test english ||
// kJapaneseBindsEnglishOnly is then false for the Japanese edition, and && stops before BindName:
// the name is not looked up, its slot is not written, and a host without it is still accepted. The
// English edition makes the left side true and looks the name up whatever this constant says. A
// third word in the list would need a constant of its own here, or the pasted name would not
// compile.
constexpr bool kJapaneseBindsEnglishOnly = false;
// clang-format off
#define PELMORA_HOST_FUNCTION_LIST(X)           \
  X(MQ_GetWindowHandle, Both, Called)           \
  X(MQ_CreateObject, Both, Called)              \
  X(MQ_CreateMaterial, Both, Bound)             \
  X(MQ_ShowFileDialog, Both, Bound)             \
  X(MQ_ImportAxis, Both, Bound)                 \
  X(MQ_ExportAxis, Both, Bound)                 \
  X(MQ_LoadImage, Both, Bound)                  \
  X(MQ_GetSystemPath, Both, Bound)              \
  X(MQ_RefreshView, Both, Bound)                \
  X(MQ_SendMessage, Both, Bound)                \
  X(MQ_GetSceneOption, EnglishOnly, Bound)      \
  X(MQ_GetLanguage, EnglishOnly, Bound)         \
  X(MQ_CreateXmlElement, EnglishOnly, Bound)    \
  X(MQDoc_GetObjectCount, Both, Called)         \
  X(MQDoc_GetObject, Both, Bound)               \
  X(MQDoc_GetCurrentObjectIndex, Both, Bound)   \
  X(MQDoc_SetCurrentObjectIndex, Both, Called)  \
  X(MQDoc_AddObject, Both, Called)              \
  X(MQDoc_DeleteObject, Both, Bound)            \
  X(MQDoc_GetObjectIndex, Both, Bound)          \
  X(MQDoc_GetMaterialCount, Both, Bound)        \
  X(MQDoc_GetMaterial, Both, Bound)             \
  X(MQDoc_GetCurrentMaterialIndex, Both, Bound) \
  X(MQDoc_SetCurrentMaterialIndex, Both, Bound) \
  X(MQDoc_AddMaterial, Both, Bound)             \
  X(MQDoc_DeleteMaterial, Both, Bound)          \
  X(MQDoc_GetScene, Both, Bound)                \
  X(MQDoc_GetParentObject, Both, Bound)         \
  X(MQDoc_GetChildObjectCount, Both, Bound)     \
  X(MQDoc_GetChildObject, Both, Bound)          \
  X(MQDoc_GetGlobalMatrix, Both, Bound)         \
  X(MQDoc_GetGlobalInverseMatrix, Both, Bound)  \
  X(MQDoc_InsertObject, Both, Bound)            \
  X(MQDoc_Compact, Both, Bound)                 \
  X(MQDoc_ClearSelect, Both, Bound)             \
  X(MQDoc_AddSelectVertex, Both, Bound)         \
  X(MQDoc_DeleteSelectVertex, Both, Bound)      \
  X(MQDoc_IsSelectVertex, Both, Bound)          \
  X(MQDoc_AddSelectLine, Both, Bound)           \
  X(MQDoc_DeleteSelectLine, Both, Bound)        \
  X(MQDoc_IsSelectLine, Both, Bound)            \
  X(MQDoc_AddSelectFace, Both, Bound)           \
  X(MQDoc_DeleteSelectFace, Both, Bound)        \
  X(MQDoc_IsSelectFace, Both, Bound)            \
  X(MQDoc_FindMappingFile, Both, Bound)         \
  X(MQDoc_GetMappingImage, Both, Bound)         \
  X(MQDoc_GetMappingImageSize, Both, Bound)     \
  X(MQDoc_GetUnusedObjectName, Both, Bound)     \
  X(MQDoc_GetUnusedMaterialName, Both, Bound)   \
  X(MQDoc_Triangulate, Both, Bound)             \
  X(MQDoc_GetUndoState, EnglishOnly, Bound)     \
  X(MQDoc_CreateUserData, EnglishOnly, Bound)   \
  X(MQDoc_DeleteUserData, EnglishOnly, Bound)   \
  X(MQDoc_LoadXmlElement, EnglishOnly, Bound)   \
  X(MQDoc_SaveXmlElement, EnglishOnly, Bound)   \
  X(MQDoc_GetSelectionBox, EnglishOnly, Bound)  \
  X(MQScene_InitSize, Both, Bound)              \
  X(MQScene_GetCameraPosition, Both, Bound)     \
  X(MQScene_SetCameraPosition, Both, Bound)     \
  X(MQScene_GetCameraAngle, Both, Bound)        \
  X(MQScene_SetCameraAngle, Both, Bound)        \
  X(MQScene_GetLookAtPosition, Both, Bound)     \
  X(MQScene_SetLookAtPosition, Both, Bound)     \
  X(MQScene_GetRotationCenter, Both, Bound)     \
  X(MQScene_SetRotationCenter, Both, Bound)     \
  X(MQScene_GetFOV, Both, Bound)                \
  X(MQScene_SetFOV, Both, Bound)                \
  X(MQScene_GetZoom, Both, Bound)               \
  X(MQScene_SetZoom, Both, Bound)               \
  X(MQScene_GetFrontZ, Both, Bound)             \
  X(MQScene_SetFrontZ, Both, Bound)             \
  X(MQScene_GetViewMatrix, EnglishOnly, Bound)  \
  X(MQScene_GetProjMatrix, EnglishOnly, Bound)  \
  X(MQScene_Convert3DToScreen, EnglishOnly, Bound) \
  X(MQScene_ConvertScreenTo3D, EnglishOnly, Bound) \
  X(MQObj_Delete, Both, Bound)                  \
  X(MQObj_Clone, Both, Bound)                   \
  X(MQObj_Merge, Both, Bound)                   \
  X(MQObj_Freeze, Both, Bound)                  \
  X(MQObj_GetName, Both, Bound)                 \
  X(MQObj_SetName, Both, Bound)                 \
  X(MQObj_GetUniqueID, Both, Bound)             \
  X(MQObj_GetVertexCount, Both, Bound)          \
  X(MQObj_GetVertex, Both, Bound)               \
  X(MQObj_SetVertex, Both, Bound)               \
  X(MQObj_GetVertexArray, Both, Bound)          \
  X(MQObj_AddVertex, Both, Called)              \
  X(MQObj_InsertVertex, Both, Bound)            \
  X(MQObj_DeleteVertex, Both, Bound)            \
  X(MQObj_GetVertexRefCount, Both, Bound)       \
  X(MQObj_GetVertexRelatedFaces, Both, Bound)   \
  X(MQObj_GetVertexWeight, Both, Bound)         \
  X(MQObj_SetVertexWeight, Both, Bound)         \
  X(MQObj_CopyVertexAttribute, Both, Bound)     \
  X(MQObj_GetFaceCount, Both, Bound)            \
  X(MQObj_GetFacePointCount, Both, Bound)       \
  X(MQObj_GetFacePointArray, Both, Bound)       \
  X(MQObj_GetFaceCoordinateArray, Both, Bound)  \
  X(MQObj_GetFaceMaterial, Both, Bound)         \
  X(MQObj_GetFaceVisible, Both, Bound)          \
  X(MQObj_AddFace, Both, Called)                \
  X(MQObj_InsertFace, Both, Bound)              \
  X(MQObj_DeleteFace, Both, Bound)              \
  X(MQObj_InvertFace, Both, Bound)              \
  X(MQObj_SetFaceMaterial, Both, Bound)         \
  X(MQObj_SetFaceCoordinateArray, Both, Bound)  \
  X(MQObj_SetFaceVisible, Both, Bound)          \
  X(MQObj_OptimizeVertex, Both, Bound)          \
  X(MQObj_Compact, Both, Bound)                 \
  X(MQObj_GetVisible, Both, Bound)              \
  X(MQObj_SetVisible, Both, Bound)              \
  X(MQObj_GetPatchType, Both, Bound)            \
  X(MQObj_SetPatchType, Both, Bound)            \
  X(MQObj_GetPatchSegment, Both, Bound)         \
  X(MQObj_SetPatchSegment, Both, Bound)         \
  X(MQObj_GetShading, Both, Bound)              \
  X(MQObj_SetShading, Both, Bound)              \
  X(MQObj_GetSmoothAngle, Both, Bound)          \
  X(MQObj_SetSmoothAngle, Both, Bound)          \
  X(MQObj_GetColor, Both, Bound)                \
  X(MQObj_SetColor, Both, Bound)                \
  X(MQObj_GetColorValid, Both, Bound)           \
  X(MQObj_SetColorValid, Both, Bound)           \
  X(MQObj_GetScaling, Both, Bound)              \
  X(MQObj_SetScaling, Both, Bound)              \
  X(MQObj_GetRotation, Both, Bound)             \
  X(MQObj_SetRotation, Both, Bound)             \
  X(MQObj_GetTranslation, Both, Bound)          \
  X(MQObj_SetTranslation, Both, Bound)          \
  X(MQObj_GetLocalMatrix, Both, Bound)          \
  X(MQObj_GetIntValue, EnglishOnly, Bound)      \
  X(MQObj_SetIntValue, EnglishOnly, Bound)      \
  X(MQObj_GetFloatArray, EnglishOnly, Bound)    \
  X(MQObj_SetFloatArray, EnglishOnly, Bound)    \
  X(MQObj_PointerArray, EnglishOnly, Bound)     \
  X(MQObj_GetFaceUniqueID, EnglishOnly, Bound)  \
  X(MQObj_GetVertexUniqueID, EnglishOnly, Bound)\
  X(MQMat_Delete, Both, Bound)                  \
  X(MQMat_GetName, Both, Bound)                 \
  X(MQMat_SetName, Both, Bound)                 \
  X(MQMat_GetColor, Both, Bound)                \
  X(MQMat_SetColor, Both, Bound)                \
  X(MQMat_GetAlpha, Both, Bound)                \
  X(MQMat_SetAlpha, Both, Bound)                \
  X(MQMat_GetDiffuse, Both, Bound)              \
  X(MQMat_SetDiffuse, Both, Bound)              \
  X(MQMat_GetAmbient, Both, Bound)              \
  X(MQMat_SetAmbient, Both, Bound)              \
  X(MQMat_GetEmission, Both, Bound)             \
  X(MQMat_SetEmission, Both, Bound)             \
  X(MQMat_GetSpecular, Both, Bound)             \
  X(MQMat_SetSpecular, Both, Bound)             \
  X(MQMat_GetPower, Both, Bound)                \
  X(MQMat_SetPower, Both, Bound)                \
  X(MQMat_GetTextureName, Both, Bound)          \
  X(MQMat_SetTextureName, Both, Bound)          \
  X(MQMat_GetMappingType, Both, Bound)          \
  X(MQMat_SetMappingType, Both, Bound)          \
  X(MQMat_GetShader, EnglishOnly, Bound)        \
  X(MQMat_SetShader, EnglishOnly, Bound)        \
  X(MQMat_GetVertexColor, EnglishOnly, Bound)   \
  X(MQMat_SetVertexColor, EnglishOnly, Bound)   \
  X(MQMatrix_FindInverse, Both, Bound)          \
  X(MQMatrix_SetTransform, Both, Bound)         \
  X(MQMatrix_GetTransform, EnglishOnly, Bound)  \
  X(MQXmlElem_AddChildElement, EnglishOnly, Bound) \
  X(MQXmlElem_RemoveChildElement, EnglishOnly, Bound) \
  X(MQXmlElem_FirstChildElement, EnglishOnly, Bound) \
  X(MQXmlElem_NextChildElement, EnglishOnly, Bound)
// clang-format on

// The number of names the Japanese and the English edition bind.
#define PELMORA_COUNT_JAPANESE_BINDS(name, editions, use) \
  +static_cast<int>(kJapaneseBinds##editions)
// All three arguments are ignored, because the English edition binds Both and EnglishOnly entries
// alike, and a Bound name counts as much as a Called one. The plus sign belongs to the term: the
// list puts nothing between its entries, so each expansion has to join itself to the one before
// it. The Japanese counter above has the same shape, but adds a bool cast to int, 1 for Both and 0
// for EnglishOnly.
#define PELMORA_COUNT_ALL_BINDS(name, editions, use) +1
// The leading 0 gives the chain of signed terms something to start from: the list expands to 0 +1
// +1 and so on, one constant expression the compiler adds up. The first ten entries are Both and
// bring the sum to 10; the next three, MQ_GetSceneOption to MQ_CreateXmlElement, are EnglishOnly
// and add 0, so it is still 10 when MQDoc_GetObjectCount makes it 11. The counting macros are
// expanded here and in the next constant, not where they are defined, so their #undef lines must
// stay below both.
constexpr int kJapaneseHostFunctionCount =
    0 PELMORA_HOST_FUNCTION_LIST(PELMORA_COUNT_JAPANESE_BINDS);
// Here the same thirteen first entries give 13 rather than 10, since EnglishOnly names count too.
// Over the whole list the two constants differ by the 29 EnglishOnly entries, 169 against 140.
// This is also the number of slots in HostFunctions, whose slot macro ignores the edition word: a
// Japanese build has the same struct layout and merely leaves 29 slots unbound. Each edition's
// table takes its own count as its last member, so a change to the list reaches the tables without
// an edit there.
constexpr int kEnglishHostFunctionCount = 0 PELMORA_HOST_FUNCTION_LIST(PELMORA_COUNT_ALL_BINDS);
#undef PELMORA_COUNT_JAPANESE_BINDS
#undef PELMORA_COUNT_ALL_BINDS
// The expected number is written by hand on purpose: the count is derived from the list, so only
// an independent figure can show that the list has changed. Turning one entry from Both to
// EnglishOnly gives 139 and stops the build here, while the English total stays at 169. Only the
// sum is checked. Two entries that trade their edition words, a changed order or a misspelt Bound
// name leave it at 140, and such a misspelling shows up only when BindHostFunctions fails to find
// the name and returns 0.
static_assert(kJapaneseHostFunctionCount == 140, "the Japanese host interface has 140 functions");
// Together the two checks tell which kind of entry changed: a new EnglishOnly name gives 170 here
// and leaves 140 above, whereas a new Both name raises both sums, to 141 and 170. After an
// intended change to the host interface, update the figure and its message together. A new entry
// marked Called also needs a matching name##Proc signature in src/plugin/host_abi.h, because its
// slot in HostFunctions is declared with that type; a Bound entry needs none, as its slot is a
// plain HostProc.
static_assert(kEnglishHostFunctionCount == 169, "the English host interface has 169 functions");
