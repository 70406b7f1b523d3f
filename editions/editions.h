// The two language editions: their constants, their texts and the host functions each one binds.
//
// Everything that differs between the Japanese and the English plug-in lives in this folder; the
// rest of the code reads it and never spells an edition's value itself. Texts the code hands out
// are 8-bit, null-terminated and static: ASCII in English, Shift-JIS (code page 932) in Japanese.
//
// The resource script reads this header too: the dialog template's texts come first, as macros of
// UTF-8 string literals (the script is compiled with code page 65001 and stores them as UTF-16),
// and PELMORA_EDITION_JAPANESE or PELMORA_EDITION_ENGLISH picks the PELMORA_DIALOG_* set of the
// build. Everything after them is C++ and hidden from the resource compiler.
#pragma once

// The face of the dialog's font: full-width "ＭＳ", one half-width space, then katakana.
#define PELMORA_DIALOG_FONT_FACE "ＭＳ Ｐゴシック"

#define PELMORA_DIALOG_OK_TEXT "OK"
#define PELMORA_DIALOG_A_LABEL "a"
#define PELMORA_DIALOG_B_LABEL "b"
#define PELMORA_DIALOG_C_LABEL "c"
#define PELMORA_DIALOG_RISE_LABEL "y="
#define PELMORA_DIALOG_THETA_LABEL "θ"  // the Greek small letter theta

#define PELMORA_ENGLISH_DIALOG_CAPTION "Duredu"
#define PELMORA_ENGLISH_DIALOG_CANCEL_TEXT "Cancel"
#define PELMORA_ENGLISH_DIALOG_TURNS_LABEL "Turns"
#define PELMORA_ENGLISH_DIALOG_DIVISIONS_LABEL "Division"
#define PELMORA_ENGLISH_DIALOG_PARAMETER_GROUP "Parameter"
#define PELMORA_ENGLISH_DIALOG_TYPE_GROUP "Type"

#define PELMORA_JAPANESE_DIALOG_CAPTION "Torvane"
#define PELMORA_JAPANESE_DIALOG_CANCEL_TEXT "ｷｬﾝｾﾙ"  // half-width katakana
#define PELMORA_JAPANESE_DIALOG_TURNS_LABEL "回転数"
#define PELMORA_JAPANESE_DIALOG_DIVISIONS_LABEL "分割数"
#define PELMORA_JAPANESE_DIALOG_PARAMETER_GROUP "数式"
#define PELMORA_JAPANESE_DIALOG_TYPE_GROUP "種類"

#if defined(PELMORA_EDITION_JAPANESE)
#define PELMORA_DIALOG_CAPTION PELMORA_JAPANESE_DIALOG_CAPTION
#define PELMORA_DIALOG_CANCEL_TEXT PELMORA_JAPANESE_DIALOG_CANCEL_TEXT
#define PELMORA_DIALOG_TURNS_LABEL PELMORA_JAPANESE_DIALOG_TURNS_LABEL
#define PELMORA_DIALOG_DIVISIONS_LABEL PELMORA_JAPANESE_DIALOG_DIVISIONS_LABEL
#define PELMORA_DIALOG_PARAMETER_GROUP PELMORA_JAPANESE_DIALOG_PARAMETER_GROUP
#define PELMORA_DIALOG_TYPE_GROUP PELMORA_JAPANESE_DIALOG_TYPE_GROUP
#elif defined(PELMORA_EDITION_ENGLISH)
#define PELMORA_DIALOG_CAPTION PELMORA_ENGLISH_DIALOG_CAPTION
#define PELMORA_DIALOG_CANCEL_TEXT PELMORA_ENGLISH_DIALOG_CANCEL_TEXT
#define PELMORA_DIALOG_TURNS_LABEL PELMORA_ENGLISH_DIALOG_TURNS_LABEL
#define PELMORA_DIALOG_DIVISIONS_LABEL PELMORA_ENGLISH_DIALOG_DIVISIONS_LABEL
#define PELMORA_DIALOG_PARAMETER_GROUP PELMORA_ENGLISH_DIALOG_PARAMETER_GROUP
#define PELMORA_DIALOG_TYPE_GROUP PELMORA_ENGLISH_DIALOG_TYPE_GROUP
#endif

#if !defined(RC_INVOKED)

#include <cstdint>

enum Edition : int32_t { Japanese = 0, English = 1 };

constexpr int kCurveTypeCount = 13;

struct EditionTable {
  Edition edition;
  uint32_t leastHostVersion;  // MQCheckVersion accepts this host version and newer ones
  uint32_t interfaceVersion;  // and answers with this one
  const char* plugInName;     // name, separator and authorship notice
  const char* menuText;       // the one Create-menu entry
  const char* listTexts[kCurveTypeCount];  // the curve list, in CurveType order
  int hostFunctionCount;                   // names of the binding list in this edition
};

extern const EditionTable kJapaneseEdition;
extern const EditionTable kEnglishEdition;

// The table of `edition`; any value other than Japanese gives the English table.
const EditionTable& EditionTableOf(Edition edition);

// The identifier pair that tells this plug-in apart in the host; the same in both editions.
constexpr uint32_t kPlugInProductId = 0x50454C4Du;  // "PELM"
constexpr uint32_t kPlugInId = 0x4F524131u;         // "ORA1"

// The plug-in's kind for the host: a create plug-in.
constexpr int32_t kPlugInType = 3;

// The texts every opening of the dialog puts into its six fields, the same in both editions,
// 8-bit ASCII.
struct DefaultFieldTexts {
  const char* a;
  const char* b;
  const char* c;
  const char* rise;
  const char* turns;
  const char* divisions;
};

constexpr DefaultFieldTexts kDefaultFieldTexts = {"1.50", "1.20", "1.20", "0.00", "4", "16"};

// The edition a library is built for, picked by the build option PELMORA_EDITION.
#if defined(PELMORA_EDITION_JAPANESE)
constexpr Edition kBuildEdition = Japanese;
#elif defined(PELMORA_EDITION_ENGLISH)
constexpr Edition kBuildEdition = English;
#endif

// Every host function name the plug-in binds, in binding order, as X(name, editions, use):
//   editions  Both: bound by both editions; EnglishOnly: only by the English edition, whose
//             newer host interface has them.
//   use       Called: the create command calls it; Bound: only looked up, so that a host
//             lacking it is refused at MQInit.
// The plug-in's table of pointers and the stand-in host's exports are both made from this list;
// kJapaneseBinds##editions tells whether the Japanese edition binds a name.
constexpr bool kJapaneseBindsBoth = true;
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

#endif  // !RC_INVOKED
