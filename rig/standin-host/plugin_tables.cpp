// The plug-in's tables as the programs beside it read them.
#include "standin-host/plugin_tables.h"

#include "dialog/parameter_fields.h"

const EditionTable& EditionTableOf(Edition edition) {
  return edition == Edition::Japanese ? kJapaneseEdition : kEnglishEdition;
}

DureduParams InitialDureduParams() {
  DureduParams params{};
  params.curveType = CurveType::Archimedean;
  for (const ParameterField& field : kParameterFields) {
    StoreFieldText(field, field.firstText, &params);
  }
  return params;
}
