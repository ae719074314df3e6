#include "client/TVirodi32Form.h"

#include "common/QtPrinters.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TVirodi32Form, ShowsTitleAndVersion)
{
    TVirodi32Form form;
    EXPECT_EQ(form.windowTitle(), u"ZR Virodi32"_s);
    ASSERT_NE(form.StatusPanel(0), nullptr);
    EXPECT_EQ(form.StatusPanel(0)->text(), u"v6.27"_s);
}

} // namespace
