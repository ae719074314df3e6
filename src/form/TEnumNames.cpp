#include "form/TEnumNames.h"

#include "net/ValueText.h"

namespace {

char16_t AsciiUpper(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
}

} // namespace

namespace EnumNames {

QStringView TrimControls(QStringView text)
{
    return ValueText::TrimControls(text);
}

int IndexOf(QStringView text, const QStringView* names, int count, int fallback)
{
    // Whatever a script says, the result is a value of the enumeration: code
    // that switches over it may rely on that.
    if (fallback < 0 || fallback >= count) {
        fallback = 0;
    }
    // Upper-cased with the full Unicode mapping, as the server does it; the
    // names themselves are ASCII, so comparing with their ASCII upper case
    // is exact.
    const QString upper = TrimControls(text).toString().toUpper();
    for (int i = 0; i < count; ++i) {
        const QStringView name = names[i];
        if (name.size() != upper.size()) {
            continue;
        }
        qsizetype k = 0;
        while (k < name.size() && upper[k].unicode() == AsciiUpper(name[k].unicode())) {
            ++k;
        }
        if (k == name.size()) {
            return i;
        }
    }
    return fallback;
}

bool SameTextAscii(QStringView a, QStringView b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (AsciiUpper(a[i].unicode()) != AsciiUpper(b[i].unicode())) {
            return false;
        }
    }
    return true;
}

} // namespace EnumNames
