// A field's text read into the parameter block by the field's decimal text rule.
#include "dialog/parameter_fields.h"

#include "dialog/decimal_text.h"

void StoreFieldText(const ParameterField& field, const char* text, DureduParams* params) {
  if (field.number == FieldNumber::Decimal) {
    params->*field.decimal = ReadDecimalFloat(text);
  } else {
    params->*field.whole = ReadDecimalInteger(text);
  }
}
