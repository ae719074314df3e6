#pragma once

#include "form/TTFMemo.h"
#include "ui/TFormTypeOf.h"

#include <QPlainTextEdit>

// Memos (toMemo): a word-wrapped text box with a vertical scroll bar. The
// text is the operator's once built (a refresh keeps it) and goes back into
// the memo with its lines joined by CR LF.
class TFormTypeMemo final : public TFormTypeOf<TTFMemo, QPlainTextEdit>
{
public:
    TFormTypeMemo() : TFormTypeOf(fckMemo) {}

    // The memo text as lines: CR LF, CR and LF end a line, a final break adds none.
    static QString MemoLines(const QString& aText);
    // A memo's text as the model keeps it: its lines joined by CR LF.
    static QString MemoText(const QPlainTextEdit& aMemo);

protected:
    QWidget* CreateControl(TTFMemo& aMemo, TFormBuildContext& aContext) const override;
    // Font, colour, enabled, read-only.
    void RefreshControl(QPlainTextEdit& aControl, const TTFMemo& aMemo,
                        const TFormBuildContext& aContext) const override;
    void StoreControl(QPlainTextEdit& aControl, TTFMemo& aMemo) const override;
};
