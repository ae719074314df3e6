/*
 * Creates the value object on its form and gives it a 25 by 23 size.
 */
#include "form/TTFVariable.h"

TTFVariable::TTFVariable(TTermForm* F, const QString& aSysName, const QVariant& aVData)
    : TTFObject(F, 0, toVariable, aSysName), VData(aVData)
{
    SetWidth(25);
    SetHeight(23);
}
