/*
 * Turns a popup menu into its script text and back. Line writes one entry, Group ranks entries as
 * server-before, form or server-after, and Add keeps the list in that order. GenerujText makes one
 * pass that tracks whether an entry was written and whether a separator is owed. NactiText splits
 * the text into lines and tab fields.
 */
#include "form/TObjMenuItems.h"

#include "form/TBrowserScriptWriter.h"
#include "net/ValueText.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString Line(const TObjMenuItem& aItem)
{
    // Flags are written as 1 or 0, so the separator GenerujText builds reads as ID 0, enabled,
    // unchecked, caption "-", message 0, visible, no system name.
    return QString::number(aItem.ID) + u'\t' + (aItem.Enabled ? u'1' : u'0') + u'\t' + (aItem.Checked ? u'1' : u'0') +
           u'\t' + TBrowserScriptWriter::ListField(aItem.Nazev) + u'\t' + QString::number(aItem.Nazev_MsgNo) + u'\t' +
           (aItem.Visible ? u'1' : u'0') + u'\t' + TBrowserScriptWriter::ListField(aItem.SysName) + u'\r';
}

int Group(const TObjMenuItem& aItem)
{
    // An entry marked both before and after counts as before.
    return aItem.FSystemovyPred ? 0 : (aItem.FSystemovyPo ? 2 : 1);
}

} // namespace

TObjMenuItem* TObjMenuItems::GetItem(int aIndex) const
{
    return (aIndex >= 0 && aIndex < ItemsCount()) ? FItems[std::size_t(aIndex)].get() : nullptr;
}

TObjMenuItem* TObjMenuItems::Add(int aID, const QString& aNazev, const QString& aSysName, bool aSystemovyPred,
                                 bool aSystemovyPo)
{
    auto item = std::make_unique<TObjMenuItem>(this);
    item->ID = aID;
    item->Nazev = aNazev;
    item->SysName = aSysName;
    item->FSystemovyPred = aSystemovyPred;
    item->FSystemovyPo = aSystemovyPo;
    // Walks back over the trailing server entries, so with A, B, P1, P2 (P marked after) a new C
    // gives A, B, C, P1, P2; an entry marked after is just appended.
    auto at = FItems.end();
    if (!aSystemovyPo) {
        while (at != FItems.begin() && (*(at - 1))->FSystemovyPo) {
            --at;
        }
    }
    // The vector moves only the owning pointers when it grows, so the returned item stays where it
    // is while the list holds it.
    return FItems.insert(at, std::move(item))->get();
}

QString TObjMenuItems::GenerujText(bool aProTerminal) const
{
    QString text;
    // The designer gets hidden entries and separators too.
    if (!aProTerminal) {
        for (const auto& item : FItems) {
            text += Line(*item);
        }
        return text;
    }
    TObjMenuItem separator(nullptr);
    separator.Nazev = u"-"_s;
    bool written = false; // an entry has been written
    bool pending = false; // a separator is due before the next entry
    int group = -1;
    for (const auto& item : FItems) {
        if (!item->Visible) {
            continue;
        }
        // A group change owes a separator only after something was written, so none can lead.
        if (written && Group(*item) != group) {
            pending = true;
        }
        group = Group(*item);
        // The form's own separator is not written; it only owes one after a written entry, and an
        // owed one is written only before a later entry. So [-, A, -, -, B, -] gives A, -, B.
        if (item->IsSeparator()) {
            pending = written;
            continue;
        }
        if (pending) {
            text += Line(separator);
            pending = false;
        }
        text += Line(*item);
        written = true;
    }
    return text;
}

void TObjMenuItems::NactiText(QStringView aText)
{
    FItems.clear();
    qsizetype pos = 0;
    while (pos < aText.size()) {
        qsizetype end = pos;
        while (end < aText.size() && aText[end] != u'\r' && aText[end] != u'\n') {
            ++end;
        }
        const QStringView line = aText.mid(pos, end - pos);
        // Steps two characters past CR LF and one past a lone CR or LF; CR CR thus yields an empty
        // line, which is skipped.
        pos = end + ((end + 1 < aText.size() && aText[end] == u'\r' && aText[end + 1] == u'\n') ? 2 : 1);
        if (line.isEmpty()) {
            continue;
        }
        const QList<QStringView> f = line.split(u'\t');
        // Fields past the line's end read as empty, which StrToIntDef turns into the defaults; any
        // non-zero number is a true flag.
        auto field = [&f](int i) { return i < f.size() ? f[i] : QStringView(); };
        auto flag = [&field](int i) { return ValueText::StrToIntDef(field(i), 0) != 0; };
        auto item = std::make_unique<TObjMenuItem>(this);
        item->ID = ValueText::StrToIntDef(field(0), -1);
        item->Enabled = flag(1);
        item->Checked = flag(2);
        item->Nazev = field(3).toString();
        item->Nazev_MsgNo = ValueText::StrToIntDef(field(4), 0);
        item->Visible = flag(5);
        item->SysName = field(6).toString();
        FItems.push_back(std::move(item));
    }
}
