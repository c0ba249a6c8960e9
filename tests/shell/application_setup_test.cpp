#include "application_setup.h"

#include <QApplication>
#include <QIcon>
#include <gtest/gtest.h>

TEST(SetUpApplication, GivesTheApplicationItsTitleAndIcon) {
    SetUpApplication();
    EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("Тумбики"));
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{32, 32}}));
}
