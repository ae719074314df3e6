// Qt's own texts speak Czech, as the rest of the terminal does.

#include "support/QtTranslations.h"

#include "common/QtPrinters.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSpinBox>

#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

TEST(QtTranslations, MessageBoxesAndEditMenusAreCzech)
{
    ASSERT_TRUE(InstallQtTranslations(*qApp)) << "Qt's Czech catalogue is missing (qt6-translations-l10n)";

    QMessageBox box(QMessageBox::Question, u"ZR Virodi32"_s, u"?"_s,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), u"&Ano"_s);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), u"Zrušit"_s);

    // The address prompt's port box: what a long press or a right click offers.
    QSpinBox port;
    const std::unique_ptr<QMenu> menu(port.findChild<QLineEdit*>()->createStandardContextMenu());
    QStringList items;
    for (const QAction* action : menu->actions()) {
        items << action->text().section(u'\t', 0, 0); // without the short-cut
    }
    EXPECT_TRUE(items.contains(u"&Zpět"_s)) << items.join(u", "_s).toStdString();
    EXPECT_TRUE(items.contains(u"Vybrat vše"_s)) << items.join(u", "_s).toStdString();
}

} // namespace
