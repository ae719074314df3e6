/*
 * Builds memo objects as plain text edits and moves their text between the model's CR LF form and
 * the editor's LF lines. CreateControl registers the edit, applies the settings a refresh shares,
 * and loads the text only once. RefreshControl leaves the text alone, and StoreControl writes the
 * edited text back through MemoText.
 */
#include "ui/TFormTypeMemo.h"

#include "ui/BarvaColor.h"
#include "ui/TFormControlEvents.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

QWidget* TFormTypeMemo::CreateControl(TTFMemo& aMemo, TFormBuildContext& aContext) const
{
    auto* control = Registered(new QPlainTextEdit(aContext.PanelForm), aMemo, aContext);
    // These are the settings shared with a refresh. The text is set only below, so a later refresh
    // never overwrites what the operator typed.
    RefreshControl(*control, aMemo, aContext);
    control->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    control->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves on, as from any other control of the form; a tab character
    // would travel to the server in the memo's text.
    control->setTabChangesFocus(true);
    control->setPlainText(MemoLines(aMemo.Text()));
    // The context may have no Events; the memo is then not watched.
    if (aContext.Events) {
        aContext.Events->Watch(control);
    }
    return control;
}

void TFormTypeMemo::RefreshControl(QPlainTextEdit& aControl, const TTFMemo& aMemo,
                                   const TFormBuildContext& aContext) const
{
    ApplyFont(aControl, aMemo, aContext);
    SetControlColour(aControl, QPalette::Base, BarvaToColor(aMemo.Barva));
    aControl.setEnabled(aMemo.Enabled);
    aControl.setReadOnly(aMemo.ReadOnly);
}

void TFormTypeMemo::StoreControl(QPlainTextEdit& aControl, TTFMemo& aMemo) const
{
    aMemo.SetText(MemoText(aControl));
}

QString TFormTypeMemo::MemoLines(const QString& aText)
{
    // The pattern is compiled once. CR LF is tried before a lone CR, so "a\r\nb" gives one break,
    // not two.
    static const QRegularExpression breaks(u"\r\n|\r"_s);
    QString lines = aText;
    lines.replace(breaks, u"\n"_s);
    // Only one trailing break is dropped: "a\r\nb\r\n" becomes "a\nb", while "a\n\n" keeps "a\n".
    if (lines.endsWith(u'\n')) {
        lines.chop(1);
    }
    return lines;
}

QString TFormTypeMemo::MemoText(const QPlainTextEdit& aMemo)
{
    // Each LF becomes CR LF, so "a\nb" goes back as "a\r\nb". A final break dropped by MemoLines
    // is not restored.
    return aMemo.toPlainText().replace(u'\n', u"\r\n"_s);
}
